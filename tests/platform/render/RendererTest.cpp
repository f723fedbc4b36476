// The stage renderer, checked by the colours of pixels at chosen points of drawn scenes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fakes/TestFiles.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/RenderCache.h"
#include "platform/render/Renderer.h"
#include "platform/text/PangoTextEngine.h"

namespace platform {
namespace {

// Undoes the alpha premultiplication, then drops the alpha byte, so a probe compares plain
// 0xRRGGBB values. The tests expect 0xffffff wherever nothing was drawn.
uint32_t rgbAt(const PixelBuffer& p, int x, int y) {
    return unpremultiply(p.at(x, y)) & 0xffffff;
}

::testing::AssertionResult colourNear(uint32_t actual, uint32_t expected, int tol) {
    // Compares red, green and blue one at a time, so a large error in one channel cannot be
    // averaged away by the other two. With tol 2, 0x80 against 0x82 passes and 0x80 against 0x83
    // fails. Bits above the low 24 are ignored.
    for (int shift : {16, 8, 0}) {
        int a = int((actual >> shift) & 0xff), e = int((expected >> shift) & 0xff);
        if (std::abs(a - e) > tol) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "got %06x, want %06x", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

// Makes a filled Shape with its geometry in local coordinates and its position left alone, so on
// an unmoved parent x and y are also stage coordinates. The alpha here belongs to the fill, not to
// the node; the mask test relies on that difference.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Same picture as rect(), but as a Sprite, for tests that add children to the node or expect
// hitTest() to return it.
std::shared_ptr<Sprite> spriteRect(double x, double y, double w, double h, uint32_t color) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Colours are 0xAARRGGBB here, unlike the 0xRRGGBB taken by rect(), so callers must give the alpha
// byte too.
BitmapDataPtr twoPixels(uint32_t left, uint32_t right) {
    auto bd = std::make_shared<BitmapData>(2, 1);
    bd->setPixel32(0, 0, left);
    bd->setPixel32(1, 0, right);
    return bd;
}

// Bounds of the pixels that differ from white inside a region.
Rect inkIn(const PixelBuffer& p, int x0, int y0, int x1, int y1) {
    // The region is half-open: x1 and y1 are not scanned. Starting the minima at the far edge and
    // the maxima at -1 lets the first inked pixel set all four. The comparison with white is
    // exact, so even a faint antialiased edge counts as ink.
    int l = x1, t = y1, r = -1, b = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (rgbAt(p, x, y) != 0xffffff)
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    // The right edge is still -1 when no pixel differed from white, and callers detect this
    // through isEmpty().
    if (r < 0) return {};
    // The maxima are the last inked pixels, so the 1 makes right() and bottom() exclusive. Ink in
    // columns 5 to 7 gives x 5, width 3 and right() 8.
    return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

// Gives each test a fresh stage and the Pango text engine. Tests build a scene on the stage, call
// frame() to draw it once, and probe the returned buffer; tests about redrawing or caches create
// their own Renderer instead. At scale 1 with the default visible area, pixel coordinates equal
// stage coordinates.
class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override { installPangoTextEngine(); }
    // A failed render is recorded as a test failure and yields an empty buffer. It uses EXPECT
    // rather than ASSERT because a fatal assertion cannot be used in a function that returns a
    // value. Tests that check sizes first stop there instead of probing that empty buffer.
    PixelBuffer frame(double scale = 1) {
        auto r = renderToPixels(*stage, scale);
        EXPECT_TRUE(r.ok()) << r.error();
        return r.ok() ? *r : PixelBuffer();
    }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

// Puts many independent features into one scene, spaced apart so that each probe point depends on
// a single item, then checks them all against one drawn frame.
TEST_F(RendererTest, SceneProbes) {
    // Fill, outline.
    stage->addChild(rect(20, 20, 100, 60, 0xff0000));
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(6, 0x0000ff);
    // A stroke 6 wide centred on y 120 covers 117 to 123, so the probe at 120 hits it and the one
    // at 128 misses.
    line->graphics().drawPolyline({{20, 120}, {200, 120}});
    stage->addChild(line);
    // Tint and colour transform offsets.
    auto tinted = spriteRect(220, 20, 80, 60, 0xffffff);
    // A full tint replaces the fill colour: the white rectangle has to come out pure green.
    tinted->setColorTransform(ColorTransform::tint(0x00ff00));
    stage->addChild(tinted);
    auto offset = rect(320, 20, 80, 60, 0x000000);
    ColorTransform ct;
    // Offsets are added to the channels after any scaling, so black becomes red 0, green 128, blue
    // 255, which is the expected 0x0080ff.
    ct.greenOffset = 128;
    ct.blueOffset = 255;
    offset->setColorTransform(ct);
    stage->addChild(offset);
    // A tint on a container reaches its children.
    auto tintParent = std::make_shared<Sprite>();
    // The child is black, so yellow at the probe can come only from the parent's tint.
    tintParent->addChild(rect(420, 20, 60, 60, 0x000000));
    tintParent->setColorTransform(ColorTransform::tint(0xffff00));
    stage->addChild(tintParent);
    // Rotated about its own origin: a 20 x 80 upright bar centred on (500, 200).
    auto bar = rect(-40, -10, 80, 20, 0x008000);
    bar->setPosition(500, 200);
    // Unrotated, the bar would cover x 460 to 540 and y 190 to 210. After the turn it covers x 490
    // to 510 and y 160 to 240, so (500, 165) must be filled and (530, 200) empty.
    bar->setRotation(90);
    stage->addChild(bar);
    // Mirrored: local red 0..40 and blue 40..80 land at 610..650 and 570..610.
    auto mirrored = std::make_shared<Sprite>();
    mirrored->graphics().beginFill(0xff0000);
    mirrored->graphics().drawRect(0, 0, 40, 40);
    // A second beginFill changes the colour for the shapes that follow and leaves the red square
    // already drawn untouched.
    mirrored->graphics().beginFill(0x0000ff);
    mirrored->graphics().drawRect(40, 0, 40, 40);
    mirrored->setPosition(650, 100);
    // With a scale of -1 a local x lands at 650 - x, so the node extends to the left of its
    // position and (660, 120) stays white.
    mirrored->setScaleX(-1);
    stage->addChild(mirrored);
    // Nested: (0,0)-(20,20) in the inner space is (120,420)-(140,440) on the stage.
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(100, 400);
    outer->setScale(2);
    auto inner = spriteRect(0, 0, 20, 20, 0x800080);
    inner->setPosition(10, 10);
    // The scales multiply to 1, so the square keeps its 20 units, while its offset of 10 is
    // doubled by the outer node: 100 + 2 * 10 = 120. Applying the transforms in the wrong order
    // would move it.
    inner->setScale(0.5);
    outer->addChild(inner);
    stage->addChild(outer);
    // A colour-matrix filter: red through saturation -100 is grey.
    auto filtered = std::make_shared<Sprite>();
    filtered->addChild(rect(600, 400, 60, 60, 0xff0000));
    // The grey must keep red's luminance rather than a plain average of the channels: 0x36 is 54,
    // about 0.21 of 255, where an average would give 85.
    filtered->setColorMatrix(ColorMatrix::adjust(0, 0, -100, 0));
    stage->addChild(filtered);
    // Invisible nodes and zero alpha draw nothing.
    auto hidden = rect(20, 500, 40, 40, 0x000000);
    hidden->setVisible(false);
    stage->addChild(hidden);
    auto clear = rect(80, 500, 40, 40, 0x000000);
    clear->setAlpha(0);
    stage->addChild(clear);

    // The other shapes, and fill and line alpha.
    auto shapes = std::make_shared<Shape>();
    Graphics& g = shapes->graphics();
    g.beginFill(0x00c0c0);
    g.drawRoundRect(20, 600, 100, 60, 40);
    g.drawEllipse(140, 600, 100, 40);
    // The slanted side runs along x + y = 940. The probe (280, 620) sums to 900 and is inside;
    // (330, 670) sums to 1000 and is outside, though still within the polygon's bounding box.
    g.drawPolygon({{260, 600}, {340, 600}, {260, 680}});
    // Half-transparent blue over white leaves red and green at about 128, hence 0x8080ff.
    g.beginFill(0x0000ff, 0.5);
    g.drawRect(360, 600, 40, 40);
    // Ending the fill before the polylines leaves them as strokes alone. The line style is also
    // set after the filled shapes, so those get no outline.
    g.endFill();
    g.lineStyle(8, 0xff0000, 0.5);
    g.drawPolyline({{420, 620}, {500, 620}});
    g.lineStyle(0, 0x000000);
    // Thickness 0 still draws a thin line. At y 650.5 it runs through the centre of pixel row 650,
    // so that row comes out fully black instead of the ink being split between two rows.
    g.drawPolyline({{420, 650.5}, {500, 650.5}});
    stage->addChild(shapes);

    PixelBuffer p = frame();
    struct Probe {
        const char* what;
        int x, y;
        uint32_t rgb;
    } probes[] = {
        {"round rect, centre", 70, 630, 0x00c0c0},
        {"round rect, cut corner", 22, 602, 0xffffff},
        {"round rect, straight edge", 70, 601, 0x00c0c0},
        {"ellipse, centre", 190, 620, 0x00c0c0},
        {"ellipse, outside its box corner", 143, 603, 0xffffff},
        {"ellipse, right end", 237, 620, 0x00c0c0},
        {"polygon, inside", 280, 620, 0x00c0c0},
        {"polygon, beyond the slanted side", 330, 670, 0xffffff},
        {"fill alpha", 380, 620, 0x8080ff},
        {"line alpha", 460, 620, 0xff8080},
        {"hairline", 460, 650, 0x000000},
        {"fill", 70, 50, 0xff0000},
        {"beside the fill", 130, 50, 0xffffff},
        {"line", 100, 120, 0x0000ff},
        {"beside the line", 100, 128, 0xffffff},
        {"tint", 260, 50, 0x00ff00},
        {"offsets", 360, 50, 0x0080ff},
        {"inherited tint", 450, 50, 0xffff00},
        {"rotated bar, top end", 500, 165, 0x008000},
        {"rotated bar, where the unrotated bar was", 530, 200, 0xffffff},
        {"mirror: red side", 630, 120, 0xff0000},
        {"mirror: blue side", 590, 120, 0x0000ff},
        {"mirror: nothing right of the origin", 660, 120, 0xffffff},
        {"nested", 130, 430, 0x800080},
        {"beside nested", 145, 430, 0xffffff},
        {"saturation -100", 630, 430, 0x363636},
        {"invisible", 40, 520, 0xffffff},
        {"alpha 0", 100, 520, 0xffffff},
    };
    // The tolerance of 2 allows for rounding in alpha and colour arithmetic. The label names the
    // failing feature, since all probes share this one assertion.
    for (const Probe& pr : probes) EXPECT_TRUE(colourNear(rgbAt(p, pr.x, pr.y), pr.rgb, 2)) << pr.what;
}

TEST_F(RendererTest, ContainerAlphaCompositesAsAGroup) {
    // Two overlapping opaque rectangles under a half-transparent container: the overlap looks
    // like one layer. Siblings that are each half transparent show the overlap darker.
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(20, 20, 100, 60, 0xff0000));
    group->addChild(rect(70, 20, 100, 60, 0xff0000));
    // The group has to be flattened before its alpha is applied. Fading each child separately
    // would darken x 70 to 120, where the two overlap.
    group->setAlpha(0.5);
    stage->addChild(group);
    auto a = rect(20, 120, 100, 60, 0xff0000);
    auto b = rect(70, 120, 100, 60, 0xff0000);
    a->setAlpha(0.5);
    b->setAlpha(0.5);
    stage->addChild(a);
    stage->addChild(b);
    PixelBuffer p = frame();
    EXPECT_TRUE(colourNear(rgbAt(p, 45, 50), 0xff8080, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 95, 50), 0xff8080, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 45, 150), 0xff8080, 2));
    // Two half-transparent layers halve green and blue twice, 255 to 128 to 64, giving 0x40.
    EXPECT_TRUE(colourNear(rgbAt(p, 95, 150), 0xff4040, 2));
}

TEST_F(RendererTest, MasksClipToTheMaskShape) {
    // A circle mask kept off the display list (a clip path), and a mask made of two children
    // of a sprite on the stage (a mask layer); the masks themselves are not drawn.
    auto content = rect(200, 200, 200, 100, 0x00ff00);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0x000000);
    circle->graphics().drawCircle(300, 250, 40);
    // The circle covers y 210 to 290, so (300, 205) lies inside the content but outside the mask.
    // The mask is black and the visible result green, which shows that the mask lends its shape
    // and not its colour.
    content->setMask(circle);
    stage->addChild(content);

