/*
 * Turns text into percent-encoded query strings and form bodies, and back. The form encoder and
 * the builder both pass keys and text values through percentEncode, so an "&" or "=" inside them
 * cannot be read as a delimiter. The builder grows one address string in call order and returns
 * itself for chaining.
 */
#include "platform/net/Query.h"

namespace platform {
namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char ch : text) {
        // Works byte by byte on unsigned values, as a negative char would index outside kHex. "é"
        // in UTF-8 (C3 A9) becomes "%C3%A9".
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the "%", so a trailing "%4" is copied as it stands.
        // For "%41", hi 4 and lo 1 give 65, "A", and the loop skips both digits.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string encodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += percentEncode(key);
        out.push_back('=');
        out += percentEncode(value);
    }
    return out;
}

void QueryBuilder::separator() {
    if (!url_.empty() && (url_.back() == '?' || url_.back() == '&')) return;
    url_.push_back(url_.find_first_of("?&") == std::string::npos ? '?' : '&');
}

QueryBuilder& QueryBuilder::param(std::string_view key, std::string_view value) {
    separator();
    url_ += percentEncode(key);
    url_.push_back('=');
    url_ += percentEncode(value);
    return *this;
}

QueryBuilder& QueryBuilder::param(std::string_view key, int64_t value) {
    // The explicit string_view selects the text overload; the temporary string lives until that
    // call returns.
    return param(key, std::string_view(std::to_string(value)));
}

QueryBuilder& QueryBuilder::value(std::string_view value) {
    url_ += percentEncode(value);
    return *this;
}

QueryBuilder& QueryBuilder::value(int64_t value) {
    // Digits and a minus sign are unreserved, so encoding would change nothing.
    url_ += std::to_string(value);
    return *this;
}

QueryBuilder& QueryBuilder::literal(std::string_view text) {
    url_ += text;
    return *this;
}

}  // namespace platform
