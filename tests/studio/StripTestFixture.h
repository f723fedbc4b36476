#pragma once
// A small host for the studio's strips in tests: a virtual-clock loop, the build's symbol library
// (the generated thumbnail art), a stage with a bottom panel, a toggle and both arrow pairs, a
// working copy of the packaged database, and taps and swipes through the input router.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fakes/TestFiles.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/loop/Loop.h"
#include "platform/media/ImageCodec.h"
#include "platform/render/Renderer.h"
#include "state/PackagedDatabase.h"
#include "state/sqlconnect.h"
#include "studio/strip/ThumbnailStrip.h"

namespace striptest {

namespace fs = std::filesystem;

// The packaged database, written once per test program into a folder that goes at its end.
inline const fs::path& packagedFolder() {
    static fakes::TempDir dir{"strip-app"};
    static const bool written = writePackagedDatabase((dir.path() / "modivane.db").string()).ok();
    (void)written;
    return dir.path();
}

// An arrow or toggle with two looks (1 active, 2 inactive), 60 x 60 and hittable.
inline platform::MovieClipPtr makeButton(const std::string& name, double x, double y, uint32_t color) {
    auto clip = std::make_shared<platform::MovieClip>();
    std::vector<platform::FrameDecl> frames(2);
    frames[0].drawGraphics = [color](platform::Graphics& g) {
        g.beginFill(color);
        g.drawRect(-30, -30, 60, 60);
    };
    frames[1].drawGraphics = [](platform::Graphics& g) {
        g.beginFill(0xbbbbbb);
        g.drawRect(-30, -30, 60, 60);
    };
    clip->setFrames(std::move(frames));
    clip->setName(name);
    clip->setPosition(x, y);
    return clip;
}

struct StripFixture : ::testing::Test {
    platform::Loop loop{std::make_unique<platform::VirtualClock>(0)};
    platform::SymbolLibrary library;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::unique_ptr<platform::InputRouter> input;
    fakes::TempDir storageDir{"strip-data"};
    fs::path storage = storageDir.path();
    std::unique_ptr<sqlconnect> sql;
    std::shared_ptr<platform::Sprite> panel = std::make_shared<platform::Sprite>();
    platform::MovieClipPtr toggle, leftArrow, rightArrow, leftArrow1, rightArrow1;
    int alignCalls = 0;

    void SetUp() override {
        platform::Loop::setCurrent(&loop);
        ASSERT_TRUE(library.loadFolder(platform::build::kAppDir).ok());
        platform::SymbolLibrary::setCurrent(&library);
        input = std::make_unique<platform::InputRouter>(*stage);
        sql = std::make_unique<sqlconnect>("modivane.db", packagedFolder().string(), storage.string());
        ASSERT_TRUE(sql->isOpen());
        panel->setName("mc_bottomPanelBg");
        panel->graphics().beginFill(0xf3e5f5);
        panel->graphics().drawRect(0, 0, 768, 560);
        panel->setY(440);
        stage->addChild(panel);
        toggle = makeButton("btn_downArrow", 384, 20, 0x7e57c2);
        panel->addChild(toggle);
        leftArrow = makeButton("leftArrow", 30, 560, 0x26a69a);
        rightArrow = makeButton("rightArrow", 738, 560, 0x26a69a);
        leftArrow1 = makeButton("leftArrow1", 30, 700, 0xef6c00);
        rightArrow1 = makeButton("rightArrow1", 738, 700, 0xef6c00);
        for (auto& a : {leftArrow, rightArrow, leftArrow1, rightArrow1}) stage->addChild(a);
    }
    void TearDown() override {
        sql.reset();
        platform::SymbolLibrary::setCurrent(nullptr);
        platform::Loop::setCurrent(nullptr);
    }

    StripParts parts() {
        StripParts p;
        p.symbols = &library;
        p.panel = panel;
        p.toggle = toggle;
        p.leftArrow = leftArrow;
        p.rightArrow = rightArrow;
        p.leftArrow1 = leftArrow1;
        p.rightArrow1 = rightArrow1;
        p.bottomY = 1024;
        p.panelHeight = 560;
        p.alignOtherButtons = [this] { ++alignCalls; };
        return p;
    }

    // Every row of a catalogue table to one lock state (the packaged rows start locked).
    void setState(const std::string& table, const std::string& state) {
        sql->updateTable("UPDATE " + table + " SET state = ?", {state});
    }

    platform::Point centreOf(const platform::DisplayObject& node) const {
        platform::Rect r = node.getBounds(stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tapAt(platform::Point p) {
        input->pointerDown(p);
        input->pointerUp(p);
    }
    void tap(const platform::DisplayObject& node) { tapAt(centreOf(node)); }
    // A horizontal swipe of 200 units starting at p (offset -1: leftward).
    void swipeAt(platform::Point p, int offsetX) {
        input->pointerDown(p);
        loop.runFor(50);
        platform::Point end{p.x + 200 * offsetX, p.y};
        input->pointerMove(end);
        input->pointerUp(end);
    }
    // Past the end of a 0.3 s slide.
    void finishSlide() { loop.runFor(400); }

    static int looks(const platform::MovieClipPtr& arrow) { return arrow->currentFrame(); }

    // With MDV_STRIP_SHOTS=DIR set, the stage is saved as DIR/name.png for a look.
    void shot(const std::string& name) {
        const char* dir = std::getenv("MDV_STRIP_SHOTS");
        auto pixels = platform::renderToPixels(*stage);
        ASSERT_TRUE(pixels.ok());
        if (!dir) return;
        fs::create_directories(dir);
        ASSERT_TRUE(platform::savePng(pixels.value(), (fs::path(dir) / (name + ".png")).string()).ok());
    }
};

}  // namespace striptest