    auto content2 = rect(200, 400, 200, 100, 0x0000ff);
    auto holes = std::make_shared<Sprite>();
    holes->addChild(rect(210, 410, 30, 30, 0xff0000));
    auto right = rect(0, 0, 30, 30, 0xff0000, 0);  // alpha 0 still masks
    right->setPosition(350, 410);
    holes->addChild(right);
    // The mask parts now cover y 415 to 445. The probe at y 412 would show blue if the shift were
    // ignored, because the unshifted parts begin at 410.
    holes->setY(5);
    stage->addChild(holes);
    content2->setMask(holes);
    stage->addChild(content2);

    PixelBuffer p = frame();
    EXPECT_TRUE(colourNear(rgbAt(p, 300, 250), 0x00ff00, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 210, 210), 0xffffff, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 300, 205), 0xffffff, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 225, 430), 0x0000ff, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 365, 430), 0x0000ff, 2));
    EXPECT_TRUE(colourNear(rgbAt(p, 300, 430), 0xffffff, 2)) << "between the mask's parts";
    EXPECT_TRUE(colourNear(rgbAt(p, 225, 412), 0xffffff, 2)) << "the mask's parent moves it down 5";
}

TEST_F(RendererTest, MasksSitWhereHitTestingFindsThem) {
    // A nested node masked by a shape in no tree (placed as if on the stage), and a node masked
    // by a sibling inside a moved and scaled container: what shows is what takes taps.
    auto holder = std::make_shared<Sprite>();
    holder->setX(300);
    auto content = spriteRect(0, 0, 100, 100, 0xff0000);
    holder->addChild(content);
    // This mask has no parent, so its coordinates count as stage coordinates and it shows x 320 to
    // 350. Read in the content's own space it would sit at 620 to 650, clear of the content, and
    // nothing would show.
    auto loose = rect(320, 0, 30, 100, 0);
    content->setMask(loose);
    stage->addChild(holder);

    auto box = std::make_shared<Sprite>();
    box->setPosition(100, 300);
    box->setScale(2);
    auto inner = spriteRect(0, 0, 50, 50, 0x0000ff);
    auto sibling = rect(10, 0, 10, 50, 0);
    box->addChild(inner);
    box->addChild(sibling);
    // The sibling shares the box's transform: its local x 10 to 20 lands at 100 + 2 * 10 = 120 to
    // 140. The probes at 115 and 145 are within the inner square but outside that strip.
    inner->setMask(sibling);
    stage->addChild(box);

    PixelBuffer p = frame();
    struct Probe {
        double x, y;
        uint32_t rgb;
        // The node expected to take the tap, or null where the mask hides the content. The raw
        // pointers stay valid because the local shared pointers outlive the loop.
        Sprite* hit;
    } probes[] = {
        {335, 50, 0xff0000, content.get()}, {310, 50, 0xffffff, nullptr},  {360, 50, 0xffffff, nullptr},
        {130, 350, 0x0000ff, inner.get()},  {115, 350, 0xffffff, nullptr}, {145, 350, 0xffffff, nullptr},
    };
    for (const Probe& pr : probes) {
        EXPECT_TRUE(colourNear(rgbAt(p, int(pr.x), int(pr.y)), pr.rgb, 2)) << pr.x << "," << pr.y;
        // Drawing and hit testing must place the mask alike; otherwise a user could tap something
        // hidden or miss something visible.
        EXPECT_EQ(stage->hitTest({pr.x, pr.y}).get(), pr.hit) << pr.x << "," << pr.y;
    }
}

