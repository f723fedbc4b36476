// The design object on a stage with the game's own symbol library (the generated cut art
// included): kind and cut, layer placing with the coin check, replacement, tint routing, Clear,
// keep-inside, the tap filter, Done then Edit, and its listeners going with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"
#include "platform/media/ImageCodec.h"
#include "platform/media/PictureStore.h"
#include "platform/net/PictureLoader.h"
#include "platform/render/BitmapOps.h"
#include "platform/storage/FileIo.h"
#include "shell/CataloguePictures.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/StateTestSupport.h"
#include "studio/StudioLinks.h"
#include "studio/design/GarmentClass.h"
#include "studio/design/GarmentKinds.h"
#include "studio/ingame/IngameStatics.h"
#include "studio/picker/TrialStatics.h"

using namespace platform;

namespace {

SymbolLibrary& gameLibrary() {
    static SymbolLibrary lib;
    static bool loaded = lib.loadFolder(build::kAppDir).ok();
    EXPECT_TRUE(loaded);
    return lib;
}

// Catalogue pictures 1 to 50 of every kind: opaque squares of their kind's size.
void fakePictures() {
    auto fill = [](std::vector<SharedPixels>& list, int side) {
        list.assign(51, nullptr);
        for (int n = 1; n <= 50; ++n)
            list[size_t(n)] = std::make_shared<const PixelBuffer>(side, side, 0xff8040c0);
    };
    fill(GameObj::_PatternArray, 256);
    fill(GameObj::_PrintArray, 200);
    fill(GameObj::_TextureArray, 256);
    fill(GameObj::_AccessoryArray, 128);
}

void expectNear(Point a, Point b, double tol = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

struct Design : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    InputRouter input{*stage};
    PlainStudioLinks links;
    SpritePtr container = std::make_shared<Sprite>();
    std::shared_ptr<GarmentClass> dress;

    void SetUp() override {
        Loop::setCurrent(&loop);
        SymbolLibrary::setCurrent(&gameLibrary());
        GameObj::restoreDefaults();
        GameObj::GameMode = "Normal";
        GameObj::totalCoins = 1000;
        GarmentLedger::startDesign();
        GarmentLedger::typeArray = {};
        IngameStatics::showColor.clear();
        fakePictures();
        links.custID = "LA5";
        StudioLinks::setCurrent(&links);
        // The decorating screen's background lies beneath the canvas.
        auto background = std::make_shared<Sprite>();
        background->setName("mc_Bg");
        background->graphics().beginFill(0xeeeeee);
        background->graphics().drawRect(0, 0, 768, 1024);
        background->graphics().endFill();
        stage->addChild(background);
        container->setName("container");
        container->setPosition(384, 500);
        stage->addChild(container);
    }
    void TearDown() override {
        dress.reset();
        StudioLinks::setCurrent(nullptr);
        SymbolLibrary::setCurrent(nullptr);
        Loop::setCurrent(nullptr);
    }
    void open(const std::string& screen, int slot, int cut) {
        links.previous = screen;
        links.cuts[size_t(slot)] = cut;
        dress = std::make_shared<GarmentClass>();
        container->addChild(dress);
    }
    SpritePtr accessory(int n, int price = 40) {
        auto h = std::make_shared<Sprite>();
        h->setName("acc" + std::to_string(n));
        dress->setSelectedAccessory(h, n, 0.3, 0.3, 0, 0, "bows", price);
        return h;
    }
    SpritePtr print(int n, int price = 60, const std::string& category = "animal") {
        auto h = std::make_shared<Sprite>();
        dress->setSelectedPrint(h, n, 0.5, 0.5, 0, 0, category, price);
        return h;
    }
    SpritePtr pattern(int n, int price) {
        auto h = std::make_shared<Sprite>();
        dress->setSelectedPattern(h, n, 0.6, 0.6, 0, 0, "floral", price);
        return h;
    }
    ContainerPtr part(const std::string& name) { return dress->layerContainer(name); }
    void tap(Point p) {
        input.pointerDown(p);
        input.pointerUp(p);
    }
    Point centreOf(const DisplayObjectPtr& n) {
        Rect r = n->getBounds(stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(Design, ShowsTheKindAndTheCutWithItsPartsAtTheOrigin) {
    open("skirtScreen", 7, 14);
    EXPECT_EQ(dress->name(), "myDress");
    EXPECT_EQ(dress->currentFrame(), 7);
    EXPECT_EQ(dress->garment->currentFrame(), 14);
    EXPECT_EQ(dress->garment->currentLabel(), "formal1");  // casual1..13, then formal1
    EXPECT_EQ(dress->garment->totalFrames(), GameObj::skirtCount);
    for (const char* name : {"mc_base", "mc_back", "overlay_Back", "patternContainer", "printContainer",
                             "textureContainer", "accContainer"}) {
        auto p = dress->cutPart(name);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->x(), 0) << name;
        EXPECT_EQ(p->y(), 0) << name;
    }
    // The garment is centred on the containers' origin.
    Rect b = dress->cutPart("mc_base")->getBounds(part("accContainer").get());
    EXPECT_NEAR(b.x + b.width / 2, 0, 2);
    EXPECT_TRUE(part("printContainer")->mask());
}

TEST_F(Design, EveryKindHasItsCutStatesAndLabels) {
    for (int slot = 1; slot <= 11; ++slot) {
        const GarmentKind* k = garmentKindOfSlot(slot);
        open(k->screenId, slot, k->count);
        SCOPED_TRACE(k->kind);
        EXPECT_EQ(dress->currentFrame(), slot);
        EXPECT_EQ(dress->garment->totalFrames(), k->count);
        EXPECT_EQ(dress->garment->currentFrame(), k->count);
        EXPECT_TRUE(dress->cutPart("mc_base"));
        container->removeChild(dress);
    }
}

TEST_F(Design, ASecondPatternReplacesTheFirstAndKeepsThePatternTint) {
    open("dressScreen", 2, 3);
    IngameStatics::showColor = "pattern";
    dress->setBaseColor(0x00ff00, 20);
    auto first = pattern(4, 70);
    auto second = pattern(5, 30);
    ASSERT_EQ(part("patternContainer")->numChildren(), 1);
    EXPECT_EQ(part("patternContainer")->getChildAt(0), second);
    EXPECT_EQ(dress->fts->getDispObj(), second);
    EXPECT_NEAR(second->x(), -256 * 0.6 / 2, 1e-9);
    EXPECT_NEAR(second->y(), -256 * 0.6 / 2, 1e-9);
    EXPECT_EQ(part("patternContainer")->colorTransform(), ColorTransform::tint(0x00ff00));
    EXPECT_TRUE(dress->cutPart("mc_base")->colorTransform().isIdentity());
    EXPECT_EQ(GameObj::inGameCoins, 1000 - 20 - 80);  // the second pattern's 80 replaces the first's 120
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(Design, ATintOnTheColourTabColoursTheGarmentAndItsBack) {
    open("topScreen", 8, 2);
    dress->setBaseColor(0x123456, 30);
    EXPECT_EQ(dress->cutPart("mc_base")->colorTransform(), ColorTransform::tint(0x123456));
    EXPECT_EQ(dress->cutPart("mc_back")->colorTransform(), ColorTransform::tint(0x123456));
    EXPECT_TRUE(part("patternContainer")->colorTransform().isIdentity());
    EXPECT_TRUE(GarmentClass::isColorAdded);
    EXPECT_EQ(dress->baseColor, 0x123456u);
}

// A player quicker than the preload: the picture is read then, from the picture store, and the
// preload later gets the very same pixels. A number the catalogue does not have places nothing.
TEST_F(Design, APictureThePreloadHasNotReachedIsReadThen) {
    open("dressScreen", 2, 3);
    GameObj::_PrintArray = {nullptr};
    auto placed = print(60);
    ASSERT_EQ(part("printContainer")->numChildren(), 1);
    auto* bitmap = dynamic_cast<Bitmap*>(placed->getChildAt(0).get());
    ASSERT_TRUE(bitmap);
    auto path = PictureLoader::resolvePath(cataloguePicturePath(CatalogueKind::Prints, 60));
    ASSERT_TRUE(path);
    auto stored = PictureStore::shared().load(*path, PictureStore::Keep::ForTheRun);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ(bitmap->bitmapData()->sharedPixels(), stored->pixels);
    const int coins = GameObj::inGameCoins;
    print(GameObj::printCount + 1);
    EXPECT_EQ(GameObj::inGameCoins, coins) << "nothing charged for a picture that is not there";
}

TEST_F(Design, ACoinCheckRefusesAndChangesNothing) {
    open("dressScreen", 2, 1);
    GameObj::inGameCoins = 119;
    pattern(3, 70);  // a pattern of 70 needs 120
    EXPECT_EQ(links.popups, (std::vector<std::pair<std::string, std::string>>{{"addPopUp", "coins"}}));
    EXPECT_EQ(part("patternContainer")->numChildren(), 0);
    EXPECT_EQ(GameObj::inGameCoins, 119);
    dress->setBaseColor(0xff0000, 120);
    EXPECT_TRUE(dress->cutPart("mc_base")->colorTransform().isIdentity());
    GameObj::inGameCoins = 120;
    pattern(3, 70);
    EXPECT_EQ(GameObj::inGameCoins, 0);
    EXPECT_EQ(GarmentClass::typeArray.PatternCoin, 120);
    dress->deleteSelectedGarmentItem();
    EXPECT_EQ(GameObj::inGameCoins, 120);
    EXPECT_EQ(links.coinTexts.back(), 120);
    EXPECT_EQ(links.thumbnailResets.back(), (std::pair<int, std::string>{3, "Pattern"}));
}

TEST_F(Design, SelectingOneOfFourAccessoriesRaisesIt) {
    open("dressScreen", 2, 1);
    std::vector<SpritePtr> acc;
    for (int n = 1; n <= 4; ++n) acc.push_back(accessory(n));
    ASSERT_EQ(part("accContainer")->numChildren(), 4);
    // The second one, moved aside so that it can be pressed.
    acc[1]->setPosition(acc[1]->x() - 80, acc[1]->y() - 100);
    tap(centreOf(acc[1]));
    EXPECT_EQ(dress->fts->getDispObj(), acc[1]);
    EXPECT_EQ(part("accContainer")->getChildIndex(acc[1].get()), 3);
    EXPECT_EQ(GarmentClass::accessoryCount, 4);
}

// Accessories must keep their middle within half the garment's size plus 10 of the garment's
// middle (bounds exclusive); a print may go anywhere.
TEST_F(Design, KeepInsideAtExactlyHalfTheWidthPlusTen) {
    open("dressScreen", 2, 1);
    auto a = accessory(2);
    const double w = dress->cutPart("mc_base")->width(), h = dress->cutPart("mc_base")->height();
    // setPos places the registration point, the picture's top-left corner: half the picture
    // (128 at 0.3) up and left of its middle.
    const double half = 128 * 0.3 / 2;
    auto middle = [&] { return GarmentClass::layerCentre(*a); };
    expectNear(middle(), {0, 0});
    struct Case {
        double x, y;  // where the middle is asked to go
        bool accepted;
    };
    const std::vector<Case> cases = {
        {w / 2 + 9.999, 0, true},    {w / 2 + 10.001, 0, false}, {-(w / 2 + 10.001), 0, false},
        {-(w / 2 + 9.999), 0, true}, {0, h / 2 + 10.001, false}, {0, -(h / 2 + 9.999), true},
        {w / 2 + 60, 10, false},
    };
    Point last{0, 0};
    for (const Case& c : cases) {
        dress->fts->setPos(c.x - half, c.y - half);
        if (c.accepted) last = {c.x, c.y};
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        expectNear(middle(), last);
        EXPECT_DOUBLE_EQ(dress->fts->storedX(), a->x());  // the tool re-read the layer
    }
    // Turned and scaled, an accessory put back keeps its turn and scale.
    dress->fts->setRotateDeg(30);
    dress->fts->setScale(0.5);
    double rot = a->rotation(), scale = a->scaleX();
    const Point before = middle();
    dress->fts->setPos(5000, 0);
    EXPECT_NEAR(a->rotation(), rot, 1e-9);
    EXPECT_NEAR(a->scaleX(), scale, 1e-9);
    expectNear(middle(), before);

    auto p = print(7);
    dress->fts->setPos(2000, -2000);
    EXPECT_DOUBLE_EQ(p->x(), 2000);
}

// The tool's anchor, the middle of the accessory, through sequences of moves, turns and scales
// made with the pointer on a canvas scaled as the decorating screen scales it: a move carries it
// by the pointer's travel (in the canvas's units), a turn or a scale leaves it where it is, also
// when the turn or the scale swings the picture's corner out of the keep-inside box, and a move
// out of the box puts it back where it was.
TEST_F(Design, TheAnchorFollowsMovesAndStaysThroughTurnsAndScales) {
    struct Step {
        char op;       // 'm' move by (a, b) stage units; 't' turn by a degrees; 's' scale by a
        double a, b;   //
        Point anchor;  // the middle afterwards, in the accessories' container
        double rotation, scale;
    };
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
    };
    open("topScreen", 8, 3);
    dress->setScale(1.4);
    const double halfW = dress->cutPart("mc_base")->width() / 2;
    const std::vector<Sequence> sequences = {
        {"move, turn, scale",
         {{'m', 40, 30, {40, 30}, 0, 0.3}, {'t', 35, 0, {40, 30}, 35, 0.3}, {'s', 2, 0, {40, 30}, 35, 0.6}}},
        {"turn, move, scale, turn back",
         {{'t', -50, 0, {0, 0}, -50, 0.3},
          {'m', -30, 20, {-30, 20}, -50, 0.3},
          {'s', 1.5, 0, {-30, 20}, -50, 0.45},
          {'t', 50, 0, {-30, 20}, 0, 0.45}}},
        {"near the left edge, the picture's corner swung out of the box by a turn and a scale",
         {{'m', 5 - halfW, 0, {5 - halfW, 0}, 0, 0.3},
          {'t', 30, 0, {5 - halfW, 0}, 30, 0.3},
          {'s', 3, 0, {5 - halfW, 0}, 30, 0.9},
          {'s', 0.5, 0, {5 - halfW, 0}, 30, 0.45}}},
        {"a move out of the box goes back, and the next move counts from there",
         {{'m', 20, 10, {20, 10}, 0, 0.3},
          {'s', 2, 0, {20, 10}, 0, 0.6},
          {'m', halfW * 3, 0, {20, 10}, 0, 0.6},
          {'t', 90, 0, {20, 10}, 90, 0.6},
          {'m', -20, -10, {0, 0}, 90, 0.6}}},
    };
    int n = 0;
    for (const Sequence& seq : sequences) {
        SCOPED_TRACE(seq.name);
        auto a = accessory(++n);
        auto middle = [&] { return GarmentClass::layerCentre(*a); };
        auto onStage = [&] { return a->parent()->localToGlobal(middle()); };
        int i = 0;
        for (const Step& s : seq.steps) {
            SCOPED_TRACE("step " + std::to_string(++i));
            const Point c = onStage();
            if (s.op == 'm') {
                // Pressed off the middle, so that the press point does not matter.
                Point from{c.x + 5, c.y - 4};
                input.pointerDown(from);
                input.pointerMove({from.x + s.a / 2, from.y + s.b / 2});
                input.pointerMove({from.x + s.a, from.y + s.b});
                input.pointerUp({from.x + s.a, from.y + s.b});
            } else {
                const Point h = dress->fts->handle(s.op == 't' ? 1 : 2)->localToGlobal({0, 0});
                Point to{c.x + (h.x - c.x) * s.a, c.y + (h.y - c.y) * s.a};
                if (s.op == 't') {
                    const double r = s.a * 3.14159265358979323846 / 180, dx = h.x - c.x, dy = h.y - c.y;
                    to = {c.x + dx * std::cos(r) - dy * std::sin(r),
                          c.y + dx * std::sin(r) + dy * std::cos(r)};
                }
                auto hit = stage->hitTest(h);
                ASSERT_TRUE(hit);
                ASSERT_EQ(hit->name(), s.op == 't' ? "resizeHandler" : "resizeHandler1");
                input.pointerDown(h);
                input.pointerMove(to);
                input.pointerUp(to);
            }
            expectNear(middle(), s.anchor, 1e-6);
            EXPECT_NEAR(a->rotation(), s.rotation, 1e-6);
            EXPECT_NEAR(a->scaleX(), s.scale, 1e-9);
        }
    }
}

// Each accessory of the catalogue, placed at the studio's scale for it, stands clear of the tool's
// two corner handles: they cover only a small part of what it shows.
TEST_F(Design, ANewAccessoryStandsClearOfItsHandles) {
    std::vector<SharedPixels> real(41);
    for (int n = 1; n <= 40; ++n) {
        auto bytes = fileio::readAll(
            std::string(build::kAppDir) + "/../Accessories/accessory" + std::to_string(n) + ".png",
            FileKind::Picture);
        ASSERT_TRUE(bytes) << n;
        auto decoded = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
        ASSERT_TRUE(decoded) << n;
        real[size_t(n)] = std::make_shared<const PixelBuffer>(std::move(*decoded));
    }
    GameObj::_AccessoryArray = real;
    open("topScreen", 8, 3);
    dress->setScale(1.4);  // as the decorating screen sizes a top
    auto opaque = [&](const DisplayObject& node) {
        BitmapData bm(768, 1024, true, 0);
        draw(bm, node, node.transformTo(nullptr), nullptr, false);
        std::vector<bool> mask(size_t(768 * 1024));
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 768; ++x) mask[size_t(y * 768 + x)] = (bm.getPixel32(x, y) >> 24) > 32;
        return mask;
    };
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("accessory " + std::to_string(n));
        auto a = accessory(n);
        ASSERT_TRUE(dress->fts->handlesVisible());
        const std::vector<bool> shown = opaque(*a), h1 = opaque(*dress->fts->handle(1)),
                                h2 = opaque(*dress->fts->handle(2));
        int seen = 0, covered = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i]) continue;
            ++seen;
            if (h1[i] || h2[i]) ++covered;
        }
        ASSERT_GT(seen, 0);
        EXPECT_LT(double(covered) / seen, 0.1) << covered << " of " << seen << " pixels under the handles";
        dress->deleteSelectedGarmentItem();
    }
}

