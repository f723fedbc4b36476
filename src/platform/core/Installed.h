#pragma once
// Installed<T>: the one way a process-wide service is reached (the loop, files, device, stores,
// HTTP client, outside-service stand-ins, symbol library, settings, navigation probe, the game
// state's services). A service class derives from Installed<itself>; the host installs one
// instance for the run with an InstallScope, tests install their own the same way, and every
// caller asks T::current() or T::currentOrNull().
//
// The rule for "nothing installed":
// - currentOrNull() gives nullptr.
// - current() gives the service's stand-in when the class declares one (a static
//   `installedFallback()` returning T&: an empty symbol library, default settings, an idle
//   navigation probe, the placeholder state services), so code that runs before or without a
//   host sees harmless answers.
// - A service without a stand-in (a loop, a file tree, a device, stores, an HTTP client,
//   outside services) has no sensible default: current() then logs which service is missing and
//   aborts, because carrying on would only crash later somewhere less clear. Code that can run
//   without one asks currentOrNull() instead.
//
// Installation is not owning: the instance must outlive its scope. Scopes nest, and each one
// puts back what it found, so they must end in the reverse order of their start (as automatic
// variables and members do by themselves).
#include <concepts>
#include <cstdio>
#include <cstdlib>

namespace platform {

template <class T>
class InstallScope;

template <class T>
class Installed {
  public:
    static T* currentOrNull() { return slot(); }

    static T& current() {
        if (T* p = slot()) return *p;
        if constexpr (requires {
                          { T::installedFallback() } -> std::same_as<T&>;
                      }) {
            return T::installedFallback();
        } else {
            // Straight to stderr, as the process's last words; the function's own name carries
            // the service's type.
            std::fprintf(stderr, "modivane: nothing installed: %s\n", __PRETTY_FUNCTION__);
            std::abort();
        }
    }

    // Replaces the installed instance without restoring anything later (nullptr: nothing
    // installed). Prefer InstallScope, which puts the previous one back.
    static void setCurrent(T* instance) { slot() = instance; }

    using Scope = InstallScope<T>;

  private:
    static T*& slot() {
        static T* installed = nullptr;
        return installed;
    }
};

// Installs one instance of T for its lifetime, then puts back the one installed before it.
template <class T>
class [[nodiscard]] InstallScope {
  public:
    explicit InstallScope(T& instance) : InstallScope(&instance) {}
    // nullptr installs nothing for the scope's lifetime (a test of the "nothing installed" rule).
    explicit InstallScope(T* instance) : previous_(T::currentOrNull()) { T::setCurrent(instance); }
    ~InstallScope() { T::setCurrent(previous_); }
    InstallScope(const InstallScope&) = delete;
    InstallScope& operator=(const InstallScope&) = delete;

    T* previous() const { return previous_; }

  private:
    T* previous_;
};

}  // namespace platform
