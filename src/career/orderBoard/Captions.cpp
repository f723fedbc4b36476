/*
 * Fills a caption's text field and lowers its type one point at a time until the text fits between
 * the two gutters or the type is down to 12. Text lookups go to the language table of
 * DocumentClass.
 */
#include "career/orderBoard/Captions.h"

#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "shell/DocumentClass.h"

namespace career {

void setCaption(platform::DisplayObjectContainer& parent, const std::string& path, const std::string& text) {
    auto field = platform::requireChild<platform::TextField>(parent, path);
    field->setText(text);
    // Single-line captions only: a wrapping text grows downward instead.
    if (field->wordWrap()) return;
    platform::TextFormat f = field->format();
    const double room = field->boxWidth() - 2 * platform::TextField::kGutter;
    while (field->textWidth() > room && f.size > 12) {
        f.size -= 1;
        field->setFormat(f);
    }
}

std::string otherText(int record, const char* letter) {
    return DocumentClass::TipText.other(record, letter);
}

}  // namespace career
