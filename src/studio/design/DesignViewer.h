#pragma once
// The headless design viewer: `modivane --show-symbol myDress --frame KIND [--design FILE]` puts a
// design object of one garment kind on the stage, with a cut and layers placed from a small
// fixture, so that a screenshot shows the garment art with its tint, pattern, print, texture and
// accessories while the decorating screen is not there to make one. Called by src/app/main.cpp.
//
// Fixture (JSON; every key optional; without a file a built-in one is used):
//   {"cut": 3, "color": "#3fa7d6", "patternColor": "#ffffff",
//    "pattern": {"id": 5, "scale": 0.6, "rotation": 0, "dx": 0, "dy": 0}, "print": {...},
//    "texture": {...}, "accessories": [{"id": 3, "scale": 0.4, "rotation": 20, "dx": 40, "dy": -60}]}
// Each layer is placed as the decorating screen would (centred, at its palette's scale) and then
// turned, scaled and moved with the design's own tool; the last one placed stays selected.
#include <string>

#include "platform/core/Result.h"
#include "platform/display/Stage.h"

// frame: the kind's state number 1 to 11 or its kind word; appDir: the application folder, beside
// which the catalogue pictures are.
platform::Status showDesign(platform::Stage& stage, const std::string& frame, const std::string& designFile,
                            const std::string& appDir);
