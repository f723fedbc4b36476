#pragma once
// Text on the display: plain text or a small HTML subset (<font color="#rrggbb">, <b>, <br>;
// any other markup is shown as text, never interpreted), one format per field (font, size,
// colour, bold, alignment), multiline and word wrap, auto-size, and input fields that take
// focus and keyboard text. Layout and measuring are done by a TextEngine (Pango, in text/)
// that the host installs; without one, sizes are estimated so logic still runs in tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class AutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

struct TextFormat {
    std::string font = "DejaVu Sans";
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra space between lines
};

// A run of text with one colour and weight, from plain or HTML text. "\n" ends a line.
struct TextRun {
    std::string text;
    uint32_t color = 0;
    bool bold = false;
};

class TextField;

class TextEngine {
  public:
    virtual ~TextEngine() = default;
    struct Metrics {
        double textWidth = 0;   // widest line
        double textHeight = 0;  // all lines
        int numLines = 0;
    };
    virtual Metrics measure(const TextField& field) = 0;
    static TextEngine* installed();
    static void install(TextEngine* engine);
};

class TextField : public DisplayObject {
  public:
    bool isInteractive() const override { return true; }
    // Gutter between the box and the text, as text fields conventionally have.
    static constexpr double kGutter = 2;

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    // Sets the text from the HTML subset; text() then returns the plain text.
    void setHtmlText(const std::string& html);
    const std::string& htmlText() const { return html_; }
    bool isHtml() const { return isHtml_; }
    void appendText(const std::string& t) { setText(text_ + t); }
    // The text as styled runs (one run for plain text).
    const std::vector<TextRun>& runs() const { return runs_; }

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    uint32_t textColor() const { return format_.color; }
    void setTextColor(uint32_t c);

    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    TextFieldType type() const { return type_; }
    void setType(TextFieldType t) { type_ = t; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v) {
        if (v == password_) return;
        beginChange();
        password_ = v;
        endChange(true);
    }
    bool background() const { return background_; }
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackground(bool on, uint32_t color = 0xffffff);
    bool border() const { return border_; }
    uint32_t borderColor() const { return borderColor_; }
    void setBorder(bool on, uint32_t color = 0x000000);

    // The box, in local units. With auto-size the box follows the text.
    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double w) override;
    void setHeight(double h) override;
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // Makes the type smaller, down to minSize, until the text fits its box: the width for a
    // single line, the height for wrapped text. Texts from the language tables are laid out for
    // the English words; a longer translation shrinks instead of being cut off.
    void shrinkToFit(double minSize);

    Rect contentBounds() const override;
    bool hitTestContent(Point local) const override;

    // Typed text for an input field that has focus: appends (respecting maxChars) and sends
    // "change". Backspace is typeText("\b").
    void typeText(const std::string& utf8);

    // Bumped whenever text or format changes, so engines can cache layouts.
    uint64_t layoutVersion() const { return layoutVersion_; }

  private:
    void changed();
    TextEngine::Metrics metrics() const;
    std::string text_;
    std::string html_;
    bool isHtml_ = false;
    std::vector<TextRun> runs_;
    TextFormat format_;
    bool multiline_ = false, wordWrap_ = false;
    AutoSize autoSize_ = AutoSize::None;
    TextFieldType type_ = TextFieldType::Dynamic;
    bool selectable_ = true;
    int maxChars_ = 0;
    bool password_ = false;
    bool background_ = false, border_ = false;
    uint32_t backgroundColor_ = 0xffffff, borderColor_ = 0;
    double boxW_ = 100, boxH_ = 100;
    uint64_t layoutVersion_ = 0;
    mutable uint64_t measuredVersion_ = ~0ull;
    mutable TextEngine::Metrics measured_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

// Parses the HTML subset into runs; unknown tags and entities stay literal text.
std::vector<TextRun> parseHtmlSubset(const std::string& html, uint32_t defaultColor, bool defaultBold,
                                     std::string* plainOut);

}  // namespace platform