TEST_F(RendererTest, BitmapSmoothingFlag) {
    // A 2 x 1 picture blown up 40 times: nearest keeps both halves pure, bilinear blends them.
    auto crisp = std::make_shared<Bitmap>(twoPixels(0xffff0000, 0xff0000ff), false);
    crisp->setPosition(300, 100);
    crisp->setScale(40);
    auto smooth = std::make_shared<Bitmap>(twoPixels(0xffff0000, 0xff0000ff), true);
    smooth->setPosition(400, 100);
    smooth->setScale(40);
    stage->addChild(crisp);
    stage->addChild(smooth);
    PixelBuffer p = frame();
    // The picture spans x 300 to 380 with the colour change at 340. Sampling 2 pixels to either
    // side with no tolerance rejects any blending at the seam.
    EXPECT_TRUE(colourNear(rgbAt(p, 338, 120), 0xff0000, 0));
    EXPECT_TRUE(colourNear(rgbAt(p, 342, 120), 0x0000ff, 0));
    uint32_t blended = rgbAt(p, 438, 120);
    // The seam of the smoothed copy is at 440, so 438 should hold a mix of red and blue. The
    // bounds are loose because the exact mix depends on the filter.
    EXPECT_LT((blended >> 16) & 0xff, 250u);
    EXPECT_GT(blended & 0xff, 5u);
}

