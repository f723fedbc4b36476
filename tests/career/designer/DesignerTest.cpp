// The designer messages: the label table (letters by city, the city-done series, unknown labels),
// the city-done popup moving the career on at once and its button writing the next city's times,
// the welcome's button clearing the flag, the chain from LA's city-done to PARIS's welcome, the
// back key leaving the popup open, and an unknown label that still closes.
#include <gtest/gtest.h>

#include "career/designer/DesignerRules.h"
#include "career/rules/CustomerListRules.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "support/TestGame.h"

using career::DesignerMessage;
using testgame::TestGame;
using Kind = DesignerMessage::Kind;

TEST(DesignerRules, LabelsChooseTheMessageAndItsLetters) {
    struct Row {
        const char* label;
        Kind kind;
        const char* txt;
        const char* txt1;
        int next;
    };
    const Row rows[] = {
        {"PARIS1", Kind::welcome, "D", "D", 0},    {"MILAN1", Kind::welcome, "F", "F", 0},
        {"SHANGHAI1", Kind::welcome, "R", "R", 0}, {"NEWYORK1", Kind::welcome, "X", "X", 0},
        {"LA2", Kind::cityDone, "C", "", 2},       {"PARIS2", Kind::cityDone, "E", "", 3},
        {"TOKYO2", Kind::cityDone, "Q", "", 9},    {"SAUPAULO2", Kind::cityDone, "W", "", 12},
        {"NEWYORK2", Kind::unknown, "", "", 0},    {"LA1", Kind::unknown, "", "", 0},
        {"ROME1", Kind::unknown, "", "", 0},       {"", Kind::unknown, "", "", 0},
        {"PARIS3", Kind::unknown, "", "", 0},      {"2", Kind::unknown, "", "", 0},
    };
    for (const Row& r : rows) {
        DesignerMessage m = career::designerMessage(r.label);
        EXPECT_EQ(m.kind, r.kind) << r.label;
        EXPECT_EQ(m.txtLetter, r.txt) << r.label;
        EXPECT_EQ(m.txt1Letter, r.txt1) << r.label;
        EXPECT_EQ(m.nextCity, r.next) << r.label;
    }
}

namespace {

struct Designer : ::testing::Test {
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>(testgame::Options{.home = true});

    std::string text(const std::string& path) {
        return game->node<platform::TextField>("addDesignerScreen/" + path)->text();
    }
    void serveLaAndOpenParis() {
        GameObj::CityCustAttended[1] = 7;
        GameObj::levelCompletedArr[2] = true;
        GameObj::showDesignerScreen = true;
        GameObj::currentCity = 1;
        GameObj::cityName = "LA";
    }
};

}  // namespace

TEST_F(Designer, CityDoneMovesOnAtOnceAndItsButtonOpensTheNextCity) {
    serveLaAndOpenParis();
    game->sql().updateTable("UPDATE items SET itemTime = ?", {99});
    game->openScreen("rewardScreen", "");
    game->openPopup("addDesignerScreen", "LA2");
    ASSERT_TRUE(game->game().designerScreen);
    EXPECT_EQ(game->node<platform::MovieClip>("addDesignerScreen")->currentFrameLabel(), "LA2");
    // The city in play moves before the button is pressed.
    EXPECT_EQ(GameObj::currentCity, 2);
    EXPECT_EQ(GameObj::cityName, "PARIS");
    EXPECT_EQ(text("txt"), shellseams::otherText(30, "C"));
    EXPECT_EQ(text("btnCool/txt"), "OK");
    game->shot("designer_la2");
    // The back key leaves it open.
    EXPECT_EQ(game->run("back\nexpect popup addDesignerScreen"), "");
    EXPECT_TRUE(game->game().designerScreen);

    EXPECT_EQ(game->run("tap addDesignerScreen/btnCool\nexpect screen customerScreen"), "");
    EXPECT_FALSE(game->game().rewardScreen);
    EXPECT_EQ(DocumentClass::PreviousScreen, "levelSelect");
    // PARIS's eleven production times, and the flag kept for the welcome.
    for (const ItemTime& t : GameObj::itemTimeArray[1])
        EXPECT_EQ(game->db("SELECT itemTime FROM items WHERE ID = ?", {t.item}), std::to_string(int(t.time)));
    EXPECT_EQ(game->db("SELECT COUNT(*) FROM items WHERE itemTime = ?", {99}), "0");
    // PARIS's customer list opens with PARIS's welcome, whose button ends the chain.
    ASSERT_TRUE(game->game().designerScreen);
    EXPECT_EQ(game->node<platform::MovieClip>("addDesignerScreen")->currentFrameLabel(), "PARIS1");
    EXPECT_EQ(text("txt"), shellseams::otherText(30, "D"));
    EXPECT_TRUE(GameObj::showDesignerScreen);
    EXPECT_EQ(game->run("tap addDesignerScreen/btnCool\nexpect screen customerScreen"), "");
    EXPECT_FALSE(game->game().designerScreen);
    EXPECT_FALSE(GameObj::showDesignerScreen);
    EXPECT_EQ(GameObj::currentCity, 2);
}

TEST_F(Designer, WelcomeClearsTheFlagSavesAndReopensTheList) {
    serveLaAndOpenParis();
    GameObj::currentCity = 2;
    GameObj::cityName = "PARIS";
    game->openScreen("customerScreen", "levelSelect");
    game->openPopup("addDesignerScreen", "PARIS1");
    EXPECT_EQ(text("txt"), shellseams::otherText(30, "D"));
    EXPECT_EQ(text("txt1"), shellseams::otherText(31, "D"));
    game->shot("designer_paris1");
    EXPECT_EQ(game->run("tap addDesignerScreen/btnCool\nexpect screen customerScreen"), "");
    EXPECT_FALSE(GameObj::showDesignerScreen);
    EXPECT_EQ(GameObj::currentCity, 2);
    EXPECT_FALSE(game->game().designerScreen);
    EXPECT_FALSE(career::checkForDesignerScreen());
    // Saved at once: the main store carries the cleared flag.
    auto stored = DocumentClass::sharedObjectData->get("showDesignerScreen");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->flagOr(true));
}

TEST_F(Designer, EveryWelcomeReadsItsCitysLetterInBothRecords) {
    game->openPopup("addDesignerScreen", "SHANGHAI1");
    EXPECT_EQ(text("txt"), shellseams::otherText(30, "R"));
    EXPECT_EQ(text("txt1"), shellseams::otherText(31, "R"));
}

TEST_F(Designer, AnUnknownLabelStillCloses) {
    GameObj::showDesignerScreen = true;
    game->openPopup("addDesignerScreen", "NEWYORK2");
    ASSERT_TRUE(game->game().designerScreen);
    EXPECT_EQ(game->run("tap addDesignerScreen/btnCool"), "");
    EXPECT_FALSE(game->game().designerScreen);
    EXPECT_TRUE(GameObj::showDesignerScreen);
    // Without a label nothing opens.
    game->openPopup("addDesignerScreen", std::nullopt);
    EXPECT_FALSE(game->game().designerScreen);
}
