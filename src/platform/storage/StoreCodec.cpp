/*
 * Turns store values into indented JSON text and back without mixing up their kinds. Writing walks
 * the values recursively and appends straight to one string. Reading first scans the bracket
 * depth, then lets the JSON library parse, then converts the parsed tree recursively. Both
 * directions count value depth from 0 at the outermost value and apply the same limit, and key
 * escaping on one side is undone on the other, so the two must be changed together. Failures come
 * back as errors, and partly built output is dropped.
 */
#include "platform/storage/StoreCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using json = nlohmann::json;
constexpr const char* kRealTag = "$real";
// The reader accepts exactly this number. After a change to it, files written before would fail to
// decode, and the file backend would move them aside and start empty.
constexpr int kFormatVersion = 1;

// A key "$real" becomes "$$real" and "$$a" becomes "$$$a", while "level" stays as it is. A single
// leading "$" in the file is thereby left free for the tag.
std::string escapeKey(const std::string& key) {
    return (!key.empty() && key[0] == '$') ? "$" + key : key;
}

// Inverse of escapeKey; false for a "$" key that escapeKey cannot have produced.
bool unescapeKey(const std::string& key, std::string& out) {
    if (key.empty() || key[0] != '$') {
        out = key;
        return true;
    }
    // "$$real" gives back "$real"; a lone "$" or "$real" is refused.
    if (key.size() < 2 || key[1] != '$') return false;
    out = key.substr(1);
    return true;
}

// Converts one parsed value, calling itself for list items and record entries with depth + 1. On
// false, error holds the reason and the caller passes it up unchanged, dropping what it had built.
bool fromJson(const json& j, int depth, StoreValue& out, std::string& error) {
    if (depth > kMaxStoreDepth) {
        error = "values nested too deeply";
        return false;
    }
    switch (j.type()) {
        case json::value_t::null:
            out = nullptr;
            return true;
        case json::value_t::boolean:
            out = j.get<bool>();
            return true;
        case json::value_t::string:
            out = j.get<std::string>();
            return true;
        case json::value_t::number_float:
            out = j.get<double>();
            return true;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: {
            // We only write 32-bit whole numbers; a wider one (a hand-edited file) keeps its
            // value as a real rather than being cut.
            constexpr int64_t lo = std::numeric_limits<int32_t>::min();
            constexpr int64_t hi = std::numeric_limits<int32_t>::max();
            if (j.is_number_unsigned()) {
                uint64_t u = j.get<uint64_t>();
                // The parser stores whole numbers without a minus sign as unsigned. 2147483647
                // stays a 32-bit integer, while 2147483648 becomes the real 2147483648.0.
                out = u <= uint64_t(hi) ? StoreValue(int32_t(u)) : StoreValue(double(u));
            } else {
                int64_t i = j.get<int64_t>();
                // Negative numbers arrive here: -2147483648 still fits, -2147483649 becomes a
                // real.
                out = (i >= lo && i <= hi) ? StoreValue(int32_t(i)) : StoreValue(double(i));
            }
            return true;
        }
        case json::value_t::array: {
            StoreValue::List list;
            list.reserve(j.size());
            for (const auto& item : j) {
                StoreValue v;
                if (!fromJson(item, depth + 1, v, error)) return false;
                list.push_back(std::move(v));
            }
            out = std::move(list);
            return true;
        }
        case json::value_t::object: {
            auto tag = j.find(kRealTag);
            // Looked up before the object is treated as a record. A record's own "$real" key
            // cannot be taken for the tag, since it is written as "$$real".
            if (tag != j.end()) {
                // The tag must stand alone: {"$real": "NaN", "x": 1} is an error, not a record.
                if (j.size() != 1 || !tag->is_string()) {
                    error = "malformed real";
                    return false;
                }
                const auto& s = tag->get_ref<const std::string&>();
                if (s == "NaN") {
                    out = std::numeric_limits<double>::quiet_NaN();
                } else if (s == "Infinity") {
                    out = std::numeric_limits<double>::infinity();
                } else if (s == "-Infinity") {
                    out = -std::numeric_limits<double>::infinity();
                } else {
                    error = "malformed real";
                    return false;
                }
                return true;
            }
            StoreRecord rec;
            for (auto it = j.begin(); it != j.end(); ++it) {
                std::string key;
                if (!unescapeKey(it.key(), key)) {
                    error = "malformed record key";
                    return false;
                }
                StoreValue v;
                if (!fromJson(it.value(), depth + 1, v, error)) return false;
                // Different written keys unescape to different keys, so emplace drops no entry
                // here.
                rec.emplace(std::move(key), std::move(v));
            }
            out = std::move(rec);
            return true;
        }
        default:
            error = "unexpected JSON value";
            return false;
    }
}

// Bracket depth of JSON text, outside strings; stops counting once past the limit. Run before
// parsing so that hostile nesting never reaches the recursive conversion.
bool nestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so \" does not end the
            // string, but the quote in \\" does.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 1, "[]" passes and "[[]]" fails at its second bracket.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take the count below zero; the parser rejects such text
            // afterwards.
            --depth;
        }
    }
    return true;
}

// The file text is what the JSON library's dump(1, '\t') gives for the values as JSON (reals that
// are not finite as {"$real": ...}, "$" keys escaped), written straight from the values: a save of
// the whole game (every contest record with its garments) then builds no second tree of them. Texts
// that need escaping or are not plain ASCII, and reals, go through the library's own writer, so
// the bytes are the library's.
void writeText(const std::string& text, std::string& out) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

void writeIndent(int indent, std::string& out) {
    out.append(size_t(indent), '\t');
}

