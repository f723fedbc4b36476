#include "platform/assets/SymbolOutline.h"

#include <array>
#include <set>

namespace platform {
namespace {

// Walks JSON text; every method returns false on the first fault it sees.
class Scanner {
  public:
    explicit Scanner(std::string_view s) : s_(s) {}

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
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '"') {
                if (out) *out = s_.substr(start, i_ - start);
                if (plain) *plain = !escapes;
                ++i_;
                return true;
            }
            if (c == '\\') {
                escapes = true;
                ++i_;
            }
            ++i_;
        }
        return false;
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
            while (i_ < s_.size() && std::string_view(",}] \n\r\t").find(s_[i_]) == std::string_view::npos) ++i_;
            return i_ > start;
        }
        // Most of the text is art: numbers, names and spaces, which one table look-up passes.
        static const auto kMarks = [] {
            std::array<bool, 256> m{};
            for (unsigned char ch : std::string_view("\"{}[]")) m[ch] = true;
            return m;
        }();
        int depth = 0;
        const size_t n = s_.size();
        while (i_ < n) {
            c = s_[i_];
            if (!kMarks[static_cast<unsigned char>(c)]) {
                ++i_;
                continue;
            }
            if (c == '"') {
                if (!string()) return false;
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (--depth == 0) {
                ++i_;
                return true;
            }
            ++i_;
        }
        return false;
    }

    // Exactly the text t as the next value.
    bool exactly(std::string_view t) {
        space();
        size_t start = i_;
        if (!value()) return false;
        return s_.substr(start, i_ - start) == t;
    }

  private:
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

std::optional<SymbolOutline> outlineSymbolFile(std::string_view text) {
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
                out.styles = text.substr(start, sc.pos() - start);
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
