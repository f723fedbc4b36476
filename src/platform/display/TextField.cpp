/*
 * Holds a text field's content, styling and box, and keeps its measurements in step with them.
 * Text or markup becomes styled runs, and edits that can alter layout end in changed(), which
 * bumps the layout version and refits an auto-sized box. metrics() caches a measurement per
 * version and box width, taken from the installed engine or a rough estimate. Each edit is
 * bracketed by beginChange() and endChange(), with the fields touched only in between.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {
TextEngine* gEngine = nullptr;

// Rough metrics when no engine is installed (unit tests of game logic).
TextEngine::Metrics estimate(const TextField& f) {
    TextEngine::Metrics m;
    const std::string& t = f.text();
    double lineW = 0, widest = 0;
    int lines = t.empty() ? 0 : 1;
    // A character counts as 0.6 of the type size. At size 12 that is 7.2, so a wrapping box 100
    // wide, with 96 left between the gutters, takes 13 characters (93.6) and moves the 14th down.
    double charW = f.format().size * 0.6;
    for (size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\n') {
            widest = std::max(widest, lineW);
            lineW = 0;
            ++lines;
            continue;
        }
        if ((c & 0xc0) == 0x80) continue;  // UTF-8 continuation byte
        lineW += charW;
        // Breaks at the character that overflows, not at a space. That character has already been
        // added, so it is taken off the finished line and starts the next.
        if (f.wordWrap() && lineW > f.boxWidth() - 2 * TextField::kGutter && f.boxWidth() > 0) {
            widest = std::max(widest, lineW - charW);
            lineW = charW;
            ++lines;
        }
    }
    widest = std::max(widest, lineW);
    m.textWidth = widest;
    m.numLines = lines;
    m.textHeight = lines * f.format().size * 1.2;
    return m;
}

uint32_t parseColor(const std::string& v, bool& ok) {
    std::string s = v;
    if (!s.empty() && s[0] == '#')
        s = s.substr(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s = s.substr(2);
    ok = !s.empty() && s.size() <= 6 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit((unsigned char)c); });
    return ok ? uint32_t(std::strtoul(s.c_str(), nullptr, 16)) : 0;
}
}  // namespace

TextEngine* TextEngine::installed() {
    return gEngine;
}
void TextEngine::install(TextEngine* engine) {
    gEngine = engine;
}

std::vector<TextRun> parseHtmlSubset(const std::string& html, uint32_t defaultColor, bool defaultBold,
                                     std::string* plainOut) {
    std::vector<TextRun> runs;
    std::vector<uint32_t> colors{defaultColor};
    int boldDepth = defaultBold ? 1 : 0;
    std::string plain;
    auto emit = [&](const std::string& s) {
        if (s.empty()) return;
        plain += s;
        bool bold = boldDepth > 0;
        if (!runs.empty() && runs.back().color == colors.back() && runs.back().bold == bold) {
            runs.back().text += s;
        } else {
            runs.push_back({s, colors.back(), bold});
        }
    };
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            size_t close = html.find('>', i);
            if (close != std::string::npos) {
                std::string tag = html.substr(i + 1, close - i - 1);
                std::string lower = tag;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                bool handled = true;
                if (lower == "b") {
                    ++boldDepth;
                } else if (lower == "/b") {
                    // A stray closing tag can't take the depth below its starting value, so a
                    // field that is bold by default stays bold throughout.
                    boldDepth = std::max(defaultBold ? 1 : 0, boldDepth - 1);
                } else if (lower == "br" || lower == "br/" || lower == "br /") {
                    emit("\n");
                } else if (lower.rfind("font", 0) == 0 && (lower.size() == 4 || lower[4] == ' ')) {
                    uint32_t c = colors.back();
                    size_t at = lower.find("color");
                    if (at != std::string::npos) {
                        size_t q = tag.find_first_of("\"'", at);
                        if (q != std::string::npos) {
                            size_t q2 = tag.find(tag[q], q + 1);
                            bool ok = false;
                            uint32_t parsed = parseColor(tag.substr(q + 1, q2 - q - 1), ok);
                            if (ok) c = parsed;
                        }
                    }
                    // Pushed even when no valid colour was found, so that the matching closing tag
                    // pops this entry and not an outer one.
                    colors.push_back(c);
                } else if (lower == "/font") {
                    if (colors.size() > 1) colors.pop_back();
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Reached for plain text and for tags that aren't handled. Searching from i + 1 steps past
        // an unhandled bracket at i, which is then emitted as text.
        size_t next = html.find('<', i + 1);
        if (next == std::string::npos) next = html.size();
        emit(html.substr(i, next - i));
        i = next;
    }
    if (plainOut) *plainOut = plain;
    return runs;
}

// Runs after beginChange() and the new values, and supplies the matching endChange(). The version
// goes up first, since metrics() could otherwise return the old measurement.
void TextField::changed() {
    ++layoutVersion_;
    if (autoSize_ != AutoSize::None) {
        double oldW = boxW_;
        TextEngine::Metrics m = metrics();
        if (!wordWrap_) boxW_ = m.textWidth + 2 * kGutter;
        boxH_ = m.textHeight + 2 * kGutter;
        if (!wordWrap_) {
            // x moves so that the centre or right edge stays put. At scale 1, a box going from 100
            // to 60 wide moves x by 20 for Center and by 40 for Right.
            if (autoSize_ == AutoSize::Center) setX(x() + (oldW - boxW_) / 2);
            if (autoSize_ == AutoSize::Right) setX(x() + (oldW - boxW_));
        }
    }
    endChange(true);
}

void TextField::setText(const std::string& t) {
    beginChange();
    text_ = t;
    html_.clear();
    isHtml_ = false;
    runs_.clear();
    if (!t.empty()) runs_.push_back({t, format_.color, format_.bold});
    changed();
}

void TextField::setHtmlText(const std::string& html) {
    beginChange();
    html_ = html;
    isHtml_ = true;
    runs_ = parseHtmlSubset(html, format_.color, format_.bold, &text_);
    changed();
}

void TextField::setFormat(const TextFormat& f) {
    beginChange();
    format_ = f;
    // Runs carry resolved colours and weights, so markup is parsed again from its kept source;
    // overwriting the runs would lose the colours set by tags.
    if (isHtml_) {
        runs_ = parseHtmlSubset(html_, format_.color, format_.bold, &text_);
    } else {
        for (auto& r : runs_) r.color = f.color, r.bold = f.bold;
    }
    changed();
}

void TextField::setTextColor(uint32_t c) {
    TextFormat f = format_;
    f.color = c & 0xffffff;
    setFormat(f);
}

void TextField::setMultiline(bool v) {
    beginChange();
    multiline_ = v;
    changed();
}
void TextField::setWordWrap(bool v) {
    beginChange();
    wordWrap_ = v;
    changed();
}
void TextField::setAutoSize(AutoSize a) {
    beginChange();
    autoSize_ = a;
    changed();
}
void TextField::setBackground(bool on, uint32_t color) {
    beginChange();
    background_ = on;
    backgroundColor_ = color;
    endChange(true);
}
void TextField::setBorder(bool on, uint32_t color) {
    beginChange();
    border_ = on;
    borderColor_ = color;
    endChange(true);
}

double TextField::boxWidth() const {
    return boxW_;
}
double TextField::boxHeight() const {
    return boxH_;
}

void TextField::setWidth(double w) {
    // A text field's width is its box, not a scale (text keeps its size).
    beginChange();
    // Takes the scale out: a width of 200 at scaleX 2 gives a box of 100. A scale of 0 counts as 1
    // to avoid dividing by zero.
    boxW_ = std::max(0.0, w / (scaleX() == 0 ? 1 : std::abs(scaleX())));
    changed();
}

void TextField::setHeight(double h) {
    beginChange();
    boxH_ = std::max(0.0, h / (scaleY() == 0 ? 1 : std::abs(scaleY())));
    // Doesn't go through changed(): the height isn't part of the measurement key, and with
    // auto-size on, changed() would replace the height just set.
    endChange(true);
}

TextEngine::Metrics TextField::metrics() const {
    // The key joins the version with the box width in 1/64 units, because changed() can alter the
    // width after measuring without another version step.
    if (measuredVersion_ == layoutVersion_ + (uint64_t(boxW_ * 64) << 20)) return measured_;
    measured_ = gEngine ? gEngine->measure(*this) : estimate(*this);
    measuredVersion_ = layoutVersion_ + (uint64_t(boxW_ * 64) << 20);
    return measured_;
}

double TextField::textWidth() const {
    return metrics().textWidth;
}
double TextField::textHeight() const {
    return metrics().textHeight;
}
int TextField::numLines() const {
    return metrics().numLines;
}

void TextField::shrinkToFit(double minSize) {
    auto tooBig = [this] {
        if (wordWrap_) return textHeight() > boxHeight() + 0.5;
        return textWidth() > boxWidth() - 2 * kGutter;
    };
    TextFormat f = format_;
    // Each step goes through setFormat() so the next test measures the new size. From 12.5 with a
    // minimum of 10, the sizes tried are 11.5, 10.5 and 10; text still too big then stays at the
    // minimum.
    while (f.size > minSize && tooBig()) {
        f.size = std::max(minSize, f.size - 1);
        setFormat(f);
    }
}

Rect TextField::contentBounds() const {
    return {0, 0, boxW_, boxH_};
}

bool TextField::hitTestContent(Point p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= boxW_ && p.y <= boxH_;
}

// Edits a copy, so a string mixing characters and backspaces sends at most one change event. Other
// control characters are dropped, as is a newline in a single-line field.
void TextField::typeText(const std::string& utf8) {
    std::string t = text_;
    for (unsigned char c : utf8) {
        if (c == '\b') {
            // Remove one whole UTF-8 character.
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xc0) == 0x80) t.pop_back();
            if (!t.empty()) t.pop_back();
        } else if (c >= 0x20 || (c == '\n' && multiline_)) {
            t.push_back(char(c));
        }
    }
    if (maxChars_ > 0) {
        // Count characters, not bytes.
        size_t count = 0, cut = t.size();
        for (size_t i = 0; i < t.size(); ++i) {
            if ((static_cast<unsigned char>(t[i]) & 0xc0) != 0x80) {
                // Cuts at the first byte of the character past the limit, so none is split. With a
                // limit of 2, characters of one, two and one bytes are cut to 3 bytes.
                if (count == size_t(maxChars_)) {
                    cut = i;
                    break;
                }
                ++count;
            }
        }
        t.resize(cut);
    }
    if (t == text_) return;
    setText(t);
    Event change(Event::CHANGE, true, false);
    dispatchEvent(change);
}

}  // namespace platform
