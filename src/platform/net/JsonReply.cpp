#include "platform/net/JsonReply.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

Result<nlohmann::json> parseJson(std::string_view text, std::string_view what) {
    auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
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
    std::string_view text(reinterpret_cast<const char*>(reply.body.data()), reply.body.size());
    return parseJson(text, what);
}

}  // namespace platform
