#pragma once
// ScreenContext: the platform services a screen, a popup or the shell itself may use, handed to
// every screen's constructor by the catalogue (screens read no service globals of their own; Screen
// offers them as symbols(), services(), device(), http(), files()). makeScreenContext fills every
// pointer once at start from the run's AppEnvironment and the installed ShellServices, and none is
// null after that; tests put their fakes in before the game launches. The game state stays
// reachable through its static names (GameObj, DocumentClass, Game).
#include <cstdint>
#include <string>

namespace platform {
class Stage;
class SymbolLibrary;
class Files;
class Device;
class Stores;
class HttpClient;
struct Extensions;
}  // namespace platform

class ShellServices;
class ScreenCatalogue;

struct ScreenContext {
    platform::Stage* stage = nullptr;
    platform::SymbolLibrary* symbols = nullptr;
    platform::Files* files = nullptr;
    platform::Device* device = nullptr;
    platform::Stores* stores = nullptr;
    platform::HttpClient* http = nullptr;
    platform::Extensions* extensions = nullptr;
    ShellServices* services = nullptr;
    ScreenCatalogue* catalogue = nullptr;
    // The fixed web address of the network probe (setting "servers.probe"; empty: never online).
    std::string probeAddress;
    // The contact address sent with the player registration (setting "contact.email").
    std::string contactEmail;
    // The longest wait of the feedback post, during which the game takes no input (setting
    // "network.feedbackWaitMs"; a missing or non-positive value gives this default).
    int64_t feedbackWaitMs = 20'000;
};