TEST_F(Design, ClearRemovesTheLastSelectedEvenAfterABackgroundTap) {
    open("dressScreen", 2, 1);
    accessory(5, 100);
    auto p = print(9, 60);
    tap({20, 20});  // the background
    EXPECT_FALSE(dress->fts->handlesVisible());
    dress->deleteSelectedGarmentItem();
    EXPECT_EQ(part("printContainer")->numChildren(), 0);
    EXPECT_EQ(part("accContainer")->numChildren(), 1);
    EXPECT_EQ(GameObj::inGameCoins, 900);
    EXPECT_EQ(GarmentClass::typeArray.Print, "");
    EXPECT_EQ(dress->fts->parent(), nullptr);
    dress->deleteSelectedGarmentItem();  // nothing is selected any more
    EXPECT_EQ(part("accContainer")->numChildren(), 1);
    EXPECT_EQ(GameObj::inGameCoins, 900);
    std::weak_ptr<Sprite> gone = p;
    p.reset();
    EXPECT_TRUE(gone.expired());  // neither the tool nor the design keeps a removed layer
}

TEST_F(Design, AfterClearTheNextLayerCanBeTurnedWithItsHandles) {
    open("dressScreen", 2, 1);
    accessory(1);
    dress->deleteSelectedGarmentItem();
    auto a = accessory(2);
    Point handle = dress->fts->handle(1)->localToGlobal({0, 0});
    auto hit = stage->hitTest(handle);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "resizeHandler");
    input.pointerDown(handle);
    input.pointerMove({handle.x + 30, handle.y - 30});
    input.pointerUp({handle.x + 30, handle.y - 30});
    EXPECT_GT(a->scaleX(), 0.3);
}

