#pragma once
// ScreenCatalogue: every screen id and popup id mapped to the factory that makes its instance.
// Each game folder registers its own in one function (registerShellScreens,
// registerStudioScreens, registerCareerScreens, registerContestScreens, registerServicesScreens),
// called from src/app/ in folder order; a later registration of an id replaces the earlier one,
// which is how a real screen replaces its placeholder without touching Game's case tables.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/Screen.h"

class ScreenCatalogue {
  public:
    using Factory = std::function<ScreenPtr(ScreenContext&, const std::string& id)>;

    // The catalogue of this process.
    static ScreenCatalogue& current();

    void add(const std::string& id, Factory factory);
    // Registers one class for an id: T(ScreenContext&, id) or T(ScreenContext&).
    template <typename T>
    void add(const std::string& id) {
        add(id, [](ScreenContext& c, const std::string& forId) -> ScreenPtr {
            if constexpr (std::is_constructible_v<T, ScreenContext&, const std::string&>)
                return std::make_shared<T>(c, forId);
            else
                return std::make_shared<T>(c);
        });
    }
    bool has(const std::string& id) const { return factories_.count(id) > 0; }
    // A new instance for id, or null (with a log line) when nothing is registered for it.
    ScreenPtr make(const std::string& id, ScreenContext& context) const;
    std::vector<std::string> ids() const;
    void clear() { factories_.clear(); }

  private:
    std::map<std::string, Factory> factories_;
};
