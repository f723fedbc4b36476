#pragma once
// The rules of the tutorial ("addTutorialScreen") beside its view TutorialScreen: the pages (frames 5,
// 6, 7, 8 and 10 of its art; 9 is passed over), the texts of each, the analytics events of Next and
// Skip, and whether finishing hands over to the daily bonus.
#include <string>
#include <utility>
#include <vector>

class TextTable;

namespace tutorial {

inline constexpr int kFirstPage = 5;
inline constexpr int kLastPage = 10;

// The texts of a page, as (child path, text).
std::vector<std::pair<std::string, std::string>> pageTexts(const TextTable& table, int page);

// Next from `page`: the page shown afterwards (page 8 leads to 10) and the events sent on the way, in
// order. From the last page: no page, and the event of the finish.
struct Step {
    int page;  // 0: the tutorial finishes
    std::vector<std::string> events;
};
Step next(int page);

// The event of Skip on pages 5 to 8.
std::string skipEvent(int page);

// A finished (or skipped) first tutorial opens a due daily bonus: network up, the day's bonus not yet
// taken, the server's date check good, and a day other than 0.
bool dailyBonusDue(bool online, const std::vector<bool>& bonusReceived, int daysCount, bool notError);

// Phone places of Next on pages 6 to 10 (x, y, scale) and the moves of the page clips; tablets keep the
// places of the art.
struct PhonePlace {
    double x, y, scale;
};
PhonePlace phoneNext(int page);
// Skip on phones: at y 1000, kept within the visible bottom edge.
inline constexpr double kPhoneSkipY = 1000;
inline constexpr double kPhoneTut1Down = 60;
inline constexpr double kPhoneTut2Down = 80;

}  // namespace tutorial
