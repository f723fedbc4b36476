#pragma once
// Stand-ins for the screens and popups of subsystems not built yet: each is registered under its
// real id (by its folder's register function) and shows its class name, its id and a Back
// button, so every id can be navigated, driven and tested now. A later issue registers the real
// class under the same id. Screens with counters carry gemCountMc (coins, gems), inside the top
// bar patch where the real screen has it there.
#include <string>

#include "shell/screens/Screen.h"

class ScreenCatalogue;

class PlaceholderScreen : public Screen {
  public:
    // A way forward that a placeholder on the main road offers beside Back (the home screen's
    // Continue, the game intro's Next): the button's name and caption, and what it does.
    struct Forward {
        std::string childName;
        std::string caption;
        std::function<void(PlaceholderScreen&)> act;
        // Run once on arrival (the game intro marks itself seen).
        std::function<void()> arrive;
    };
    // className: the real screen's class ("LevelSelect"); withPatch: counters inside patch.
    PlaceholderScreen(ScreenContext& context, const std::string& id, std::string className, bool withPatch,
                      Forward forward = {});
    // Navigation for the forward actions.
    using Screen::changeScreen;

  protected:
    void setUp() override;

  private:
    std::string className_;
    Forward forward_;
};

class PlaceholderPopup : public Popup {
  public:
    PlaceholderPopup(ScreenContext& context, const std::string& id, std::string className,
                     std::string closeId);
    // Any state label is accepted and shown.
    void showLabel(const std::string& label) override { label_ = label; }
    void checkFrameNum() override;

  protected:
    void setUp() override;

  private:
    std::string className_;
    std::string closeId_;
    std::string label_;
};

// Registers a placeholder screen or popup for id.
void addPlaceholderScreen(ScreenCatalogue& catalogue, const std::string& id, const std::string& className,
                          bool withPatch = false, PlaceholderScreen::Forward forward = {});
void addPlaceholderPopup(ScreenCatalogue& catalogue, const std::string& id, const std::string& className,
                         const std::string& closeId);