TEST_F(RendererTest, BitmapTransformsAndTints) {
    // All four nodes share these pixels, so a tint or offset must neither alter the source nor
    // leak into the other copies.
    auto bd = std::make_shared<BitmapData>(20, 20, true, 0xff808080);
    auto plain = std::make_shared<Bitmap>(bd);
    plain->setPosition(10, 10);
    auto tinted = std::make_shared<Bitmap>(bd);
    tinted->setPosition(40, 10);
    tinted->setColorTransform(ColorTransform::tint(0xff0000));
    auto offset = std::make_shared<Bitmap>(bd);
    offset->setPosition(70, 10);
    ColorTransform ct;
    // Grey is 128 per channel, and 128 + 100 = 228 gives the expected blue of 0xe4.
    ct.blueOffset = 100;
    offset->setColorTransform(ct);
    auto faded = std::make_shared<Bitmap>(bd);
    faded->setPosition(100, 10);
    faded->setAlpha(0.5);
    for (auto& b : {plain, tinted, offset, faded}) stage->addChild(b);
    PixelBuffer p = frame();
    EXPECT_TRUE(colourNear(rgbAt(p, 20, 20), 0x808080, 1));
    EXPECT_TRUE(colourNear(rgbAt(p, 50, 20), 0xff0000, 1));
    EXPECT_TRUE(colourNear(rgbAt(p, 80, 20), 0x8080e4, 1));
    // Half of 128 plus half of 255 is 191.5, hence 0xbf in each channel.
    EXPECT_TRUE(colourNear(rgbAt(p, 110, 20), 0xbfbfbf, 2));
}

