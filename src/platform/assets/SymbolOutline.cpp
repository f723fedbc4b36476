#include "platform/assets/SymbolOutline.h"

#include <cstring>
#include <set>

namespace platform {
namespace {

// Walks JSON text; every method returns false on the first fault it sees.
class Scanner {
  public:
    explicit Scanner(const std::string& s) : s_(s) {}

    size_t pos() const { return i_; }
    bool atEnd() {
        space();
        return i_ == s_.size();
    }
    bool take(char c) {
        space();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool peek(char c) {
        space();
        return i_ < s_.size() && s_[i_] == c;
    }

    // A string; plain is set when it has no escapes, and then out holds its text. Escapes are
    // stepped over, not checked: the full reader checks them when the symbol is read.
    bool string(std::string_view* out = nullptr, bool* plain = nullptr) {
        if (!take('"')) return false;
        size_t start = i_;
        bool escapes = false;
        for (;;) {
            size_t at = next("\"\\");
            if (at == npos) return false;
            if (s_[at] == '"') {
                if (out) *out = s_.substr(start, at - start);
                if (plain) *plain = !escapes;
                i_ = at + 1;
                return true;
            }
            escapes = true;
            i_ = at + 2;
        }
    }

    // Any value, stepped over by its brackets and strings. What lies inside is checked by the
    // full reader when the symbol is read; a fault that upsets the brackets shows in the outer
    // structure, which is checked here.
    bool value() {
        space();
        if (i_ >= s_.size()) return false;
        char c = s_[i_];
        if (c == '"') return string();
        if (c != '{' && c != '[') {
            size_t start = i_;
            while (i_ < s_.size() && std::string_view(",}] \n\r\t").find(s_[i_]) == std::string_view::npos)
                ++i_;
            return i_ > start;
        }
        int depth = 0;
        for (;;) {
            size_t at = next("\"{}[]");
            if (at == npos) return false;
            i_ = at;
            c = s_[at];
            if (c == '"') {
                if (!string()) return false;
                continue;
            }
            ++i_;
            if (c == '{' || c == '[')
                ++depth;
            else if (--depth == 0)
                return true;
        }
    }

    // Exactly the text t as the next value.
    bool exactly(std::string_view t) {
        space();
        size_t start = i_;
        if (!value()) return false;
        return s_.substr(start, i_ - start) == t;
    }

  private:
    static constexpr size_t npos = std::string_view::npos;

    // The place of the next of the characters at or after the current one. The text ends in a
    // NUL (it is a std::string's), which strpbrk needs and which lets it search many bytes at a
    // time; a NUL inside the text ends the search, and the file is then read in full.
    size_t next(const char* chars) const {
        if (i_ >= s_.size()) return npos;
        const char* at = std::strpbrk(s_.data() + i_, chars);
        return at ? size_t(at - s_.data()) : npos;
    }

    void space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    std::string_view s_;
    size_t i_ = 0;
};

// One symbol object: its name, and the scanner moved past it.
bool symbolEntry(Scanner& sc, SymbolOutline::Entry& out) {
    if (!sc.peek('{')) return false;
    out.begin = sc.pos();
    sc.take('{');
    bool named = false;
    if (!sc.take('}')) {
        do {
            std::string_view key;
            bool plain = false;
            if (!sc.string(&key, &plain) || !plain || !sc.take(':')) return false;
            if (key == "name") {
                std::string_view name;
                if (named || !sc.string(&name, &plain) || !plain || name.empty()) return false;
                out.name = std::string(name);
                named = true;
            } else if (!sc.value()) {
                return false;
            }
        } while (sc.take(','));
        if (!sc.take('}')) return false;
    }
    out.end = sc.pos();
    return named;
}

}  // namespace

std::optional<SymbolOutline> outlineSymbolFile(const std::string& text) {
    Scanner sc(text);
    SymbolOutline out;
    if (!sc.take('{')) return std::nullopt;
    std::set<std::string_view> keys;
    std::set<std::string> names;
    if (!sc.take('}')) {
        do {
            std::string_view key;
            bool plain = false;
            if (!sc.string(&key, &plain) || !plain || !sc.take(':') || !keys.insert(key).second)
                return std::nullopt;
            if (key == "format") {
                if (!sc.exactly("1")) return std::nullopt;
            } else if (key == "styles") {
                sc.peek('{');  // skips the space before the value
                size_t start = sc.pos();
                if (!sc.value()) return std::nullopt;
                out.styles = std::string_view(text).substr(start, sc.pos() - start);
            } else if (key == "symbols") {
                if (!sc.take('[')) return std::nullopt;
                if (!sc.take(']')) {
                    do {
                        SymbolOutline::Entry e;
                        if (!symbolEntry(sc, e) || !names.insert(e.name).second) return std::nullopt;
                        out.symbols.push_back(std::move(e));
                    } while (sc.take(','));
                    if (!sc.take(']')) return std::nullopt;
                }
            } else {
                return std::nullopt;
            }
        } while (sc.take(','));
        if (!sc.take('}')) return std::nullopt;
    }
    if (!sc.atEnd() || !keys.count("symbols")) return std::nullopt;
    return out;
}

}  // namespace platform
