// The rule functions of GameObj: the start-up unlock, the heart ladder, and the two contest garment
// list rules. They send their SQL through DocumentClass's connection and save through the saved game.
#include <algorithm>

#include "platform/core/Log.h"
#include "state/CityTable.h"
#include "state/ContestGarments.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"
#include "state/SavedGame.h"

namespace {

ContestRecord* contestInHand() {
    auto it = GameObj::runningContest.find(GameObj::contestId);
    return it == GameObj::runningContest.end() ? nullptr : &it->second;
}

}  // namespace

void GameObj::calculateItem() {
    int open = 0;
    for (std::size_t i = 1; i + 1 < levelCompletedArr.size(); ++i)
        if (levelCompletedArr[i]) ++open;
    if (open < 1 || !DocumentGlobals::sqlConn) return;
    sqlconnect& sql = *DocumentGlobals::sqlConn;
    // One transaction for the five tables: one commit and its disk syncs at every start instead of
    // five, and never a catalogue half opened. Inside a caller's transaction the statements join it.
    if (!sql.begin()) return;
    for (const char* table : {"textures", "accessories", "patterns", "prints", "canvas"})
        sql.updateTable("UPDATE " + std::string(table) + " SET state = ?", {unlock});
    // Nothing is lost by a refused commit: the next start opens the catalogue again.
    if (!sql.commit())
        platform::logWarn("start-up unlock: not committed; the catalogue opens at the next start");
}

void GameObj::updateCityHeartsRequirement() {
    const std::size_t ladderLength = std::size_t(CityTable::city(CityTable::kCities).lastLevel) + 1;
    if (levelHeartArr.size() < ladderLength) levelHeartArr.resize(ladderLength, 0);
    Int32 previous = 0;
    for (int p = 1; p <= CityTable::kCities; ++p) {
        // A city the configuration has never named stops the run; the later cities keep what they had.
        if (dynamicHeartArray.size() <= std::size_t(p) || dynamicHeartArray[p].size() < 2) return;
        const Int32 hearts(dynamicHeartArray[p][0]);
        const Int32 coins(dynamicHeartArray[p][1]);
        const Int32 d = p == 1 ? hearts : hearts - previous;
        const int n = CityTable::city(p).levels;
        const int end = CityTable::city(p).lastLevel;
        const Int32 step = d / n;
        const Int32 r = d - step * n;
        for (int level = end - n + 1; level < end; ++level)
            levelHeartArr[level] = levelHeartArr[level - 1] + step;
        levelHeartArr[end] = levelHeartArr[end - 1] + step + r;
        if (DocumentGlobals::sqlConn)
            DocumentGlobals::sqlConn->updateTable("UPDATE city SET hearts = ?, money = ? WHERE ID = ?",
                                                  {hearts, coins, std::string(CityTable::idOf(p))});
        previous = hearts;
    }
}

std::vector<std::string>& GameObj::removeValueFromArray(std::vector<std::string>& array,
                                                        const std::vector<std::string>& values) {
    for (const std::string& v : values) {
        auto it = std::find(array.begin(), array.end(), v);
        if (it != array.end()) array.erase(it);
    }
    return array;
}

void GameObj::manageChallengeOrders() {
    ContestRecord* record = contestInHand();
    if (!record) return;
    static const std::vector<std::string> beach = {"dress", "top", "pant", "skirt", "short"};
    static const std::vector<std::string> dress = {"top", "pant", "skirt", "short", "beachwear", "sarong"};
    static const std::vector<std::string> top = {"dress", "beachwear", "sarong"};
    static const std::vector<std::string> pant = {"dress", "skirt", "short", "beachwear", "sarong"};
    static const std::vector<std::string> skirt = {"dress", "pant", "short", "beachwear", "sarong"};
    static const std::vector<std::string> shorts = {"dress", "pant", "skirt"};
    const std::string& design = SELECTED_DESIGN;
    if (design == "beachwearScreen" || design == "sarongScreen") {
        removeValueFromArray(record->allItem, beach);
    } else if (design == "dressScreen") {
        removeValueFromArray(record->allItem, dress);
    } else if (design == "topScreen") {
        removeValueFromArray(record->allItem, top);
    } else if (design == "pantScreen") {
        removeValueFromArray(record->allItem, pant);
    } else if (design == "skirtScreen") {
        removeValueFromArray(record->allItem, skirt);
    } else if (design == "shortScreen") {
        removeValueFromArray(record->allItem, shorts);
    }
    record->orderLength = Int32(record->allItem.size());
    SavedGame::flushSharedObjectData();
}

void GameObj::modifyOrderList() {
    ContestRecord* record = contestInHand();
    if (!record) return;
    ImageWriter& writer = ImageWriter::getInstance();
    const std::size_t count =
        std::min<std::size_t>(std::max<int32_t>(record->orderLength, 0), record->allItem.size());
    for (std::size_t i = 0; i < count; ++i)
        writer.deleteSelectedFile(ImageWriter::contestPicturePath(record->theme, record->allItem[i]));
    record->challengeStarted = false;
    ContestGarments::resetEntry(*record);
    record->allItem = record->origItem;
    record->orderLength = Int32(record->origItem.size());
    SavedGame::flushSharedObjectData();
}
