// Fitting a translated text into the box the art drew for it, measured by the Pango engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {

// One flag drives both word wrap and multiline, so a box is either a single line or a wrapped
// paragraph. The text stays unset, for fitText or the test to fill in.
TextFieldPtr boxField(double width, double height, bool wrap, double size) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    t->setFormat(f);
    t->setWordWrap(wrap);
    t->setMultiline(wrap);
    t->setWidth(width);
    t->setHeight(height);
    return t;
}

// A wrapped text is judged by height alone, with half a unit of slack, because line breaking
// already holds its width. A single line is judged by width, less the gutter on both sides.
bool fits(const TextField& t) {
    if (t.wordWrap()) return t.textHeight() <= t.boxHeight() + 0.5;
    return t.textWidth() <= t.boxWidth() - 2 * TextField::kGutter;
}

// No font size is negative, so this can share the expected column with real sizes.
constexpr double kLargestFitting = -1;

TEST(FitText, ShrinksToTheLargestSizeThatFitsAndNeverBelowTheBoxsFloor) {
    installPangoTextEngine();
    struct Case {
        const char* name;
        const char* text;
        double width, height;
        bool wrap;
        double size, minSize;
        double expected;  // the size the field ends with; kLargestFitting: the largest that fits
    } cases[] = {
        {"fits as it is", "Back", 200, 30, false, 20, 12, 20},
        {"too wide", "Zamówienie specjalne", 170, 30, false, 20, 12, kLargestFitting},
        {"too wide even at the floor", "Wszystkie twoje ubrania są w produkcji", 80, 30, false, 20, 14, 14},
        {"a lower floor for the same box", "Wszystkie twoje ubrania są w produkcji", 80, 30, false, 20, 12,
         12},
        {"wrapped: by its height", "Twoje ubranie jest w produkcji. Wkrótce będzie gotowe!", 200, 60, true,
         20, 10, kLargestFitting},
        {"wrapped and fitting", "Gotowe!", 200, 60, true, 20, 10, 20},
        {"already below the floor", "Wszystkie twoje ubrania są w produkcji", 80, 30, false, 10, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = boxField(c.width, c.height, c.wrap, c.size);
        fitText(*t, c.text, c.minSize);
        EXPECT_EQ(t->text(), c.text);
        const double size = t->format().size;
        if (c.expected != kLargestFitting) {
            // Exact sizes cover the ends of the range: a text that fits keeps its size, one that
            // can't fit stops at the floor, and a field starting at 10 under a floor of 12 stays
            // at 10 instead of growing.
            EXPECT_EQ(size, c.expected);
            continue;
        }
        EXPECT_TRUE(fits(*t));
        EXPECT_LT(size, c.size);
        EXPECT_GE(size, c.minSize);
        // One point more would not fit.
        auto larger = boxField(c.width, c.height, c.wrap, size + 1);
        // Set directly, not through fitText, so the text is measured at exactly one point above
        // the size found.
        larger->setText(c.text);
        EXPECT_FALSE(fits(*larger)) << size;
    }
}

TEST(FitText, FindsTheFieldByItsPathUnderTheParent) {
    installPangoTextEngine();
    auto parent = std::make_shared<Sprite>();
    auto button = std::make_shared<Sprite>();
    button->setName("btnBack");
    auto caption = boxField(60, 30, false, 20);
    caption->setName("txt");
    button->addChild(caption);
    parent->addChild(button);
    // The path is walked name by name from the parent: first btnBack, then txt inside it.
    fitText(*parent, "btnBack/txt", "Wszystkie twoje", 12);
    EXPECT_EQ(caption->text(), "Wszystkie twoje");
    EXPECT_EQ(caption->format().size, 12);
}

}  // namespace
// A counter that goes down again (a wallet in the studio) is shown at its box's own size again.
TEST(FitText, AShorterTextGetsTheBoxsOwnSizeBack) {
    installPangoTextEngine();
    auto t = boxField(78, 30, false, 24);
    fitText(*t, "999999", kCounterMinSize);
    // The first text has to shrink the field, or the check at the end would pass without anything
    // growing back.
    EXPECT_LT(t->format().size, 24);
    EXPECT_TRUE(fits(*t));
    fitText(*t, "120", kCounterMinSize);
    // Fails if fitText took the field's current, already reduced size as its upper limit instead
    // of the 24 the box began with.
    EXPECT_EQ(t->format().size, 24);
}

}  // namespace platform
