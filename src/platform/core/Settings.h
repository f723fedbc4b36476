#pragma once
// The game's settings: every server address, advert unit id, key and service id, read from
// settings.json in the application folder (or --settings FILE). Values are looked up by dotted
// key ("servers.contest"). An empty server address means that server is off. Keys and ids are
// never logged: callers must not pass values read here to the logger.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace platform {

class Settings {
public:
    // The settings of this process (empty until load() or set()).
    static Settings& current();

    Status loadFile(const std::string& path);
    void loadJson(nlohmann::json root) { root_ = std::move(root); }
    const nlohmann::json& json() const { return root_; }

    std::string text(std::string_view key, std::string_view fallback = "") const;
    int64_t number(std::string_view key, int64_t fallback = 0) const;
    double real(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

private:
    const nlohmann::json* find(std::string_view key) const;
    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace platform
