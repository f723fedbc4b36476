#pragma once
// The rules of the game intro page ("gamePlayIntroScreen") as plain functions, beside its view
// GamePlayIntroScreen: which texts of the language table it shows, and the one-time mark.
#include <string>

class TextTable;

namespace gameintro {

struct Texts {
    std::string gameIntro1;  // otherData 0 B
    std::string gameIntro2;  // otherData 0 C
    std::string next;        // otherData 35 G, the Next caption
};
Texts texts(const TextTable& table);

// The page counts as shown the moment it opens, whether or not Next is tapped: sets
// GameObj::isGamePlayIntroShown (the caller saves the game at once).
void markShown();

// Next opens the mode hub, with the home screen as the screen to go back to.
inline constexpr const char* kNextScreen = "challengeScreen";
inline constexpr const char* kNextPreviousScreen = "introScreen";

}  // namespace gameintro
