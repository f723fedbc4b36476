#pragma once
// Reading JSON replies of the servers without exceptions. A body that is not JSON gives an error
// result and one log line that names the request (never the body or the address, which may carry
// ids). Used by the game's server clients on the HttpReply they get.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/net/Http.h"

namespace platform {

// The replies the game reads as JSON are small (a configuration, a contest list: kilobytes). A larger
// or deeper one is refused before it costs the game thread memory and time; pictures are not JSON
// and keep the HTTP client's own cap.
inline constexpr std::size_t kMaxJsonReplyBytes = 2u * 1024 * 1024;
inline constexpr std::size_t kMaxJsonDepth = 64;

// Parses text as one JSON value of at most kMaxJsonReplyBytes and kMaxJsonDepth levels of nesting.
// `what` names the request in the log line ("contest list").
Result<nlohmann::json> parseJson(std::string_view text, std::string_view what);

// The JSON value of a reply: an error for a failed request, a status outside 2xx, or a body that
// is not JSON within the limits above.
Result<nlohmann::json> readJsonReply(const HttpReply& reply, std::string_view what);

}  // namespace platform
