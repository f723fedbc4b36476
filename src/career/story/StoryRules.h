#pragma once
// The rules of the story ("storyScreen") beside its view StoryScreen, and the placing of the Next button
// that the tutorial shares: which texts each of the four pages shows, where a page's Next leads and
// which analytics event it sends.
#include <string>
#include <utility>
#include <vector>

class TextTable;

namespace story {

inline constexpr int kPages = 4;

// The texts of page 1 to 4, as (child name, text); the Next and Tour captions by their paths.
std::vector<std::pair<std::string, std::string>> pageTexts(const TextTable& table, int page);

// "Story Brief - 1" to "Story Brief - 4".
std::string briefEvent(int page);

// The screen Next on the last page and Tour open, and the screen to go back to from there.
inline constexpr const char* kNextScreen = "levelSelect";
inline constexpr const char* kNextPreviousScreen = "challengeScreen";

// Next's place: its bottom 80 units above the visible bottom edge on phones, 10 units on tablets, where it
// is also scaled to 0.8. Gives (y, scale) for a button of that height at scale 1.
struct Placement {
    double y;
    double scale;
};
Placement nextPlacement(double bottomY, double height, bool isPhone);

}  // namespace story