// Appends v at the current position; the caller has already written the indentation or key before
// it. indent is the level of the line on which v starts, so children go at indent + 1 and the
// closing bracket returns to indent. On false, out is left holding partial text that must not be
// used.
bool writeValue(const StoreValue& v, int depth, int indent, std::string& out) {
    if (depth > kMaxStoreDepth) return false;
    switch (v.kind()) {
        case StoreValue::Kind::Null:
            out += "null";
            return true;
        case StoreValue::Kind::Int:
            out += std::to_string(*v.getIf<int32_t>());
            return true;
        case StoreValue::Kind::Flag:
            out += *v.getIf<bool>() ? "true" : "false";
            return true;
        case StoreValue::Kind::Text:
            writeText(*v.getIf<std::string>(), out);
            return true;
        case StoreValue::Kind::Real: {
            const double d = *v.getIf<double>();
            if (std::isfinite(d)) {
                // The library writes a whole real with ".0", so 12.0 becomes "12.0" and is read
                // back as a real, where the integer 12 is written "12".
                out += json(d).dump();
                return true;
            }
            out += "{\n";
            writeIndent(indent + 1, out);
            out += "\"";
            out += kRealTag;
            out += "\": \"";
            // NaN has to be tested first: d > 0 is false for it, so it would otherwise come out as
            // "-Infinity".
            out += std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity";
            out += "\"\n";
            writeIndent(indent, out);
            out += '}';
            return true;
        }
        case StoreValue::Kind::List: {
            const auto& list = *v.getIf<StoreValue::List>();
            if (list.empty()) {
                out += "[]";
                return true;
            }
            out += "[\n";
            for (size_t i = 0; i < list.size(); ++i) {
                writeIndent(indent + 1, out);
                if (!writeValue(list[i], depth + 1, indent + 1, out)) return false;
                // JSON allows no trailing comma, so the last item gets only the line break.
                out += i + 1 < list.size() ? ",\n" : "\n";
            }
            writeIndent(indent, out);
            out += ']';
            return true;
        }
        case StoreValue::Kind::Record: {
            const auto& record = *v.getIf<StoreRecord>();
            if (record.empty()) {
                out += "{}";
                return true;
            }
            // Keys in the order of the written (escaped) keys, as the library's objects keep them.
            std::vector<std::pair<std::string, const StoreValue*>> entries;
            entries.reserve(record.size());
            bool escaped = false;
            for (const auto& [key, item] : record) {
                // Holds pointers to the record's values rather than copies; they stay valid
                // because the record is not changed while it is written.
                entries.emplace_back(escapeKey(key), &item);
                escaped = escaped || (!key.empty() && key[0] == '$');
            }
            if (escaped)
                std::sort(entries.begin(), entries.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
            out += "{\n";
            for (size_t i = 0; i < entries.size(); ++i) {
                writeIndent(indent + 1, out);
                writeText(entries[i].first, out);
                out += ": ";
                if (!writeValue(*entries[i].second, depth + 1, indent + 1, out)) return false;
                out += i + 1 < entries.size() ? ",\n" : "\n";
            }
            writeIndent(indent, out);
            out += '}';
            return true;
        }
    }
    return false;
}

}  // namespace

Result<std::string> encodeStore(const StoreRecord& values) {
    // {"values": ..., "version": 1}: the file object's two keys in the library's key order.
    std::string out = "{\n\t\"values\": ";
    // Depth 0 is the values record itself, and indent 1 matches the tab already written before its
    // key. An empty record gives "{}" on that line.
    if (!writeValue(StoreValue(values), 0, 1, out)) return Error{"values nested too deeply"};
    out += ",\n\t\"version\": " + std::to_string(kFormatVersion) + "\n}\n";
    return out;
}

Result<StoreRecord> decodeStore(std::string_view text) {
    // The wrapper, the values record and a $real object add three levels to the value nesting.
    if (!nestingWithin(text, kMaxStoreDepth + 3)) return Error{"values nested too deeply"};
    // The last argument turns exceptions off, so bad text yields a discarded value, checked next.
    json file = json::parse(text.begin(), text.end(), nullptr, false);
    if (file.is_discarded()) return Error{"not valid JSON"};
    if (!file.is_object()) return Error{"not a store file"};
    auto version = file.find("version");
    // The type is checked before the number is read; a version written as 1.0 or "1" is refused
    // too.
    if (version == file.end() || !version->is_number_integer() || version->get<int64_t>() != kFormatVersion) {
        return Error{"unknown store format version"};
    }
    auto values = file.find("values");
    // A values object with the "$real" tag would convert to a real or fail. Refusing it here
    // guarantees that v holds a record at the end, so the getIf there cannot give null.
    if (values == file.end() || !values->is_object() || values->contains(kRealTag)) {
        return Error{"store file has no values record"};
    }
    StoreValue v;
    std::string error;
    if (!fromJson(*values, 0, v, error)) return Error{error};
    return std::move(*v.getIf<StoreRecord>());
}

Result<std::string> encodeStoreValue(const StoreValue& value) {
    std::string out;
    // Any kind may stand at the top here, so a single integer gives just its digits, with no
    // wrapper, version or final line break.
    if (!writeValue(value, 0, 0, out)) return Error{"values nested too deeply"};
    return out;
}

Result<StoreValue> decodeStoreValue(std::string_view text) {
    // A $real object adds one level to the value nesting.
    if (!nestingWithin(text, kMaxStoreDepth + 1)) return Error{"values nested too deeply"};
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return Error{"not valid JSON"};
    StoreValue v;
    std::string error;
    // The bracket scan does not count plain values, so a number inside 201 nested lists passes it
    // and is refused here at depth 201.
    if (!fromJson(j, 0, v, error)) return Error{error};
    return v;
}

}  // namespace platform
