// The headless design viewer: the built-in fixture decorates the kind asked for, a fixture file
// replaces it, and bad input ends with a message instead of a half-built design.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/BuildInfo.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "state/GameObj.h"
#include "state/StateTestSupport.h"
#include "studio/StudioLinks.h"
#include "studio/design/DesignViewer.h"
#include "studio/design/GarmentClass.h"

using namespace platform;

namespace {

// The loop and the library are installed as globals by pointer, so TearDown has to clear them
// while these members still exist.
struct Viewer : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    SymbolLibrary lib;
    Stage stage;
    statetest::TempDir dir;

    void SetUp() override {
        Loop::setCurrent(&loop);
        ASSERT_TRUE(lib.loadFolder(build::kAppDir).ok());
        SymbolLibrary::setCurrent(&lib);
        GameObj::restoreDefaults();
    }
    void TearDown() override {
        // The stage is emptied first, so that the design's nodes leave it while the loop and the
        // library are still current.
        stage.removeChildren();
        StudioLinks::setCurrent(nullptr);
        SymbolLibrary::setCurrent(nullptr);
        Loop::setCurrent(nullptr);
    }
    // Finds the design by node names, "container" on the stage and "myDress" inside it, and gives
    // null when the canvas is absent. layers() uses the result unchecked, so call it only after
    // showDesign() has succeeded.
    std::shared_ptr<GarmentClass> design() {
        auto canvas = std::dynamic_pointer_cast<DisplayObjectContainer>(stage.getChildByName("container"));
        return canvas ? canvas->child<GarmentClass>("myDress") : nullptr;
    }
    int layers(const char* container) { return design()->layerContainer(container)->numChildren(); }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Each call overwrites the same design.json.
    std::string fixture(const std::string& text) {
        std::string path = (dir.path() / "design.json").string();
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(Viewer, TheBuiltInFixtureDecoratesTheKind) {
    ASSERT_TRUE(showDesign(stage, "shoes", "", build::kAppDir).ok());
    auto d = design();
    ASSERT_TRUE(d);
    // The outer clip's frame is the kind's slot, 10 for shoes.
    EXPECT_EQ(d->currentFrame(), 10);
    EXPECT_EQ(layers("patternContainer"), 1);
    EXPECT_EQ(layers("printContainer"), 1);
    EXPECT_EQ(layers("textureContainer"), 1);
    EXPECT_EQ(layers("accContainer"), 2);
    EXPECT_FALSE(d->cutPart("mc_base")->colorTransform().isIdentity());
}

TEST_F(Viewer, AFixtureFileChoosesCutAndLayers) {
    auto path = fixture(R"({"cut": 4, "accessories": [{"id": 2, "rotation": 30}, {"id": 5}, {"id": 7}]})");
    // The kind may also be given as its slot number: "8" leads to frame 8, while the file's cut of
    // 4 goes to the inner garment clip.
    ASSERT_TRUE(showDesign(stage, "8", path, build::kAppDir).ok());
    EXPECT_EQ(design()->currentFrame(), 8);
    EXPECT_EQ(design()->garment->currentFrame(), 4);
    EXPECT_EQ(layers("accContainer"), 3);
    // The file names no print, and none is filled in from the built-in fixture, which has one.
    EXPECT_EQ(layers("printContainer"), 0);
}

TEST_F(Viewer, BadInputIsReported) {
    // Slots run from 1 to 11, so 12 is the first number past the end.
    EXPECT_FALSE(showDesign(stage, "12", "", build::kAppDir).ok());
    EXPECT_FALSE(showDesign(stage, "coat", "", build::kAppDir).ok());
    EXPECT_FALSE(showDesign(stage, "dress", (dir.path() / "none.json").string(), build::kAppDir).ok());
    // This and the next text parse as JSON but have the wrong shape: an array at the top, then a
    // word for the cut.
    EXPECT_FALSE(showDesign(stage, "dress", fixture("[1, 2]"), build::kAppDir).ok());
    EXPECT_FALSE(showDesign(stage, "dress", fixture(R"({"cut": "three"})"), build::kAppDir).ok());
    EXPECT_FALSE(showDesign(stage, "dress", fixture(R"({"print": {"id": 999}})"), build::kAppDir).ok());
}

}  // namespace
