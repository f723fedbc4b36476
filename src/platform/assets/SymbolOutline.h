#pragma once
// A quick pass over a symbol file that finds where each symbol's text lies without building the
// JSON tree, so the library can read a symbol only when the game first asks for it (start-up
// then pays for the few symbols of its first screens, not for the whole art library). Called by
// SymbolLibrary::loadFolder.
//
// The pass checks the file's outer structure and steps over each symbol by its brackets; what
// lies inside a symbol is checked when the symbol is read. It gives up (nullopt) on anything that
// is not a plain file: a fault in the outer structure, a top-level key other than "format",
// "styles" and "symbols", a format other than 1, a symbol that is not an object or has no plain
// text name, a name used twice. The caller then reads that file in full, which reports the
// problem as it stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SymbolOutline {
    struct Entry {
        std::string name;
        size_t begin = 0, end = 0;  // the symbol's object in the text: [begin, end)
    };
    std::string_view styles;  // the text of the "styles" value; empty when the file has none
    std::vector<Entry> symbols;
};

// styles points into text.
std::optional<SymbolOutline> outlineSymbolFile(const std::string& text);

}  // namespace platform
