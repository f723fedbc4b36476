// Measuring text fields with the Pango engine: what TextField reports is what gets drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {

class PangoTextEngineTest : public ::testing::Test {
  protected:
    // Fields are measured through the installed engine, so it has to be in place before a test
    // reads any metric.
    void SetUp() override { installPangoTextEngine(); }
    // Returns a shared pointer, which the engine needs in order to cache the field's layout.
    TextFieldPtr field(const std::string& text, double size = 20, bool bold = false) {
        auto t = std::make_shared<TextField>();
        TextFormat f;
        f.size = size;
        f.bold = bold;
        t->setFormat(f);
        t->setText(text);
        return t;
    }
};

TEST_F(PangoTextEngineTest, OneLineMetrics) {
    auto t = field("Hello", 20);
    EXPECT_EQ(t->numLines(), 1);
    // Wide bounds, 8 to 16 per letter on average, because the exact width depends on the font.
    EXPECT_GT(t->textWidth(), 40);
    EXPECT_LT(t->textWidth(), 80);
    // A line is a little taller than the font size.
    EXPECT_GT(t->textHeight(), 20);
    EXPECT_LT(t->textHeight(), 30);
    auto empty = field("", 20);
    // An empty text has no lines at all, not one blank line.
    EXPECT_EQ(empty->numLines(), 0);
    EXPECT_EQ(empty->textWidth(), 0);
}

TEST_F(PangoTextEngineTest, AccentedTextIsMeasuredWithAllItsLetters) {
    // Each accented word has more letters than its plain partner, so it must come out wider:
    // a letter lost or measured as nothing would make it narrower.
    struct Case {
        const char* accented;
        const char* plain;
    } cases[] = {
        {"\xc5\xbb\xc3\xb3\xc5\x82\xc4\x87", "Zol"},           // Żółć
        {"\xc4\x9e\xc3\xbc\xc5\x9f\xc4\xb0\xc3\xa7", "Gusi"},  // ĞüşİçPolish
        {"\xc3\x89l\xc3\xa8ve", "Elev"},                       // Élève
        {"\xc4\x85\xc4\x99\xc5\x9b\xc5\xba\xc5\x84", "aesz"},  // ąęśźń
    };
    for (const Case& c : cases) {
        auto a = field(c.accented), p = field(c.plain);
        EXPECT_GT(a->textWidth(), p->textWidth()) << c.accented;
        EXPECT_EQ(a->numLines(), 1) << c.accented;
    }
}

TEST_F(PangoTextEngineTest, WordWrapBreaksWithinTheBox) {
    auto t = field("the quick brown fox jumps over the lazy dog", 20);
    // Taken before wrapping is turned on, as the unwrapped width to compare with.
    double oneLine = t->textWidth();
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setWidth(120);
    EXPECT_GT(t->numLines(), 2);
    EXPECT_LE(t->textWidth(), 120 - 2 * TextField::kGutter);
    EXPECT_LT(t->textWidth(), oneLine);
    // A word longer than the line is broken inside.
    auto longWord = field("Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", 20);
    longWord->setWordWrap(true);
    longWord->setWidth(100);
    EXPECT_GT(longWord->numLines(), 1);
    // The 100 wide box less a gutter of 2 on each side.
    EXPECT_LE(longWord->textWidth(), 96);
}

TEST_F(PangoTextEngineTest, LineBreaksAndLeading) {
    auto t = field("one\ntwo\nthree", 20);
    EXPECT_EQ(t->numLines(), 3);
    double height = t->textHeight();
    TextFormat f = t->format();
    f.leading = 6;
    t->setFormat(f);
    // Leading counts only between lines: three lines have two gaps, so 6 adds 12, not 18.
    EXPECT_NEAR(t->textHeight(), height + 2 * 6, 0.5);
    auto html = std::make_shared<TextField>();
    html->setHtmlText("a<br>b");
    EXPECT_EQ(html->numLines(), 2);
}

TEST_F(PangoTextEngineTest, AutoSizeFollowsTheMeasuredText) {
    auto t = field("Auto sized", 24);
    t->setAutoSize(AutoSize::Left);
    // The text width leaves the gutters out, so the box is wider than its text by one gutter on
    // each side.
    EXPECT_DOUBLE_EQ(t->boxWidth(), t->textWidth() + 2 * TextField::kGutter);
    EXPECT_DOUBLE_EQ(t->boxHeight(), t->textHeight() + 2 * TextField::kGutter);
    double before = t->boxWidth();
    t->setText("Auto sized and longer");
    EXPECT_GT(t->boxWidth(), before);
}

