// Drawing into bitmaps, colour matrices and the bounds of drawn pixels.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/BitmapOps.h"

namespace platform {
namespace {

// The rectangle starts at the sprite's own origin, so where it lands depends on the sprite's
// position or on the matrix passed to draw().
std::shared_ptr<Sprite> box(double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

TEST(OpaqueBounds, CoversEveryPixelWithAnyAlpha) {
    BitmapData bd(10, 8);
    EXPECT_TRUE(opaqueBounds(bd).isEmpty());
    bd.setPixel32(2, 3, 0x01000000);  // barely there still counts
    EXPECT_EQ(opaqueBounds(bd), (Rect{2, 3, 1, 1}));
    bd.setPixel32(6, 5, 0xffffffff);
    // Both corner pixels are included: x runs from 2 to 6 and y from 3 to 5, which makes 5 by 3.
    EXPECT_EQ(opaqueBounds(bd), (Rect{2, 3, 5, 3}));
    bd.setPixel32(9, 0, 0xff000000);
    // The new pixel widens the box to the right and upwards only: x 2 to 9 is 8 columns, y 0 to 5
    // is 6 rows.
    EXPECT_EQ(opaqueBounds(bd), (Rect{2, 0, 8, 6}));
    EXPECT_TRUE(opaqueBounds(BitmapData(0, 0)).isEmpty());
    // A bitmap made without transparency has full alpha everywhere, so its bounds are the whole
    // bitmap although nothing was drawn.
    EXPECT_EQ(opaqueBounds(BitmapData(4, 4, false)), (Rect{0, 0, 4, 4}));
}

TEST(DrawIntoBitmap, UsesTheMatrixNotTheSourcesOwnTransform) {
    auto src = box(10, 10, 0xff0000);
    src->setPosition(100, 100);  // ignored
    src->setRotation(30);        // ignored
    src->setAlpha(0.2);          // ignored
    BitmapData bd(40, 40);
    // The last two numbers are the translation, so the 10 by 10 box lands at (5, 7). With the
    // sprite's own position it would have started beyond the 40 by 40 target.
    draw(bd, *src, Matrix{1, 0, 0, 1, 5, 7});
    EXPECT_EQ(opaqueBounds(bd), (Rect{5, 7, 10, 10}));
    EXPECT_EQ(bd.getPixel32(10, 10), 0xffff0000u);
    EXPECT_EQ(bd.getPixel32(2, 2), 0u);

    BitmapData scaled(40, 40);
    // Scaling by 2 across and 3 down turns the 10 by 10 box into 20 by 30.
    draw(scaled, *src, Matrix{2, 0, 0, 3, 0, 0});
    EXPECT_EQ(opaqueBounds(scaled), (Rect{0, 0, 20, 30}));
}

TEST(DrawIntoBitmap, AppliesTheColourTransform) {
    auto src = box(10, 10, 0xffffff);
    BitmapData bd(10, 10);
    // At its default strength the tint replaces the colour completely, so white comes out as pure
    // blue with its alpha unchanged.
    ColorTransform tint = ColorTransform::tint(0x0000ff);
    draw(bd, *src, {}, &tint);
    EXPECT_EQ(bd.getPixel32(5, 5), 0xff0000ffu);

    // Offsets that make anything drawn at all fully opaque red, even a nearly invisible body:
    // the way a picture's drawn area is found before it is cropped.
    auto body = std::make_shared<Sprite>();
    auto faint = box(20, 30, 0x336699, 0.01);
    faint->setPosition(3, 4);
    body->addChild(faint);
    // Each offset is added and the sum is held within 0 to 255. For 0x336699, red 51 + 255 becomes
    // 255, while green 102 - 255 and blue 153 - 255 become 0. Alpha of about 3 rises to 255, but
    // pixels that nothing touched must stay at zero.
    ColorTransform solid;
    solid.redOffset = 255;
    solid.greenOffset = -255;
    solid.blueOffset = -255;
    solid.alphaOffset = 255;
    // A faint group too: two overlapping parts under a container at alpha 0.01.
    auto faintGroup = std::make_shared<Sprite>();
    // The parts cover x 0 to 5 and 3 to 8, so they overlap in the middle. Placed at (30, 30), the
    // group fills x 30 to 38 and y 30 to 35.
    auto left = box(6, 6, 0x336699), right = box(6, 6, 0x336699);
    right->setX(3);
    faintGroup->addChild(left);
    faintGroup->addChild(right);
    faintGroup->setPosition(30, 30);
    faintGroup->setAlpha(0.01);
    body->addChild(faintGroup);
    BitmapData probe(40, 40);
    draw(probe, *body, {}, &solid);
    EXPECT_EQ(probe.getPixel32(10, 10), 0xffff0000u);
    EXPECT_EQ(probe.getPixel32(34, 33), 0xffff0000u);
    EXPECT_EQ(probe.getPixel32(38, 37), 0u) << "the group's empty margin stays empty";
    // The faint box starts at (3, 4) and the group ends at (39, 36), which gives 36 by 32.
    EXPECT_EQ(opaqueBounds(probe), (Rect{3, 4, 36, 32}));
}

TEST(DrawIntoBitmap, KeepsAFilledBackgroundAndComposites) {
    // This target has no transparency and starts out green, so drawing must blend over the fill
    // and leave alpha at 0xff.
    BitmapData bd(10, 10, false, 0x00ff00);
    auto half = box(5, 10, 0xff0000, 0.5);
    draw(bd, *half);
    EXPECT_EQ(bd.getPixel32(8, 5), 0xff00ff00u);
    uint32_t mixed = bd.getPixel32(2, 5);
    EXPECT_EQ(mixed >> 24, 0xffu);
    // Half of the red covers half of the green, so both channels end near 127; the margin of 2
    // leaves room for rounding.
    EXPECT_NEAR(int((mixed >> 16) & 0xff), 128, 2);
    EXPECT_NEAR(int((mixed >> 8) & 0xff), 127, 2);
}

TEST(DrawIntoBitmap, BitmapsInsideTheSourceAndSmoothing) {
    auto pic = std::make_shared<BitmapData>(2, 1);
    pic->setPixel32(0, 0, 0xffff0000);
    pic->setPixel32(1, 0, 0xff0000ff);
    auto holder = std::make_shared<Sprite>();
    auto b = std::make_shared<Bitmap>(pic, false);
    // The two source pixels become two blocks 10 columns wide. Column 9 is the last red one, right
    // beside the blue block, so it shows whether neighbours were blended.
    b->setScale(10);
    holder->addChild(b);
    BitmapData sharp(20, 10), smooth(20, 10);
    draw(sharp, *holder, {}, nullptr, false);
    draw(smooth, *holder, {}, nullptr, true);
    EXPECT_EQ(sharp.getPixel32(9, 5), 0xffff0000u);
    EXPECT_NE(smooth.getPixel32(9, 5), 0xffff0000u);
    // Drawing changed the target's pixels and version; the source picture is untouched.
    EXPECT_GT(sharp.version(), 0u);
    EXPECT_EQ(pic->getPixel32(0, 0), 0xffff0000u);
}

TEST(DrawIntoBitmap, TheSourcesMaskApplies) {
    auto src = box(20, 20, 0x000000);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 10, 20);
    // The mask is a child of the very node it clips, so it has to be found through the source's
    // own tree. Its black fill must only clip, leaving the left half of the 20 by 20 box.
    src->addChild(mask);
    src->setMask(mask);
    BitmapData bd(20, 20);
    draw(bd, *src);
    EXPECT_EQ(opaqueBounds(bd), (Rect{0, 0, 10, 20}));
}

TEST(ColorMatrixTest, IdentityAndComposition) {
    EXPECT_TRUE(ColorMatrix{}.isIdentity());
    EXPECT_TRUE(ColorMatrix::adjust(0, 0, 0, 0).isIdentity());
    // One argument at a time differs from zero, so an adjustment that was ignored would show up as
    // an identity.
    for (auto m : {ColorMatrix::adjust(10, 0, 0, 0), ColorMatrix::adjust(0, 10, 0, 0),
                   ColorMatrix::adjust(0, 0, 10, 0), ColorMatrix::adjust(0, 0, 0, 10)})
        EXPECT_FALSE(m.isIdentity());

    // then(): the left matrix runs first, so one combined pass matches two passes in order.
    BitmapData a(1, 1), b(1, 1);
    a.setPixel32(0, 0, 0xffc86432);
    b.setPixel32(0, 0, 0xffc86432);
    // Brightness 50 lifts 200, 100 and 50 to 250, 150 and 100. No channel passes 255, so the
    // separate passes lose nothing to clamping in between and can equal the combined one.
    applyColorMatrix(a, ColorMatrix::adjust(50, 0, 0, 0).then(ColorMatrix::adjust(0, 0, -100, 0)));
    applyColorMatrix(b, ColorMatrix::adjust(50, 0, 0, 0));
    applyColorMatrix(b, ColorMatrix::adjust(0, 0, -100, 0));
    EXPECT_EQ(a.getPixel32(0, 0), b.getPixel32(0, 0));
}

TEST(ColorMatrixTest, SaturationMinus100IsGreyscale) {
    BitmapData bd(3, 1);
    bd.setPixel32(0, 0, 0xffc86432);  // (200, 100, 50)
    bd.setPixel32(1, 0, 0x80ff0000);  // half-transparent red
    bd.setPixel32(2, 0, 0xffffffff);
    uint64_t before = bd.version();
    // For the first pixel the weights give 42.6 + 71.5 + 3.6 = 117.7, which rounds to 118, or
    // 0x76, in all three channels.
    applyColorMatrix(bd, ColorMatrix::adjust(0, 0, -100, 0));
    EXPECT_GT(bd.version(), before);
    // 0.213 R + 0.715 G + 0.072 B
    EXPECT_EQ(bd.getPixel32(0, 0), 0xff767676u);
    uint32_t red = bd.getPixel32(1, 0);
    EXPECT_EQ(red >> 24, 0x80u);
    // Full red alone weighs 0.213 * 255 = 54.3. A difference of one is allowed because the pixel
    // is half transparent.
    EXPECT_NEAR(int(red & 0xff), 54, 1);
    EXPECT_EQ((red >> 16) & 0xff, red & 0xff);
    EXPECT_EQ(bd.getPixel32(2, 0), 0xffffffffu);

    // The identity leaves pixels alone.
    BitmapData same(1, 1);
    same.setPixel32(0, 0, 0x80102030);
    // The value is read back before the filter runs, so any rounding from storing a
    // half-transparent colour is not blamed on the identity.
    uint32_t was = same.getPixel32(0, 0);
    applyColorMatrix(same, ColorMatrix{});
    EXPECT_EQ(same.getPixel32(0, 0), was);
}

TEST(ColorMatrixTest, BrightnessContrastAndHueMoveColoursTheExpectedWay) {
    auto run = [](uint32_t argb, const ColorMatrix& m) {
        BitmapData bd(1, 1);
        bd.setPixel32(0, 0, argb);
        applyColorMatrix(bd, m);
        return bd.getPixel32(0, 0);
    };
    // Brightness is a plain addition: 0x40 is 64, and 64 + 40 = 104, or 0x68.
    EXPECT_EQ(run(0xff404040, ColorMatrix::adjust(40, 0, 0, 0)), 0xff686868u);
    EXPECT_EQ(run(0xff404040, ColorMatrix::adjust(0, -100, 0, 0)), 0xff808080u);  // flat mid grey
    // More contrast pushes values away from mid grey, so 0x40, which lies below it, gets darker.
    uint32_t harder = run(0xff404040, ColorMatrix::adjust(0, 50, 0, 0));
    EXPECT_LT(harder & 0xff, 0x40u);
    // Hue 180 turns red towards cyan; grey has no hue.
    uint32_t turned = run(0xffff0000, ColorMatrix::adjust(0, 0, 0, 180));
    EXPECT_LT((turned >> 16) & 0xff, turned & 0xff);
    EXPECT_EQ(run(0xff808080, ColorMatrix::adjust(0, 0, 0, 90)), 0xff808080u);
}

TEST(EncodeBitmap, PngKeepsPixelsAndJpegDecodes) {
    BitmapData bd(6, 4);
    // The half-transparent pixel checks that alpha survives the PNG round trip as well as colour.
    bd.setPixel32(1, 1, 0x80ff0000);
    bd.setPixel32(4, 2, 0xff00ff00);
    auto png = encodePng(bd);
    ASSERT_TRUE(png.ok()) << png.error();
    auto back = decodeImage(*png);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->pixels, bd.pixels().pixels);
    // JPEG is lossy and has no alpha, so its pixels are not compared; only the detected format is.
    auto jpeg = encodeJpeg(bd, 80);
    ASSERT_TRUE(jpeg.ok()) << jpeg.error();
    EXPECT_EQ(detectImageFormat(*jpeg), ImageFormat::Jpeg);
}

}  // namespace
}  // namespace platform