TEST_F(Design, TheTapFilter) {
    open("dressScreen", 2, 1);
    auto a = accessory(3);
    // Either handle leaves the handles shown.
    for (int i : {1, 2}) {
        tap(dress->fts->handle(i)->localToGlobal({0, 0}));
        EXPECT_TRUE(dress->fts->handlesVisible()) << i;
    }
    // A strip's thumbnail carries its category: handles hidden and the tool taken off.
    auto thumb = std::make_shared<Sprite>();
    thumb->graphics().beginFill(0x777777);
    thumb->graphics().drawRect(0, 0, 60, 60);
    thumb->graphics().endFill();
    thumb->props()["type"] = std::string("floral");
    stage->addChild(thumb);
    tap({30, 30});
    EXPECT_FALSE(dress->fts->handlesVisible());
    EXPECT_EQ(dress->fts->parent(), nullptr);
    // A press on the layer brings the handles and the tool back.
    tap(centreOf(a));
    EXPECT_TRUE(dress->fts->handlesVisible());
    EXPECT_EQ(dress->fts->parent(), dress.get());
    // The Clear button does not hide them.
    auto clear = std::make_shared<Sprite>();
    clear->setName("btnClear");
    clear->graphics().beginFill(0);
    clear->graphics().drawRect(700, 0, 60, 60);
    stage->addChild(clear);
    tap({730, 30});
    EXPECT_TRUE(dress->fts->handlesVisible());
}