TEST_F(RendererTest, TextDrawnInsideItsBoxInItsColours) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 40;
    t->setFormat(f);
    // H has upright stems at both ends, so points just inside the left and right edges of the ink
    // fall on solid strokes of the first and last letters.
    t->setHtmlText("<font color=\"#ff0000\">HHH</font><font color=\"#0000ff\">HHH</font>");
    t->setAutoSize(AutoSize::Left);
    t->setPosition(300, 600);
    stage->addChild(t);
    PixelBuffer p = frame();
    Rect ink = inkIn(p, 250, 550, 768, 750);
    ASSERT_FALSE(ink.isEmpty());
    // The gutter puts the first stroke a little right of and below the field's origin.
    EXPECT_GE(ink.x, 302);
    EXPECT_LE(ink.x, 310);
    EXPECT_GE(ink.y, 602);
    EXPECT_LE(ink.y, 620);
    // The automatic size must enclose all the ink; a box measured smaller than the drawn text
    // would fail here.
    EXPECT_LE(ink.right(), 300 + t->boxWidth());
    EXPECT_LE(ink.bottom(), 600 + t->boxHeight());
    // Stems of the first and the last letter, halfway down.
    int midY = int(ink.y + ink.height / 2);
    // Both samples lie two columns inside the ink: right() is exclusive, so the last inked column
    // is right() - 1 and the sample is right() - 3. The wide tolerance used below allows for
    // antialiased stems.
    uint32_t first = rgbAt(p, int(ink.x) + 2, midY), last = rgbAt(p, int(ink.right()) - 3, midY);
    EXPECT_TRUE(colourNear(first, 0xff0000, 40));
    EXPECT_TRUE(colourNear(last, 0x0000ff, 40));
}

