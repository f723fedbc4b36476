#pragma once
// What the art tests of the contest screens check on a drawn screen: every text that shows fits its
// box (a long language shrinks its type instead of running out of the box), listed by path.
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace contestart {

// The paths of the visible texts under node that do not fit their boxes.
inline void overflowing(const platform::DisplayObject& node, const std::string& path,
                        std::vector<std::string>& out) {
    if (!node.visible()) return;
    if (auto* t = dynamic_cast<const platform::TextField*>(&node)) {
        const bool tall = t->textHeight() > t->boxHeight() + 1;
        const bool wide = !t->wordWrap() && t->textWidth() > t->boxWidth() + 1;
        if (!t->text().empty() && (tall || wide)) out.push_back(path + " \"" + t->text() + "\"");
        return;
    }
    if (auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&node))
        for (const auto& child : c->children()) overflowing(*child, path + "/" + child->name(), out);
}

inline std::vector<std::string> overflowing(const platform::DisplayObject& node) {
    std::vector<std::string> out;
    overflowing(node, node.name(), out);
    return out;
}

}  // namespace contestart
