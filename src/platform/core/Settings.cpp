/*
 * Keeps the settings as one JSON tree and answers typed lookups from it. Loading replaces the
 * whole tree; the readers then walk it through find() and return their fallback when a key is
 * missing or holds another type. networkLimits() and achievementId() are built on those same
 * readers, so they follow the same rules.
 */
#include "platform/core/Settings.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"

namespace platform {

Settings& Settings::installedFallback() {
    static Settings s;
    return s;
}

Status Settings::loadFile(const std::string& path) {
    auto text = fileio::readAll(path, FileKind::Settings);
    if (!text) return Error{"cannot read settings file " + path + ": " + text.error()};
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into an Error.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return Error{"settings file is not a JSON object: " + path};
    // Reached only after every check has passed, so a failed loadFile leaves the earlier tree in
    // place.
    root_ = std::move(parsed);
    return Status::success();
}

Status Settings::loadForLaunch(const std::string& appDir, const std::string& overrideFile) {
    // Cleared first because loadFile keeps the old tree on failure.
    root_ = nlohmann::json::object();
    Status s = loadFile(overrideFile.empty() ? appDir + "/settings.json" : overrideFile);
    if (!s) logWarn(s.error(), "; every setting takes its default");
    return s;
}

NetworkLimits Settings::networkLimits() const {
    NetworkLimits limits;
    // Overwrites a default only with a positive number. A setting of 0.5 is truncated to 0 by
    // number() and so keeps the default.
    auto pick = [&](std::string_view key, int64_t& out) {
        int64_t v = number(key, 0);
        if (v > 0) out = v;
    };
    pick(setting::kConnectTimeoutMs, limits.connectTimeoutMs);
    pick(setting::kOverallTimeoutMs, limits.overallTimeoutMs);
    pick(setting::kMaxReplyBytes, limits.maxReplyBytes);
    if (const auto* hosts = find(setting::kRedirectHosts); hosts && hosts->is_array()) {
        for (const auto& h : *hosts)
            if (h.is_string() && !h.get<std::string>().empty())
                limits.redirectHosts.push_back(h.get<std::string>());
    }
    return limits;
}

std::string Settings::achievementId(std::string_view name) const {
    return text(std::string(setting::kAchievementIdPrefix) + std::string(name));
}

// Descends one object per dotted part: "servers.contest" finds "servers" in the root, then
// "contest" inside it. The pointer refers into root_, so it must not be held across a load.
const nlohmann::json* Settings::find(std::string_view key) const {
    const nlohmann::json* node = &root_;
    size_t start = 0;
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string part(
            key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
    return nullptr;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    const auto* v = find(key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::string(fallback);
}

int64_t Settings::number(std::string_view key, int64_t fallback) const {
    const auto* v = find(key);
    if (!v || !v->is_number()) return fallback;
    // Unsigned values are checked apart, since one above the int64 maximum would turn negative
    // when converted.
    if (v->is_number_unsigned()) {
        uint64_t u = v->get<uint64_t>();
        return u > uint64_t(std::numeric_limits<int64_t>::max()) ? fallback : int64_t(u);
    }
    if (v->is_number_float()) {
        // A real that no int64 can hold (1e30, NaN) is no usable whole number.
        double d = v->get<double>();
        // The bounds sit just inside the int64 range (about 9.22e18), and the negated test also
        // catches NaN, which fails both comparisons. Accepted reals lose their fraction: 2.9 gives
        // 2.
        if (!(d >= -9.2e18 && d <= 9.2e18)) return fallback;
        return int64_t(d);
    }
    return v->get<int64_t>();
}

double Settings::real(std::string_view key, double fallback) const {
    const auto* v = find(key);
    if (v && v->is_number()) return v->get<double>();
    return fallback;
}

bool Settings::flag(std::string_view key, bool fallback) const {
    const auto* v = find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    return fallback;
}

}  // namespace platform
