#pragma once
// LifeToken: how work that may outlive its owner (a completion posted to the loop, a pump, a
// delivery under way, a handle on a loop or an HTTP client) tells whether the owner still exists.
// The owner keeps one LifeToken member; the work keeps a Watch taken from it and checks
// `watch.expired()` before touching the owner. The token is made on first watch(), so owners that
// nobody watches (most display objects) pay nothing.
#include <memory>

namespace platform {

class LifeToken {
  public:
    // A weak reference: expired() once the owner is gone (or renewed its token).
    using Watch = std::weak_ptr<void>;

    LifeToken() = default;
    // A copy is another owner: it starts with a token of its own, and the watches of the
    // original keep following the original.
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    Watch watch() const {
        if (!alive_) alive_ = std::make_shared<char>(0);
        return alive_;
    }
    // Ends every watch handed out so far, as if the owner had gone; later watches are fresh.
    void renew() { alive_.reset(); }

  private:
    mutable std::shared_ptr<void> alive_;
};

}  // namespace platform
