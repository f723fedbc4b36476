/*
 * Wraps shared pixels in named Bitmap nodes for a caller to add to its screen; scaling is either a
 * property of the node or drawn once into new pixels.
 */
#include "contests/PictureNodes.h"

#include <algorithm>

#include "platform/render/BitmapOps.h"

using namespace platform;

namespace contests {

std::shared_ptr<Bitmap> pictureNode(const SharedPixels& pixels, const std::string& name) {
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(pixels), true);
    picture->setName(name);
    return picture;
}

std::shared_ptr<Bitmap> fittedPicture(const SharedPixels& pixels, const std::string& name, const Rect& box) {
    auto picture = pictureNode(pixels, name);
    // A side of 0 counts as 1, so the divisions below stay defined.
    const double w = std::max(1, pixels->width), h = std::max(1, pixels->height);
    // The smaller ratio decides, so neither side overflows: 200 x 400 pixels in a 100 x 100 box
    // give min(0.5, 0.25) = 0.25, a 50 x 100 picture with 25 free left and right.
    const double scale = std::min(box.width / w, box.height / h);
    picture->setScaleX(scale);
    picture->setScaleY(scale);
    picture->setPosition(box.x + (box.width - w * scale) / 2, box.y + (box.height - h * scale) / 2);
    return picture;
}

std::shared_ptr<Bitmap> scaledPicture(const SharedPixels& pixels, const std::string& name, double width,
                                      double height) {
    auto scaled = std::make_shared<BitmapData>(int(width), int(height), true);
    const Bitmap original(std::make_shared<BitmapData>(pixels), true);
    draw(*scaled, original,
         Matrix{width / std::max(1, pixels->width), 0, 0, height / std::max(1, pixels->height), 0, 0});
    auto picture = std::make_shared<Bitmap>(scaled, true);
    picture->setName(name);
    return picture;
}

}  // namespace contests
