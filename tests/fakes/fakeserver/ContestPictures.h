#pragma once
// The pictures the fake contest server hands out, drawn on the fly with Cairo: small PNGs that
// say what they stand for, so a screenshot shows which contest or entry a picture came from.
// Called by ContestState for every picture address that has no uploaded bytes behind it, and by
// the canned routes for their "picture" replies.
#include <cstdint>
#include <string>

namespace fakes {

// A contest's theme background: 768 x 1024, its theme in large letters on a colour of its own.
std::string themeBackground(const std::string& contestId, const std::string& theme, bool fashionWeek);
// A contest's promo band: 768 x 120.
std::string promoBand(const std::string& contestId, const std::string& theme);
// Another player's entry: a dressed figure on a transparent 360 x 540 picture, with the player's
// name and the theme.
std::string entryPicture(int64_t entryId, const std::string& player, const std::string& theme);
// A player's icon: 150 x 150 with the initials.
std::string playerIcon(const std::string& playerId, const std::string& name);
// A picture of width x height (each 1 to 2048) saying text, on a colour of its own: the canned
// routes' pictures, such as the content server's promotion pictures.
std::string labelPicture(int width, int height, const std::string& text);

}  // namespace fakes
