#pragma once
// ExternalLink: the buttons that lead out of the game (more games, rating, the share pages and
// the invitation mail, the achievements view, signing in and out of the game service) and the
// shared alerts, which open the contest dialog at the frame that carries their message. All
// operations are static and keep no state: the services folder's ShellServices and HomeServices
// call them for the settings popup, the hub, the intro screen and the message popup.
//
// Without a network every link shows the no-internet alert and does nothing else (the analytics
// of a tap still goes out). Addresses come from the settings (links.*, servers.content) and are
// opened through the device, which a headless run records in <app storage>/opened-urls.log.
#include <string>

#include "services/externalLink/LinkRules.h"

class ExternalLink {
  public:
    static void onMoreGamesClick();
    static void onAchivementClick();
    static void onShareFbClick();
    static void onShareTweeterClick();
    static void onRateUsClick();
    static void onMailShareClick();
    static void GsignIn();
    static void GsignOut();
    // The rate-to-unlock reward: rateUsClick saved, every garment cut unlocked, the city map's
    // rating offer taken away at once when it is shown.
    static void updateDB();

    // The shared alerts.
    static void showNetConnectionAlert();
    static void showNetConnectionAlert1();
    static void showNOImage();
    static void showNOImageLB();
    static void noContestPopUp();
    static void noLeaderPopUp();

  private:
    static void follow(externallink::Link link);
    static void alert(externallink::Alert alert);
    static void recheckNetwork();
};