TEST_F(RendererTest, AccentsAreDrawn) {
    // An accent is ink above the capital.
    auto plain = std::make_shared<TextField>();
    auto accented = std::make_shared<TextField>();
    TextFormat f;
    f.size = 40;
    for (auto& t : {plain, accented}) {
        t->setFormat(f);
        t->setAutoSize(AutoSize::Left);
    }
    plain->setText("E");
    // The two bytes are the UTF-8 form of one character, written as escapes so the test does not
    // depend on the source file's encoding.
    accented->setText("\xc3\x89");  // É
    plain->setPosition(100, 100);
    accented->setPosition(300, 100);
    stage->addChild(plain);
    stage->addChild(accented);
    PixelBuffer p = frame();
    // The two regions do not overlap, so each rectangle measures a single field.
    Rect e = inkIn(p, 90, 90, 250, 200), eAcute = inkIn(p, 290, 90, 450, 200);
    ASSERT_FALSE(e.isEmpty());
    ASSERT_FALSE(eAcute.isEmpty());
    // Smaller y is higher. Both fields share a font and a y position, so the accent must raise the
    // top by more than 4 pixels while the letters still end on the same row.
    EXPECT_LT(eAcute.y, e.y - 4);
    EXPECT_EQ(eAcute.bottom(), e.bottom());
}

TEST_F(RendererTest, TextIsClippedToItsBox) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 30;
    t->setFormat(f);
    t->setText("WWWWWWWWWWWWWWWWWWWW");
    t->setWidth(100);
    t->setHeight(50);
    t->setPosition(100, 100);
    stage->addChild(t);
    PixelBuffer p = frame();
    // The scan reaches the right edge of the stage, well past the box, so that letters spilling
    // out would be seen. The box ends at 100 + 100 = 200.
    Rect ink = inkIn(p, 0, 0, 768, 300);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 200);
}

TEST_F(RendererTest, ScaleMapsLogicalUnitsToPixels) {
    stage->addChild(rect(100, 100, 50, 50, 0xff0000));
    PixelBuffer p = frame(2);
    ASSERT_EQ(p.width, 1536);
    ASSERT_EQ(p.height, 2048);
    // At scale 2 the square covers pixels 200 to 299 both ways. Probes 2 pixels inside and outside
    // the edge, with no tolerance, pin down its position.
    EXPECT_TRUE(colourNear(rgbAt(p, 202, 202), 0xff0000, 0));
    EXPECT_TRUE(colourNear(rgbAt(p, 298, 298), 0xff0000, 0));
    EXPECT_TRUE(colourNear(rgbAt(p, 302, 250), 0xffffff, 0));
    // An unusable scale must come back as an error. Zero leaves no pixels at all, and 100 would
    // need an image 76800 pixels wide.
    EXPECT_FALSE(renderToPixels(*stage, 0).ok());
    EXPECT_FALSE(renderToPixels(*stage, 100).ok());
}

