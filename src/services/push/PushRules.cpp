/*
 * Turns push data into plain values and builds the registration address, leaving storing, opening
 * and logging to the caller. launchRequest parses the argument, takes the badge through badgeOf
 * and lets an address through only when isWebAddress accepts it.
 */
#include "services/push/PushRules.h"

#include "platform/net/Query.h"

namespace push {

std::string registrationUrl(const std::string& base, const std::string& token, const std::string& lastToken,
                            const std::string& appId, const std::string& appVersion,
                            const std::string& environment) {
    platform::QueryBuilder q(base);
    q.literal("/android_devices/add?&registration_id=").value(token);
    // On a first registration there is no earlier token, and the whole parameter is left out.
    if (!lastToken.empty()) q.literal("&old_registration_id=").value(lastToken);
    q.literal("&app_id=").value(appId);
    q.literal("&app_version=").value(appVersion);
    q.literal("&apns_env=").value(environment);
    return q.str();
}

namespace {

// A value as the text a badge or address is kept as; nothing for null, records and lists.
std::optional<std::string> textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The integer 3 becomes "3" and 2.5 becomes "2.5"; true gives nothing.
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

bool isWebAddress(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        std::string p = prefix;
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

std::optional<std::string> badgeOf(const nlohmann::json& params) {
    if (!params.is_object() || !params.contains("badge")) return std::nullopt;
    return textOf(params["badge"]);
}

LaunchRequest launchRequest(const std::string& argument) {
    LaunchRequest out;
    // The false argument turns parse exceptions off; malformed text yields a discarded value,
    // tested next.
    nlohmann::json parsed = nlohmann::json::parse(argument, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return out;
    out.parsed = true;
    if (auto badge = badgeOf(parsed); badge && !badge->empty()) out.badge = badge;
    if (parsed.contains("open_url")) {
        auto url = textOf(parsed["open_url"]);
        if (url && !url->empty()) {
            if (isWebAddress(*url))
                out.url = url;
            else
                out.urlRefused = true;
        }
    }
    return out;
}

}  // namespace push
