#pragma once
// Reading JSON replies of the servers without exceptions. A body that is not JSON gives an error
// result and one log line that names the request (never the body or the address, which may carry
// ids). Used by the game's server clients on the HttpReply they get.
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/net/Http.h"

namespace platform {

// Parses text as one JSON value. `what` names the request in the log line ("contest list").
Result<nlohmann::json> parseJson(std::string_view text, std::string_view what);

// The JSON value of a reply: an error for a failed request, a status outside 2xx, or a body that
// is not JSON.
Result<nlohmann::json> readJsonReply(const HttpReply& reply, std::string_view what);

}  // namespace platform