// Checks the mapping from screen size to the part of the stage space shown. The width stays 768
// and the height follows the screen: 1080 x 1920 gives 768 * 1920 / 1080 = 1365.33, which is
// 341.33 more than 1024, split evenly into bands of 170.67. A wide screen would give less than
// 1024, so the height is held there.
TEST(StageVisibleArea, FollowsTheScreenShape) {
    struct Case {
        int w, h;
        Rect want;
    } cases[] = {
        {1536, 2048, {0, 0, 768, 1024}},                        // 3:4: the stage itself
        {1080, 1920, {0, -512.0 / 3, 768, 1024 + 1024.0 / 3}},  // a phone: bands above and below
        {2048, 1536, {0, 0, 768, 1024}},                        // wider than 3:4: no bands
        {0, 1920, {0, 0, 768, 1024}},                           // no screen size
    };
    for (const Case& c : cases) {
        Rect r = Stage::visibleAreaFor(c.w, c.h);
        EXPECT_DOUBLE_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(r.height, c.want.height) << c.w << "x" << c.h;
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.width, 768);
        // Equal bands mean the area ends as far below 1024 as it starts above 0.
        EXPECT_DOUBLE_EQ(r.bottom(), 1024 - r.y);  // centred on the stage
    }
}

TEST_F(RendererTest, APhoneShowsTheBandsAboveAndBelowTheStage) {
    // The area now starts at a negative y, so content placed above 0 or below 1024 becomes
    // visible.
    stage->setVisibleRect(Stage::visibleAreaFor(1080, 1920));
    stage->addChild(rect(100, -100, 50, 50, 0xff0000));
    stage->addChild(rect(100, 1100, 50, 50, 0x0000ff));
    stage->addChild(rect(300, 0, 50, 50, 0x00ff00));
    PixelBuffer p = frame(1);
    ASSERT_EQ(p.width, 768);
    ASSERT_EQ(p.height, 1365);
    // Stage y 0 falls on the whole pixel row 171 (170.67 rounded).
    EXPECT_TRUE(colourNear(rgbAt(p, 125, 171 - 75), 0xff0000, 0));
    EXPECT_TRUE(colourNear(rgbAt(p, 125, 171 + 1125), 0x0000ff, 0));
    EXPECT_TRUE(colourNear(rgbAt(p, 325, 171), 0x00ff00, 0));
    // With no tolerance, row 170 must be pure white and row 171 pure green. An origin left at
    // 170.67 would smear the edge over both rows.
    EXPECT_TRUE(colourNear(rgbAt(p, 325, 170), 0xffffff, 0));
    // At the device's own scale the picture is the device's screen.
    PixelBuffer device = frame(1080.0 / 768);
    EXPECT_EQ(device.width, 1080);
    EXPECT_EQ(device.height, 1920);
}

TEST_F(RendererTest, RedrawsOnlyAfterAChange) {
    auto shape = rect(10, 10, 20, 20, 0xff0000);
    stage->addChild(shape);
    Renderer r(*stage);
    // The first call has to draw although nothing changed since the renderer was made, because no
    // frame exists yet.
    EXPECT_TRUE(r.renderIfChanged());
    EXPECT_FALSE(r.renderIfChanged());
    EXPECT_FALSE(r.renderIfChanged());
    EXPECT_EQ(r.framesDrawn(), 1u);
    EXPECT_TRUE(colourNear(rgbAt(r.pixels(), 15, 15), 0xff0000, 0));

    shape->setX(100);
    EXPECT_TRUE(r.renderIfChanged());
    // The old position must return to white, so a redraw may not simply paint over the previous
    // frame.
    EXPECT_TRUE(colourNear(rgbAt(r.pixels(), 15, 15), 0xffffff, 0));
    EXPECT_TRUE(colourNear(rgbAt(r.pixels(), 115, 15), 0xff0000, 0));
    EXPECT_FALSE(r.renderIfChanged());

    ASSERT_TRUE(r.setScale(0.5).ok());
    // A new scale counts as a change even though the scene is the same; 768 * 0.5 = 384.
    EXPECT_TRUE(r.renderIfChanged());
    EXPECT_EQ(r.pixelWidth(), 384);
    EXPECT_FALSE(r.renderIfChanged());
    // A refused scale leaves the current one, and so the pixel size, in place.
    EXPECT_FALSE(r.setScale(-1).ok());
    EXPECT_EQ(r.pixelWidth(), 384);
}

