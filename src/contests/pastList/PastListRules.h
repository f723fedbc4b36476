#pragma once
// PastListRules: what a row of the past-contest list (PastThemeScreen) shows for the player's rank
// in the contest, and which contests get their promo band. Plain functions over the entries of
// GameObj::pastContestArray; the list draws what they answer.
#include <cstdint>
#include <optional>
#include <string>

#include "state/GameRecords.h"

namespace pastlist {

// The row's look for a rank.
struct RankLook {
    std::string rankText;                 // txtRank: "-" for no rank, "" where a medal stands for it
    int bandFrame = 4;                    // votePatch: 1, 2, 3 the medals, 4 plain
    bool bandShown = false;               // votePatch shows whatever the stripe says
    std::optional<uint32_t> themeColour;  // the theme recoloured (0xRRGGBB), or as the server sent it
};
// Rank 0 (a missing rank or "0" reads as 0) shows "-"; 1 to 3 a medal with the theme white, pink,
// white; any other rank its number on the striped band.
RankLook rankLook(int32_t rank);

// votePatch on the row at index i: the stripe shows it on even rows; a medal or a promo band shows it
// on any row.
bool bandVisible(size_t index, const RankLook& look, bool promoBand);

// A fashion-week contest with a promo address gets its band.
bool hasPromoBand(const PastContestEntry& entry);

inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kPink = 0xFD007E;

}  // namespace pastlist
