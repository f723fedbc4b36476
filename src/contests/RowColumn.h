#pragma once
// The column of rows that the contest lists (the running and fashion-week lists, the voting list, the
// past contests) scroll: the rows at x 24 from a top below the screen's band down to the shown bottom
// of the stage, seen through a window at least 700 wide, with the scroll bar 20 units right of it.
#include <memory>
#include <optional>

#include "platform/controls/ScrollList.h"

namespace contests {

// Places rows with their top at top in parent's space, adds them to parent when they are not its child
// yet, and makes their ScrollList. bar: as ScrollList's.
std::unique_ptr<platform::ScrollList> rowColumn(platform::DisplayObjectContainer& parent,
                                                const platform::DisplayObjectPtr& rows, double top,
                                                const platform::SymbolLibrary& symbols,
                                                std::optional<bool> bar = std::nullopt);

}  // namespace contests
