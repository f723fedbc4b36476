// The contest entry screen: the composition from the cuts worn, the upload's reply words in any case
// with the participation prize, the dialog each answer opens, one POST for a double Submit, and the
// snapshot written to the gallery.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "contests/ContestRun.h"
#include "contests/finalScreen/FinalScreen.h"
#include "contests/finalScreen/FinalScreenRules.h"
#include "fakes/FakeHttpServer.h"
#include "platform/render/BitmapOps.h"
#include "state/ImageWriter.h"

using contestrun::Contest;
using contestrun::ContestRun;

namespace {

using G = GameObj;
using finalscreen::Outcome;

// Gives the record an outfit for each of the eleven kinds, as ContestRun::add does, then labels
// only those named. The others keep the label of a default outfit.
ContestRecord withLabels(std::initializer_list<std::pair<const char*, const char*>> labels) {
    ContestRecord r;
    for (const char* kind :
         {"dress", "top", "pant", "skirt", "short", "scarf", "jacket", "beachwear", "sarong", "shoes", "bag"})
        r.outfits[kind] = ContestOutfit{};
    for (auto [kind, label] : labels) r.outfits[kind].itemLabel = label;
    return r;
}

// The record stays the same for every row and only the worn list changes. Shoes, dress, scarf come
// out as "d|sc|s", so the order of wearing has no effect, and a dress alone gives "d" although
// seven other kinds have labels.
TEST(FinalScreenRules, CompositionFromTheCutsWorn) {
    struct Case {
        std::vector<std::string> worn;
        std::string expected;
    };
    const ContestRecord r = withLabels({{"top", "t"},
                                        {"pant", "p"},
                                        {"shoes", "s"},
                                        {"dress", "d"},
                                        {"scarf", "sc"},
                                        {"beachwear", "b"},
                                        {"sarong", "sa"},
                                        {"bag", "g"}});
    for (const Case& c : std::vector<Case>{{{"top", "pant", "shoes"}, "t|p|s"},
                                           {{"shoes", "dress", "scarf"}, "d|sc|s"},
                                           {{"beachwear", "sarong"}, "|b|sa"},
                                           {{"beachwear", "shoes"}, "|b|s"},
                                           // labels of kinds not worn stay out
                                           {{"dress"}, "d"},
                                           {{}, ""}}) {
        EXPECT_EQ(finalscreen::entryComposition(r, c.worn), c.expected);
    }
}

// The failure field is left at its default, so the reply counts as delivered and only its status
// and body decide the outcome.
platform::HttpReply replyOf(const std::string& body, int status = 200) {
    platform::HttpReply r;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

TEST(FinalScreenRules, ReplyWordsInAnyCase) {
    struct Case {
        platform::HttpReply reply;
        Outcome outcome;
        int32_t gems, coins;
        std::string dialog;
    };
    // A request that got no answer: the failure is set and there is no body to read.
    platform::HttpReply failed;
    failed.failure = platform::HttpFailure::Timeout;
    // The prize is read leniently: the text "2" counts as 2, -5 coins become 0, and a missing
    // prize is 0 and 0. The status is weighed before the body, so an "ok" with status 500 is still
    // failed. An unknown word and a body that is not JSON both end as unreadable, which opens no
    // dialog.
    const std::vector<Case> cases{
        {replyOf(
             R"({"result":"ok","participation_prize":{"participation_gems":1,"participation_coins":50}})"),
         Outcome::accepted, 1, 50, "qualify"},
        {replyOf(
             R"({"result":"OK","participation_prize":{"participation_gems":"2","participation_coins":-5}})"),
         Outcome::accepted, 2, 0, "qualify"},
        {replyOf(R"({"result":"Ok"})"), Outcome::accepted, 0, 0, "qualify"},
        {replyOf(R"({"result":"ERROR:Expired"})"), Outcome::expired, 0, 0, "reject"},
        {replyOf(R"({"result":"error"})"), Outcome::refused, 0, 0, "sizeZero"},
        {replyOf(R"({"result":"maybe"})"), Outcome::unreadable, 0, 0, ""},
        {replyOf("<html>"), Outcome::unreadable, 0, 0, ""},
        {replyOf(R"({"result":"ok"})", 500), Outcome::failed, 0, 0, "failed"},
        {failed, Outcome::failed, 0, 0, "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.text());
        const finalscreen::Answer a = finalscreen::readUploadReply(c.reply);
        EXPECT_EQ(a.outcome, c.outcome);
        EXPECT_EQ(a.gems, c.gems);
        EXPECT_EQ(a.coins, c.coins);
        EXPECT_EQ(finalscreen::dialogFor(a.outcome), c.dialog);
    }
}

// A run on the entry screen with the entry's dress and shoes designed, the fake contest server
// taking the upload.
struct Entry : ::testing::Test {
    // Declared before the run so that it is destroyed after it: the game never outlives the server
    // it talks to.
    fakes::FakeHttpServer server;
    std::unique_ptr<ContestRun> run;

    // A fatal failure in here keeps the test body from running, so the tests can rely on a
    // listening server and an open entry screen.
    void SetUp() override {
        ASSERT_TRUE(server.ok());
        run = std::make_unique<ContestRun>();
        // These globals are static and outlast a test, so each test sets them again. The balances
        // checked later are counted from the 1000 coins and 10 gems given here.
        G::BASE_URL = server.baseUrl();
        DocumentClass::googlePlayerId = "fake-1";
        DocumentClass::netConnectionAvailable = true;
        run->services.signedIn = true;
        G::totalCoins = 1000;
        G::totalGems = 10;
        Contest c;
        // Narrowed before add(), which copies the kinds into the record. The entry then needs just
        // these two garments.
        c.kinds = {"dress", "shoes"};
        c.started = true;
        // A reference to the stored record, not a copy, so the changes below reach the one the
        // game reads.
        ContestRecord& r = run->add(c);
        r.coinSpent = 120;
        // Makes each garment count as designed: a ready status, an output, a label such as
        // "dress3" and a picture on disk. The labels lead to the composition "dress3|shoes3".
        for (const char* kind : {"dress", "shoes"}) {
            r.outfits[kind].status = "ready";
            r.outfits[kind].output = kind;
            r.outfits[kind].itemLabel = std::string(kind) + "3";
            writePicture(ImageWriter::contestPicturePath(r.theme, kind));
        }
        // The default id of Contest, under which add() stored the record. It is set before the
        // screen opens.
        G::contestId = "101";
        run->navigate("finalScreen", "challengeOrderScreen");
        run->run("wait 200");
        ASSERT_EQ(run->current(), "finalScreen");
    }
    void writePicture(const std::string& path) {
        platform::BitmapData b(60, 80, false, 0xFFCC2244);
        auto png = platform::encodePng(b);
        const std::filesystem::path file = std::filesystem::path(run->dataDir()) / path;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when this returns.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
    }
    // The pointer owns nothing, so it is fetched anew for each use and not kept across a change of
    // screen.
    FinalScreen* screen() { return run->live<FinalScreen>("finalScreen").get(); }
    std::vector<fakes::RecordedRequest> uploads() {
        std::vector<fakes::RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == "/uploads/add") out.push_back(r);
        return out;
    }
};

// The reply's prize of 1 gem and 50 coins turns 10 and 1000 into 11 and 1050. The 120 coins spent
// on the design are reported to the server but not charged again.
TEST_F(Entry, AnAcceptedEntryPaysAndResetsAndOpensQualify) {
    server.on("POST", "/uploads/add",
              fakes::FakeReply::json(
                  {{"result", "OK"},
                   {"participation_prize", {{"participation_gems", 1}, {"participation_coins", 50}}}}));
    ASSERT_TRUE(screen()->dressed());
    // An empty result means that the tap reached the button; a refused tap returns a text, as the
    // second one does.
    EXPECT_EQ(run->run("tap finalScreen/btnReward"), "");
    EXPECT_TRUE(screen()->uploading());
    // The overlay takes the second tap; a resume after a sign-in while the upload is out sends nothing.
    EXPECT_NE(run->run("tap finalScreen/btnReward"), "");
    // Called directly, without a tap, so the overlay cannot stop it. The screen itself has to see
    // that an upload is out.
    screen()->submitContest();
    run->run("wait 500");
    const auto sent = uploads();
    // Stops the test on any other count, since the lines below read the first upload.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].param("composition"), "dress3|shoes3");
    EXPECT_EQ(sent[0].param("coins_spent"), "120");
    EXPECT_EQ(sent[0].param("image_name"), "fake-1_101");
    EXPECT_EQ(sent[0].header("Content-type"), "application/octet-stream");
    // Skips the first byte of the PNG signature, which is not a letter.
    EXPECT_EQ(sent[0].body.substr(1, 3), "PNG");
    EXPECT_EQ(G::totalCoins, 1050);
    EXPECT_EQ(G::totalGems, 11);
    EXPECT_EQ(G::participationCoins, 50);
    // Acceptance counts the submission, ends the started state and puts the garments back to
    // "start", but coinSpent keeps its value.
    EXPECT_EQ(run->record("101").submission, 1);
    EXPECT_FALSE(run->record("101").challengeStarted);
    EXPECT_EQ(run->record("101").outfits["dress"].status, "start");
    EXPECT_EQ(run->record("101").coinSpent, 120);
    EXPECT_EQ(run->popupNow(), "addVotePopup");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "qualify");
    EXPECT_FALSE(screen()->uploading());
}

// All rows share one run and nothing is restored between them. This works because none of these
// answers may touch coins, submissions or garments, so the entry can be submitted again each time.
TEST_F(Entry, EveryOtherAnswerLeavesTheEntryAndEndsTheWait) {
    struct Case {
        fakes::FakeReply reply;
        std::string dialog;
    };
    for (const Case& c : std::vector<Case>{{fakes::FakeReply::json({{"result", "error:expired"}}), "reject"},
                                           {fakes::FakeReply::json({{"result", "Error"}}), "sizeZero"},
                                           {fakes::FakeReply::withStatus(502), "failed"},
                                           {fakes::FakeReply::malformedJson(), ""}}) {
        SCOPED_TRACE(c.dialog);
        // Registering the same route again sets the answer for this row's upload.
        server.on("POST", "/uploads/add", c.reply);
        EXPECT_EQ(run->run("tap finalScreen/btnReward"), "");
        run->run("wait 500");
        EXPECT_FALSE(screen()->uploading());
        EXPECT_EQ(G::totalCoins, 1000);
        EXPECT_EQ(run->record("101").submission, 0);
        EXPECT_EQ(run->record("101").outfits["dress"].status, "ready");
        if (c.dialog.empty()) {
            EXPECT_NE(run->popupNow(), "addVotePopup");
        } else {
            EXPECT_EQ(run->popupNow(), "addVotePopup");
            EXPECT_EQ(Game::currenPopUpLabel.value_or(""), c.dialog);
            // Closing the dialog frees the screen for the next row's tap. The last row also
            // depends on it, as it expects addVotePopup not to be the current popup.
            run->popup("removeVotePopup");
            // The entry screen may no longer be current after a dialog, and the next tap needs it.
            if (run->current() != "finalScreen") run->navigate("finalScreen", "challengeOrderScreen");
            run->run("wait 200");
        }
    }
}

// The service stays signed out throughout, so the upload comes from handleSignIn and not from a
// repeated check of that flag.
TEST_F(Entry, SignedOutSubmitAsksToSignInAndTheResumeSendsOnce) {
    server.on("POST", "/uploads/add", fakes::FakeReply::json({{"result", "ok"}}));
    run->services.signedIn = false;
    EXPECT_EQ(run->run("tap finalScreen/btnReward"), "");
    EXPECT_EQ(G::signInCount, 1);
    EXPECT_EQ(run->popupNow(), "addVotePopup");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "signIn");
    EXPECT_EQ(run->calls("triggerEvent MP - Submit Entry|Sign In|1"), 1u);
    // Two resumes with no wait between them: the second comes while the first upload is still out
    // and must send nothing.
    screen()->handleSignIn();
    screen()->handleSignIn();
    run->run("wait 500");
    EXPECT_EQ(uploads().size(), 1u);
}

