#include "platform/core/Settings.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {

Settings& Settings::current() {
    static Settings s;
    return s;
}

Status Settings::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"cannot read settings file " + path};
    std::stringstream buf;
    buf << in.rdbuf();
    auto parsed = nlohmann::json::parse(buf.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Error{"settings file is not a JSON object: " + path};
    root_ = std::move(parsed);
    return Status::success();
}

const nlohmann::json* Settings::find(std::string_view key) const {
    const nlohmann::json* node = &root_;
    size_t start = 0;
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        std::string part(key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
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
    if (v && v->is_number()) return v->get<int64_t>();
    return fallback;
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
