#pragma once
// A headless run of the whole game for the tests of the contest screens and the contest dialog: the
// game's test run (TestGame: every screen, recording services) on the home screen in contest mode, with
// contest records made here as the list reply would leave them, and the driver's view of the screens (texts,
// frames, visibility by path from a screen or popup id).
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "career/rules/ProductionClock.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/storage/StoreCodec.h"
#include "shell/DocumentClass.h"
#include "state/GameObj.h"
#include "support/TestGame.h"

namespace contestrun {

// A contest as the running-contest list leaves its record.
struct Contest {
    std::string id = "101";
    GemCoinAmount fee{0, 150};
    GemCoinAmount prize{5, 500};
    std::vector<std::string> kinds{"dress", "top", "pant", "shoes"};
    int contestEnd = 86'400;
    int votingEnd = 172'800;
    bool fashionWeek = false;
    bool started = false;
    std::string theme = "Garden Party";
};

// The run's options: on the home screen, in the given profile.
inline testgame::Options onHome(const std::string& lang = "en",
                                platform::DeviceKind device = platform::DeviceKind::Tablet) {
    testgame::Options o;
    o.lang = lang;
    o.device = device;
    o.home = true;
    return o;
}

class ContestRun : public testgame::TestGame {
  public:
    explicit ContestRun(testgame::Options o = onHome()) : TestGame(std::move(o)) {
        GameObj::GameMode = "Challenge";
    }

    // The record of c, listed in runningContestIDs (and SpclRunningContestIDs in fashion week).
    ContestRecord& add(const Contest& c) {
        ContestRecord r;
        r.theme = c.theme;
        r.themeBG = "bg/" + c.id + ".png";
        r.cost = c.fee;
        r.beachwear = "no";
        r.contestEnd = c.contestEnd;
        r.votingEnd = c.votingEnd;
        r.challengeStarted = c.started;
        r.allItem = c.kinds;
        r.origItem = c.kinds;
        r.orderLength = int32_t(c.kinds.size());
        for (const char* kind : {"dress", "top", "pant", "skirt", "short", "scarf", "jacket", "beachwear",
                                 "sarong", "shoes", "bag"})
            r.outfits[kind] = ContestOutfit{};
        r.prizes["prize1"] = c.prize;
        r.specialEvent = c.fashionWeek ? "yes" : "no";
        r.eventType = "";
        GameObj::runningContest[c.id] = r;
        GameObj::runningContestIDs.push_back(c.id);
        if (c.fashionWeek) GameObj::SpclRunningContestIDs.push_back(c.id);
        GameObj::totalNoTheme = int32_t(GameObj::runningContestIDs.size());
        return GameObj::runningContest[c.id];
    }
    ContestRecord& record(const std::string& id) { return GameObj::runningContest[id]; }

    // A screen or popup opened as its sender opens it.
    void navigate(const std::string& id, const std::string& previous) { openScreen(id, previous); }
    void popup(const std::string& id, const std::string& label = "") { openPopup(id, label); }

    // A node by driver path ("addVotePopup/txt"), or null.
    platform::DisplayObjectPtr at(const std::string& path) {
        const size_t slash = path.find('/');
        ScreenPtr s = game().findLive(path.substr(0, slash));
        if (!s) return nullptr;
        return slash == std::string::npos ? s : s->getDescendant(path.substr(slash + 1));
    }
    std::shared_ptr<platform::MovieClip> clip(const std::string& path) {
        return std::dynamic_pointer_cast<platform::MovieClip>(at(path));
    }
    std::string text(const std::string& path) {
        auto t = std::dynamic_pointer_cast<platform::TextField>(at(path));
        return t ? t->text() : "<none>";
    }
    bool shown(const std::string& path) {
        auto n = at(path);
        return n && n->visible();
    }
    // The saved text of a store ("Modivane", "MDV_coin"): what the working database holds of it, in
    // the store file form.
    std::string storeText(const std::string& store) const {
        auto values = DocumentClass::sqlConn ? DocumentClass::sqlConn->readStore(store) : std::nullopt;
        if (!values) return {};
        auto text = platform::encodeStore(*values);
        return text ? *text : std::string();
    }
    std::string popupNow() const { return DocumentClass::CurrentPopup; }
    bool dialogOpen() { return game().votePopUp != nullptr; }
    // The recorded calls of the shell's services that start with prefix.
    size_t calls(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& c : services.log.calls())
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

inline std::string other(int record, const std::string& letter) {
    return DocumentClass::TipText.other(record, letter);
}

}  // namespace contestrun