TEST_F(Design, DoneThenEditRestoresTheSameLayers) {
    open("jacketScreen", 3, 4);
    dress->setScale(1.5);
    accessory(1);
    accessory(2);
    dress->fts->setPos(20, -40);
    auto p = print(3);
    dress->fts->setRotateDeg(45);
    auto a = accessory(4);
    auto matrices = [&] {
        std::vector<Matrix> m;
        for (const char* c : {"accContainer", "printContainer"})
            for (auto& ch : part(c)->children()) m.push_back(ch->matrix());
        return m;
    };
    const auto before = matrices();

    // Done: the tool goes off, the output screen takes the node at scale 1 without its back.
    dress->fts->setEnabled(false);
    EXPECT_EQ(dress->fts->parent(), nullptr);
    auto form = std::make_shared<Sprite>();
    stage->addChild(form);
    form->addChild(dress);
    dress->setScale(1);
    dress->setBackPartsVisible(false);
    EXPECT_FALSE(dress->cutPart("mc_back")->visible());
    tap({384, 500});  // taps on the output screen do not reach a disabled tool
    EXPECT_EQ(matrices(), before);

    // Edit: back into the canvas at its scale, the back parts and the tool on again.
    container->addChild(dress);
    dress->setScale(1.5);
    dress->setPosition(0, 0);
    dress->setBackPartsVisible(true);
    dress->fts->setEnabled(true);
    EXPECT_EQ(matrices(), before);
    EXPECT_TRUE(dress->cutPart("overlay_Back")->visible());
    EXPECT_EQ(dress->fts->getDispObj(), a);
    EXPECT_TRUE(dress->fts->handlesVisible());
    EXPECT_EQ(dress->fts->parent(), dress.get());
    EXPECT_EQ(GarmentClass::accessoryCount, 3);
    (void)p;
}

