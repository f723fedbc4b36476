/*
 * Checks which node a stage point hits, by building small scenes and comparing the name of the
 * node returned by the stage's hitTest. The scenes vary stacking order, mouse flags, visibility,
 * transforms and masks, and many tests change one property and probe the same point again. The
 * shared helpers draw filled rectangles in local coordinates, so the expected hits follow from
 * each node's position and its parents' transforms.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

// The rectangle is drawn on the sprite's own graphics, so a hit on it names this sprite and not a
// child. The alpha belongs to the fill and is separate from the node's alpha.
SpritePtr filledSprite(const std::string& name, double x, double y, double w, double h,
                       double fillAlpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080, fillAlpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Gives a node that covers an area but is not a target itself: its hits go to the container
// holding it.
std::shared_ptr<Shape> filledShape(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    s->graphics().beginFill(0x202020);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// A null result is mapped to "(stage)", meaning that no node took the point.
std::string nameAt(Stage& stage, double x, double y) {
    auto hit = stage.hitTest({x, y});
    return hit ? hit->name() : "(stage)";
}

struct HitTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

TEST_F(HitTest, InnermostInteractiveNodeTopmostFirst) {
    // screen (sprite, no art) > button (sprite with art) > label (text), icon (shape)
    auto screen = std::make_shared<Sprite>();
    screen->setName("screen");
    auto button = filledSprite("button", 0, 0, 100, 50);
    button->setPosition(100, 100);
    auto label = std::make_shared<TextField>();
    label->setName("label");
    label->setWidth(40);
    label->setHeight(20);
    label->setPosition(10, 10);
    auto icon = filledShape("icon", 60, 10, 20, 20);
    button->addChild(label);
    button->addChild(icon);
    auto over = filledSprite("over", 0, 0, 50, 50);
    over->setPosition(180, 100);  // overlaps the button's right end, added later = on top
    screen->addChild(button);
    screen->addChild(over);
    stage->addChild(screen);

    struct Case {
        double x, y;
        const char* expected;
    } cases[] = {
        {105, 105, "button"},   // the button's own art
        {115, 115, "label"},    // a text field is interactive
        {165, 115, "button"},   // a shape hands its hit to its container
        {185, 110, "over"},     // the later sibling is on top
        {300, 300, "(stage)"},  // nothing there
        {99, 99, "(stage)"},
    };
    // Button spans x 100 to 200, and over starts at 180, so x 185 lies in both and the later
    // sibling wins. The icon covers 160 to 180, so the point at 165 tests the shape.
    for (const Case& c : cases) EXPECT_EQ(nameAt(*stage, c.x, c.y), c.expected) << c.x << "," << c.y;

    label->setMouseEnabled(false);
    EXPECT_EQ(nameAt(*stage, 115, 115), "button") << "a disabled label lets the button take it";
    over->setVisible(false);
    EXPECT_EQ(nameAt(*stage, 185, 110), "button");
}

TEST_F(HitTest, MouseChildrenFalseMakesTheContainerTheTarget) {
    // The button has no art of its own; all of its hit area comes from its children.
    auto button = std::make_shared<Sprite>();
    button->setName("btnContinue");
    auto art = filledSprite("art", 0, 0, 80, 40);
    auto caption = std::make_shared<TextField>();
    caption->setName("caption");
    caption->setWidth(80);
    caption->setHeight(40);
    button->addChild(art);
    button->addChild(caption);
    stage->addChild(button);
    EXPECT_EQ(nameAt(*stage, 10, 10), "caption");
    button->setMouseChildren(false);
    // The children still supply the area, but the hit is credited to the button.
    EXPECT_EQ(nameAt(*stage, 10, 10), "btnContinue");
    caption->setMouseEnabled(false);
    art->setMouseEnabled(false);
    EXPECT_EQ(nameAt(*stage, 10, 10), "btnContinue") << "the children's own flags do not matter then";
    // Ten units past the right edge of the 80 wide children, so the button's area has not grown.
    EXPECT_EQ(nameAt(*stage, 90, 10), "(stage)");
    button->setMouseEnabled(false);
    EXPECT_EQ(nameAt(*stage, 10, 10), "(stage)") << "disabled with its children: the whole button lets go";
}

TEST_F(HitTest, MouseEnabledFalseLetsThePointerThroughToWhatLiesBeneath) {
    auto below = filledSprite("below", 0, 0, 100, 100);
    auto overlay = filledSprite("overlay", 0, 0, 100, 100);
    auto inOverlay = filledSprite("inOverlay", 0, 0, 20, 20);
    overlay->addChild(inOverlay);
    overlay->addChild(filledShape("overlayArt", 50, 50, 50, 50));
    stage->addChild(below);
    stage->addChild(overlay);
    EXPECT_EQ(nameAt(*stage, 60, 60), "overlay");
    overlay->setMouseEnabled(false);
    EXPECT_EQ(nameAt(*stage, 60, 60), "below") << "its art and shapes pass the pointer on";
    // This point lies on the overlay's own fill, outside both inOverlay and the shape, whereas
    // 60,60 lies on the shape.
    EXPECT_EQ(nameAt(*stage, 30, 30), "below");
    EXPECT_EQ(nameAt(*stage, 10, 10), "inOverlay") << "its interactive children still take hits";
}

TEST_F(HitTest, InvisibleFillStillTakesPressesButAnInvisibleNodeDoesNot) {
    auto tool = std::make_shared<Sprite>();
    tool->setName("transformContainer");
    // The square is centred on the origin, so the rotation and scale below turn it around the
    // point 300,300.
    auto press = filledSprite("boundingRect", -50, -50, 100, 100, 0.0);  // fill alpha 0
    tool->addChild(press);
    tool->setPosition(300, 300);
    tool->setRotation(45);
    tool->setScale(2);
    stage->addChild(tool);
    EXPECT_EQ(nameAt(*stage, 300, 300), "boundingRect");
    // Turned by 45 degrees and doubled, the square is a diamond whose corners lie about 141 from
    // the centre (50 * 2 * 1.414). An offset of 130 straight down is inside. The next point is off
    // by 95 on both axes, and 95 + 95 = 190 is beyond the slanted edge.
    EXPECT_EQ(nameAt(*stage, 300, 430), "boundingRect") << "inside the turned and scaled square";
    EXPECT_EQ(nameAt(*stage, 395, 395), "(stage)") << "outside it, though inside its bounding box";
    press->setAlpha(0);
    EXPECT_EQ(nameAt(*stage, 300, 300), "boundingRect") << "alpha 0 still takes hits";
    press->setVisible(false);
    EXPECT_EQ(nameAt(*stage, 300, 300), "(stage)");
    press->setVisible(true);
    // A zero scale leaves no way to map a stage point back into local coordinates.
    tool->setScaleX(0);
    EXPECT_EQ(nameAt(*stage, 300, 300), "(stage)") << "a node squashed flat covers nothing";
}

TEST_F(HitTest, MasksLimitHitsAndMaskNodesTakeNone) {
    // A scrolling list: rows in a holder, masked by a window shape that is also on stage.
    auto list = std::make_shared<Sprite>();
    list->setName("list");
    for (int i = 0; i < 5; ++i) {
        auto row = filledSprite("row" + std::to_string(i), 0, 0, 200, 50);
        row->setY(i * 50);
        list->addChild(row);
    }
    auto window = filledSprite("window", 0, 0, 200, 100);
    window->setPosition(0, 20);
    stage->addChild(list);
    stage->addChild(window);  // on top of the list, but only as its mask
    list->setMask(window);
    // Row n now covers y from 50n - 30 to 50n + 20, while the window stays at 20 to 120. So y 25
    // is in row1, y 10 in row0 and y 130 in row3.
    list->setY(-30);  // scrolled: rows start at -30

    EXPECT_EQ(nameAt(*stage, 10, 25), "row1") << "inside the window, which takes no hit itself";
    EXPECT_EQ(nameAt(*stage, 10, 10), "(stage)") << "row0 is there but outside the window";
    EXPECT_EQ(nameAt(*stage, 10, 130), "(stage)") << "row3 is below the window";

    // A mask that is a container with a moved child is tested where it is drawn.
    auto roundWindow = std::make_shared<Sprite>();
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(0, 0, 30);
    disc->graphics().endFill();
    // The offset sits on the child, so the test fails if only the mask node's own transform is
    // used.
    disc->setPosition(100, 150);
    roundWindow->addChild(disc);
    roundWindow->setVisible(false);  // a hidden mask still masks
    // Setting a new mask releases the old one, which then takes hits again like other sprites.
    list->setMask(roundWindow);
    EXPECT_FALSE(window->isMaskOfSomething());
    EXPECT_EQ(nameAt(*stage, 100, 150), "row3");
    EXPECT_EQ(nameAt(*stage, 10, 150), "(stage)") << "row3 outside the disc";
    EXPECT_EQ(nameAt(*stage, 10, 25), "window") << "no longer a mask: an ordinary sprite on top";
}

TEST_F(HitTest, BitmapsTakeHitsOverTheirRectangleThroughTheirContainer) {
    auto photo = std::make_shared<Sprite>();
    photo->setName("photo");
    auto pixels = std::make_shared<BitmapData>(40, 30);
    photo->addChild(std::make_shared<Bitmap>(pixels));
    photo->setPosition(10, 10);
    stage->addChild(photo);
    // The bitmap covers x 10 to 50 and y 10 to 40, so 49,39 is just inside the far corner and 51
    // is just past the right edge. The bitmap hands its hit to the sprite, as a shape does.
    EXPECT_EQ(nameAt(*stage, 49, 39), "photo") << "transparent pixels included";
    EXPECT_EQ(nameAt(*stage, 51, 20), "(stage)");
}

}  // namespace
