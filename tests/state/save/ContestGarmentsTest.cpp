// The one writer of a contest garment's state: what each state change writes and empties, that it is
// saved when the call returns, and that a contest or a garment that is gone changes nothing.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "state/ContestGarments.h"
#include "state/SaveCodec.h"

using namespace savetest;
using G = GameObj;

namespace {

// Fills the record in memory only and saves nothing, so whatever a test later finds in the store
// was put there by the call under test.
ContestRecord& designed(const std::string& id) {
    ContestRecord& r = G::runningContest[id];
    r.theme = "Gala";
    // Gives each kind a finished design to lose: "dress" gets output "dress.png", orderTime 360
    // and label "dress2".
    for (const auto& kind : G::allItem)
        r.outfits[kind] = {"production", kind + ".png", "1700000360000", 360, kind + "2"};
    return r;
}

// Reads the garment back from the stored main record, not from G::runningContest, so a change made
// only in memory fails the test. An id or kind that was not saved makes at() throw.
ContestOutfit savedOutfit(SaveEnv& env, const std::string& id, const std::string& kind) {
    const StoreRecord main = env.mainFile();
    EXPECT_TRUE(main.count("runningContest"));
    // EXPECT_TRUE does not stop the function, so this return keeps at() below from throwing.
    if (!main.count("runningContest")) return {};
    return savecodec::readContests(&main.at("runningContest")).at(id).outfits.at(kind);
}

}  // namespace

TEST(ContestGarments, SetStateWritesTheStatusAndStartEmptiesTheDesign) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    designed("c1");

    ContestGarments::setState("dress", "ready", "c1");
    const ContestOutfit ready = savedOutfit(env, "c1", "dress");
    EXPECT_EQ(ready.status, "ready") << "saved when the call returns";
    EXPECT_EQ(ready.output, "dress.png");
    EXPECT_EQ(ready.timeStamp, "1700000360000");
    EXPECT_EQ(ready.itemLabel, "dress2");

    ContestGarments::setState("top", "start", "c1");
    const ContestOutfit start = savedOutfit(env, "c1", "top");
    EXPECT_EQ(start.status, "start");
    EXPECT_EQ(start.output, "");
    EXPECT_EQ(start.timeStamp, "");
    EXPECT_EQ(start.itemLabel, "");
    EXPECT_EQ(start.orderTime, 360) << "the production time stays";
    EXPECT_EQ(G::runningContest["c1"].outfits["pant"].status, "production") << "only the garment named";
}

TEST(ContestGarments, AContestOrGarmentThatIsGoneChangesNothing) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    designed("c1");
    ContestGarments::setState("dress", "ready", "gone");
    // Here the contest exists but has no "hat" outfit; setState must not add one, unlike
    // recordDesign.
    ContestGarments::setState("hat", "start", "c1");
    EXPECT_FALSE(ContestGarments::applyState("dress", "ready", "gone"));
    EXPECT_FALSE(ContestGarments::recordDesign("gone", "dress", "start", 10, 1, "d1"));
    // count() looks without inserting; operator[] would itself create the record.
    EXPECT_FALSE(G::runningContest.count("gone")) << "no record is made";
    EXPECT_FALSE(G::runningContest["c1"].outfits.count("hat"));
    // Nothing was saved: the stored contests are still those of the first run.
    const StoreRecord main = env.mainFile();
    ASSERT_TRUE(main.count("runningContest"));
    // "c1" exists only in memory, so a save by any call above would have stored it and left this
    // map non-empty.
    EXPECT_TRUE(savecodec::readContests(&main.at("runningContest")).empty());
}

TEST(ContestGarments, RecordDesignWritesTheFiveFieldsAndSaves) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    ContestRecord& r = G::runningContest["c2"];
    // Only "dress" is present, so recording "shoes" has to create its outfit.
    r.outfits["dress"] = ContestOutfit{};
    ContestOutfit* o =
        ContestGarments::recordDesign("c2", "shoes", "production", 90, 1700000090000, "shoes4");
    ASSERT_TRUE(o) << "a record without the kind's outfit gets one";
    const ContestOutfit saved = savedOutfit(env, "c2", "shoes");
    EXPECT_EQ(saved.status, "production");
    // The file name is not passed in: it is built from the kind, "shoes" giving "shoes.png".
    EXPECT_EQ(saved.output, "shoes.png");
    EXPECT_EQ(saved.orderTime, 90);
    // Passed as a number, stored as text.
    EXPECT_EQ(saved.timeStamp, "1700000090000");
    EXPECT_EQ(saved.itemLabel, "shoes4");
}