// The tap itself succeeds. The missing network is noticed afterwards, where it raises the counter
// and logs the event in place of an upload.
TEST_F(Entry, NoNetworkCountsAndSendsNothing) {
    DocumentClass::netConnectionAvailable = false;
    EXPECT_EQ(run->run("tap finalScreen/btnReward"), "");
    run->run("wait 300");
    EXPECT_EQ(G::noInternetCount, 1);
    EXPECT_EQ(run->calls("triggerEvent MP - Submit Entry|No Internet|1"), 1u);
    EXPECT_EQ(uploads().size(), 0u);
}

TEST_F(Entry, SnapWritesAJpegToTheGallery) {
    const std::string docs = run->dataDir() + "/documents";
    EXPECT_EQ(run->run("tap finalScreen/btnSnap"), "");
    run->run("wait 1000");
    EXPECT_EQ(run->popupNow(), "addPopUp");
    size_t jpegs = 0;
    // Iterating a folder that does not exist throws, so a gallery that was never created fails the
    // test too. Only names that start with "mdv_" and end in ".jpg" are counted.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(docs) / "Pictures/ModivaneGallery"))
        if (e.path().extension() == ".jpg" && e.path().filename().string().rfind("mdv_", 0) == 0) ++jpegs;
    EXPECT_EQ(jpegs, 1u);
    // Submit has to be visible once the snapshot is done.
    EXPECT_TRUE(run->shown("finalScreen/btnReward"));
}

}  // namespace