TEST_F(Design, ListenersGoWithTheDesign) {
    open("bagScreen", 11, 2);
    accessory(1);
    EXPECT_TRUE(stage->hasEventListener(MouseEvent::CLICK));
    EXPECT_TRUE(stage->hasEventListener(MouseEvent::MOUSE_MOVE));
    dress->removeListeners();
    EXPECT_FALSE(stage->hasEventListener(MouseEvent::CLICK));
    EXPECT_FALSE(stage->hasEventListener(MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stage->hasEventListener(MouseEvent::MOUSE_UP));
    container->removeChild(dress);
    dress.reset();
    tap({384, 500});
}

// The career score through the design object: its tutorial tokens and the hint tiers.
TEST_F(Design, CareerScoringThroughTheDesign) {
    statetest::TempDir storage;
    DocumentGlobals::sqlConn =
        std::make_unique<sqlconnect>("modivane.db", statetest::packagedAppFolder().str(), storage.str());
    struct Case {
        const char* cust;
        int canvas;
        std::function<void(Design&)> act;
        int percent, hearts;
    };
    const std::vector<Case> cases = {
        {"LA1", 40, [](Design& d) { d.dress->setBaseColor(0xFE4354, 30); }, 100, 5},
        {"LA1", 40, [](Design& d) { d.dress->setBaseColor(0x00FF00, 30); }, 80, 4},
        {"LA5", 40, [](Design& d) { d.print(7, 60, "funkyanimal"); }, 100, 5},
        {"PARIS2", 20, [](Design& d) { d.print(44, 60, "block"); }, 80, 4},
        {"PARIS1", 20, [](Design& d) { d.accessory(38, 40); }, 80, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cust);
        links.custID = c.cust;
        GarmentLedger::startDesign();
        TrialStatics::canvasScore = c.canvas;
        open("dressScreen", 2, 1);
        c.act(*this);
        EXPECT_EQ(int(GameObj::orderPercent), c.percent);
        EXPECT_EQ(int(GameObj::orderHearts), c.hearts);
        container->removeChild(dress);
    }
    // Removing the LA5 print takes its 60 away again.
    links.custID = "LA5";
    GarmentLedger::startDesign();
    TrialStatics::canvasScore = 40;
    open("dressScreen", 2, 1);
    print(7, 60, "funkyanimal");
    dress->deleteSelectedGarmentItem();
    EXPECT_EQ(int(GameObj::orderPercent), 40);
    EXPECT_EQ(int(GameObj::orderHearts), 3);
    DocumentGlobals::sqlConn.reset();
}

TEST_F(Design, ContestsMoveCoinsWithoutScore) {
    GameObj::GameMode = "Challenge";
    open("dressScreen", 2, 1);
    accessory(1, 100);
    print(2, 60);
    EXPECT_EQ(GameObj::inGameCoins, 840);
    EXPECT_EQ(int(GameObj::orderPercent), 0);
    EXPECT_TRUE(links.coinTexts.empty());
    dress->deleteSelectedGarmentItem();
    EXPECT_EQ(GameObj::inGameCoins, 900);
    EXPECT_EQ(links.coinTexts, std::vector<int32_t>{900});
}

}  // namespace
