#pragma once
// The record that every test fake of an outside service keeps: one line per call, in call order,
// such as "banner.load" or "schedule 100". Game tests assert on it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CallLog {
  public:
    void record(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }
    size_t count(std::string_view call) const {
        return size_t(std::count(calls_.begin(), calls_.end(), call));
    }
    bool contains(std::string_view call) const { return count(call) > 0; }

  private:
    std::vector<std::string> calls_;
};

}  // namespace platform
