#pragma once
// The garment picture of the output screen: the dress form with the design on it, framed by kind
// (OutputRules' framePicture) and encoded as PNG. OutputScreen takes it once per opening; the
// output benchmark takes it on its own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/display/Container.h"

namespace career {

// The picture of the dress form with the design on it: the form's visible bounds (every pixel
// it draws at all, its all but invisible body included), framed by kind against the body's box,
// rendered with smoothing into a raster of the frame's size and encoded as PNG. body is the
// form's child main, whose opacity the caller has set to 0.01.
struct GarmentPicture {
    platform::Rect frame;
    std::vector<uint8_t> png;
};
GarmentPicture takeGarmentPicture(const platform::DisplayObjectContainer& mannequin,
                                  const platform::DisplayObject& body, const std::string& selectedDesign);

}  // namespace career
