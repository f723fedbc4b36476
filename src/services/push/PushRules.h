#pragma once
// The rules of the push registration (no extension, no store): the address that reports a token
// to the push-registration server, what a launch argument asks for, and the badge a
// notification carries. AndroidPNSHelper applies them.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace push {

// The base address, "/android_devices/add", then the query in the server's own form: "?" directly
// followed by "&registration_id=" and the token, "&old_registration_id=" and the last reported
// token when there is one, then "&app_id=", "&app_version=" and "&apns_env=". Every value is
// percent-encoded; the literal "?&" stays.
std::string registrationUrl(const std::string& base, const std::string& token, const std::string& lastToken,
                            const std::string& appId, const std::string& appVersion,
                            const std::string& environment);

// What the first argument of a launch from a notification asks for.
struct LaunchRequest {
    bool parsed = false;               // a JSON object; anything else is ignored
    std::optional<std::string> badge;  // a non-empty badge to keep
    std::optional<std::string> url;    // a non-empty http or https address to open
    bool urlRefused = false;           // an open_url of any other kind, not opened
};
LaunchRequest launchRequest(const std::string& argument);

// The badge of a notification's parameters as text (a number as its decimal text); nothing when
// it carries none.
std::optional<std::string> badgeOf(const nlohmann::json& params);

}  // namespace push
