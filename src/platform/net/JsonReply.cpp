/*
 * Turns an HTTP reply into a JSON value or an Error. readJsonReply sorts out requests that failed
 * or got a bad status and passes the body on to parseJson, which checks the size and then runs the
 * library's event parser. The events go through DepthLimitedReader, which forwards them to the
 * library's own value builder until the nesting limit is passed.
 */
#include "platform/net/JsonReply.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

using nlohmann::json;

// Builds the value as the library's own reader does, but stops at the first level past the limit.
class DepthLimitedReader {
  public:
    // With exceptions off, a syntax error makes the parse return false instead of throwing.
    explicit DepthLimitedReader(json& root) : dom_(root, /*allow_exceptions=*/false) {}
    bool tooDeep() const { return tooDeep_; }

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
    bool string(json::string_t& v) { return dom_.string(v); }
    bool binary(json::binary_t& v) { return dom_.binary(v); }
    bool key(json::string_t& v) { return dom_.key(v); }
    // deeper() runs first, so the level past the limit is never built; the false it returns ends
    // the parse.
    bool start_object(std::size_t n) { return deeper() && dom_.start_object(n); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return deeper() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        return dom_.parse_error(position, token, e);
    }

  private:
    // Counts open objects and arrays together: "[[],[]]" goes 1, 2, 1, 2, 1, 0, so siblings add
    // nothing. Level 64 passes and level 65 is refused.
    bool deeper() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep_ = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::size_t depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

Result<nlohmann::json> parseJson(std::string_view text, std::string_view what) {
    if (text.size() > kMaxJsonReplyBytes) {
        logWarn("reply of ", what, " is too large to read (", text.size(), " bytes)");
        return Error{"reply of " + std::string(what) + " is too large"};
    }
    json value;
    DepthLimitedReader reader(value);
    // Strict mode also refuses text left over after the first value, such as "{} x". Empty text is
    // an error too.
    const bool ok = json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json,
                                    /*strict=*/true);
    // Tested before ok, which is false in this case as well; the other way round, deep nesting
    // would be reported as "not JSON".
    if (reader.tooDeep()) {
        logWarn("reply of ", what, " is nested too deeply (", text.size(), " bytes)");
        return Error{"reply of " + std::string(what) + " is nested too deeply"};
    }
    if (!ok || value.is_discarded()) {
        logWarn("reply of ", what, " is not JSON (", text.size(), " bytes)");
        return Error{"reply of " + std::string(what) + " is not JSON"};
    }
    return value;
}

Result<nlohmann::json> readJsonReply(const HttpReply& reply, std::string_view what) {
    if (!reply.answered()) {
        logDebug("request ", what, " failed: ", reply.error);
        return Error{"request " + std::string(what) + " failed: " + reply.error};
    }
    if (!reply.ok()) {
        logWarn("request ", what, " got HTTP status ", reply.status);
        return Error{"request " + std::string(what) + " got HTTP status " + std::to_string(reply.status)};
    }
    // A view of the body, not a copy. The reply only has to live until parseJson returns, as the
    // value owns its strings.
    std::string_view text(reinterpret_cast<const char*>(reply.body.data()), reply.body.size());
    return parseJson(text, what);
}

}  // namespace platform
