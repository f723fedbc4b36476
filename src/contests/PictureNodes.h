#pragma once
// Picture nodes of the contest screens over downloaded or cached pixels: a plain smoothed node, one
// fitted whole into a box (the entry pictures of the voting screen and the leaderboard), and one
// drawn once at a given size (the theme backgrounds behind screens that redraw over them, so the
// scaling is not paid again on every frame).
#include <memory>
#include <string>

#include "platform/core/Geom.h"
#include "platform/core/PixelBuffer.h"
#include "platform/display/Bitmap.h"

namespace contests {

std::shared_ptr<platform::Bitmap> pictureNode(const platform::SharedPixels& pixels, const std::string& name);
// Scaled to fit box whole, its shape kept, and centred in it.
std::shared_ptr<platform::Bitmap> fittedPicture(const platform::SharedPixels& pixels, const std::string& name,
                                                const platform::Rect& box);
// Stretched to width x height into pixels of its own, at the origin.
std::shared_ptr<platform::Bitmap> scaledPicture(const platform::SharedPixels& pixels, const std::string& name,
                                                double width, double height);

}  // namespace contests