TEST_F(RendererTest, PixelsWrittenAfterADrawShowNextFrame) {
    auto bd = std::make_shared<BitmapData>(10, 10, true, 0xffff0000);
    auto b = std::make_shared<Bitmap>(bd);
    stage->addChild(b);
    Renderer r(*stage);
    r.renderIfChanged();
    EXPECT_TRUE(colourNear(rgbAt(r.pixels(), 5, 5), 0xff0000, 0));
    // Changes the pixels without touching any display object, so the renderer must notice writes
    // to the bitmap data and refresh whatever it cached from them. The fill replaces the red
    // instead of blending with it: alpha 128 over white leaves 127 in red and green, hence
    // 0x7f7fff.
    bd->fillRect({0, 0, 10, 10}, 0x800000ff);  // half transparent now
    EXPECT_TRUE(r.renderIfChanged());
    EXPECT_TRUE(colourNear(rgbAt(r.pixels(), 5, 5), 0x7f7fff, 2));
}

TEST_F(RendererTest, CachesForgetDeadBitmapsAndFields) {
    RenderCache& cache = RenderCache::shared();
    PangoTextEngine& text = PangoTextEngine::shared();
    Renderer r(*stage);
    // The caches are shared by the whole process and may still hold entries from earlier tests.
    // Drawing an empty stage first clears the dead ones, so the counts taken next are a steady
    // baseline.
    r.render();
    size_t bitmaps = cache.bitmapEntries(), layouts = text.cachedLayouts();
    {
        auto bd = std::make_shared<BitmapData>(8, 8, true, 0xff00ff00);
        auto b = std::make_shared<Bitmap>(bd);
        // A colour transform makes the cache keep a transformed copy beside the plain bitmap
        // entry, which the two separate counts check.
        b->setColorTransform(ColorTransform::tint(0x123456, 0.5));
        stage->addChild(b);
        auto t = std::make_shared<TextField>();
        t->setText("cached");
        stage->addChild(t);
        r.render();
        EXPECT_EQ(cache.bitmapEntries(), bitmaps + 1);
        EXPECT_EQ(cache.transformedEntries(), 1u);
        EXPECT_EQ(text.cachedLayouts(), layouts + 1);
        // Drops the stage's references. The local ones go at the closing brace, and both must be
        // gone before the objects die and their entries can be discarded by the next render.
        stage->removeChildren();
    }
    r.render();
    EXPECT_EQ(cache.bitmapEntries(), bitmaps);
    EXPECT_EQ(cache.transformedEntries(), 0u);
    EXPECT_EQ(text.cachedLayouts(), layouts);
}

TEST_F(RendererTest, SavesPng) {
    stage->addChild(rect(0, 0, 10, 10, 0xff0000));
    PixelBuffer p = frame(0.25);
    fakes::TempDir temp{"render"};
    std::string path = temp / "render_shot.png";
    ASSERT_TRUE(savePng(p, path).ok());
    // Reads the file back through cairo itself, so the check does not rely on the project's own
    // decoder. Cairo reports a failed load through the surface's status rather than a null
    // pointer.
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    // At scale 0.25 the 768 x 1024 stage becomes 192 x 256.
    EXPECT_EQ(cairo_image_surface_get_width(back), 192);
    EXPECT_EQ(cairo_image_surface_get_height(back), 256);
    cairo_surface_destroy(back);
    // The writer makes missing folders, so only a folder that cannot exist fails: one whose
    // place a file holds.
    EXPECT_FALSE(savePng(p, path + "/x.png").ok());
}

}  // namespace
}  // namespace platform
