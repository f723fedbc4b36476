/*
 * Fits a text into a field after putting back the type size the field had at its first fitting,
 * which is kept in the field's own props.
 */
#include "platform/text/FitText.h"

#include <any>

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {

// Where the field keeps the size its art gave it, once it has been fitted.
constexpr const char* kDesignedSize = "fitText.designedSize";

}  // namespace

void fitText(TextField& field, const std::string& text, double minSize) {
    auto& props = field.props();
    auto it = props.find(kDesignedSize);
    // Must run before the first shrink; later calls find the entry and leave it alone.
    if (it == props.end()) it = props.emplace(kDesignedSize, field.format().size).first;
    if (const double* designed = std::any_cast<double>(&it->second);
        designed && field.format().size != *designed) {
        // A field of size 20 shrunk to 14 returns to 20 here.
        TextFormat f = field.format();
        f.size = *designed;
        field.setFormat(f);
    }
    field.setText(text);
    field.shrinkToFit(minSize);
}

void fitText(const DisplayObjectContainer& parent, const std::string& path, const std::string& text,
             double minSize) {
    fitText(*requireChild<TextField>(parent, path), text, minSize);
}

}  // namespace platform