TEST_F(PangoTextEngineTest, BoldIsWiderAndMarkupIsText) {
    EXPECT_GT(field("Bold words", 20, true)->textWidth(), field("Bold words", 20)->textWidth());
    // Plain text with tags and entities is shown as it stands.
    auto literal = field("<i>x</i> &amp;", 20);
    auto shown = field("x", 20);
    // Shown literally this is 14 characters; read as markup it would shrink to an x, a space and
    // an ampersand, well short of five times the x.
    EXPECT_GT(literal->textWidth(), shown->textWidth() * 5);
    // A tag outside the HTML subset stays literal in an HTML field too.
    auto html = std::make_shared<TextField>();
    html->setHtmlText("<i>x</i>");
    EXPECT_EQ(html->text(), "<i>x</i>");
    EXPECT_GT(html->textWidth(), shown->textWidth() * 3);
}

TEST_F(PangoTextEngineTest, BrokenUtf8AndPasswords) {
    // The literal is split because a hex escape takes every hex digit that follows, so the c and d
    // would become part of the last byte.
    auto t = field(std::string("ab\xff\xfe"
                               "cd"),
                   20);
    EXPECT_EQ(t->numLines(), 1);
    // The invalid bytes must take up room of their own: dropping them, or cutting the text at
    // them, would not come out wider than the four letters.
    EXPECT_GT(t->textWidth(), field("abcd")->textWidth());
    auto pw = field("secret", 20);
    pw->setDisplayAsPassword(true);
    auto stars = field("******", 20);
    // Six letters measure exactly like six asterisks, so the password's own glyphs don't show in
    // its width.
    EXPECT_DOUBLE_EQ(PangoTextEngine::shared().layout(*pw)->metrics.textWidth, stars->textWidth());
}

TEST_F(PangoTextEngineTest, LayoutsAreCachedPerVersionAndDroppedWithTheField) {
    PangoTextEngine& engine = PangoTextEngine::shared();
    // Clears entries left by fields that are already gone, so that a later sweep can't push the
    // count below the base.
    engine.sweep();
    size_t base = engine.cachedLayouts();
    auto t = field("cache me", 20);
    auto first = engine.layout(*t);
    EXPECT_EQ(engine.layout(*t), first);
    // Asking twice for an unchanged field gives the same layout and a single entry.
    EXPECT_EQ(engine.cachedLayouts(), base + 1);
    t->setText("changed");
    EXPECT_NE(engine.layout(*t), first);
    t->setWordWrap(true);
    auto wrapped = engine.layout(*t);
    t->setWidth(50);
    // In a wrapped field the width decides the line breaks, so a new width needs a new layout even
    // though the text is the same.
    EXPECT_NE(engine.layout(*t), wrapped);
    // Each new layout took the place of the field's previous one; the count has not grown with the
    // changes.
    EXPECT_EQ(engine.cachedLayouts(), base + 1);
    // Drops the only owner, which lets the sweep discard the entry.
    t.reset();
    engine.sweep();
    EXPECT_EQ(engine.cachedLayouts(), base);
    // A field not held by a shared_ptr is measured without being cached.
    TextField onStack;
    onStack.setText("loose");
    EXPECT_GT(onStack.textWidth(), 0);
    EXPECT_EQ(engine.cachedLayouts(), base);
}

TEST_F(PangoTextEngineTest, AlignmentShiftsLinesInTheBox) {
    auto t = field("mid", 20);
    t->setWidth(200);
    TextFormat f = t->format();
    // Sets the alignment on the same field and returns where its first line starts, measured from
    // the box's left edge.
    auto layout = [&](TextAlign a) {
        f.align = a;
        t->setFormat(f);
        auto l = PangoTextEngine::shared().layout(*t);
        return l->lineOffset(l->lines.at(0), t->boxWidth());
    };
    double w = t->textWidth();
    EXPECT_DOUBLE_EQ(layout(TextAlign::Left), 2);
    EXPECT_NEAR(layout(TextAlign::Center), 2 + (196 - w) / 2, 1e-9);
    EXPECT_NEAR(layout(TextAlign::Right), 2 + 196 - w, 1e-9);
}

}  // namespace
}  // namespace platform
