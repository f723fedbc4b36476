#pragma once
// SaveCodec: the saved game's value forms. Each saved static goes into a store value of its own kind
// (whole number, real, flag, text, nested lists, records with text keys) and comes back by the rules of
// the load: an absent key gives 0 to a whole number, not-a-number to a real, false to a flag and the
// empty text to a text; a value of another kind converts as an assignment would (a real to a whole
// number by cutting the fraction, a number to its decimal text, a non-empty text to true ...).
// Lists and records that are absent, or stored as another kind, load as the static's default instead of
// as no value: every reader of the game indexes them. SavedGame is the caller; the tests use it to
// fabricate saves.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/StoreValue.h"
#include "state/GameRecords.h"
#include "state/Int32.h"

namespace savecodec {

using platform::StoreValue;

// ---- Into the store
inline StoreValue toStore(Int32 v) {
    return StoreValue(v.value());
}
inline StoreValue toStore(double v) {
    return StoreValue(v);
}
inline StoreValue toStore(bool v) {
    return StoreValue(v);
}
inline StoreValue toStore(const std::string& v) {
    return StoreValue(v);
}
// A millisecond time does not fit a 32-bit whole number; it is kept as a real, exact to 2^53.
inline StoreValue timeToStore(int64_t ms) {
    return StoreValue(static_cast<double>(ms));
}
StoreValue toStore(const ItemTime& v);
StoreValue toStore(const GemCoinAmount& v);
StoreValue toStore(const ContestOutfit& v);
StoreValue toStore(const ContestRecord& v);

// std::vector<bool> hands out proxies, not bools.
StoreValue toStore(const std::vector<bool>& list);

template <typename T>
StoreValue toStore(const std::vector<T>& list) {
    StoreValue::List out;
    out.reserve(list.size());
    for (const T& v : list) out.push_back(toStore(v));
    return out;
}
template <typename T>
StoreValue toStore(const std::map<std::string, T>& map) {
    StoreValue::Record out;
    for (const auto& [k, v] : map) out.emplace(k, toStore(v));
    return out;
}

// ---- Out of the store (nullptr: the key is absent)
Int32 readInt(const StoreValue* v);
double readReal(const StoreValue* v);
bool readFlag(const StoreValue* v);
std::string readText(const StoreValue* v);
int64_t readTime(const StoreValue* v);

// The number a value holds as a real, as a numeric assignment reads it (null 0, a text parsed, NaN
// for a text that is no number, a list or a record).
double numberOf(const StoreValue& v);

// Lists of scalars. fallback is the static's default; a stored list shorter than it is completed from
// it when pad is set (fixed-length lists that readers index up to their end).
std::vector<bool> readFlags(const StoreValue* v, const std::vector<bool>& fallback, bool pad);
std::vector<Int32> readInts(const StoreValue* v, const std::vector<Int32>& fallback, bool pad);
std::vector<double> readReals(const StoreValue* v, const std::vector<double>& fallback, bool pad);
std::vector<std::string> readTexts(const StoreValue* v, const std::vector<std::string>& fallback);
// Lists of lists: each inner list takes the default's list at its index as its own fallback.
std::vector<std::vector<bool>> readFlagLists(const StoreValue* v,
                                             const std::vector<std::vector<bool>>& fallback);
std::vector<std::vector<double>> readRealLists(const StoreValue* v,
                                               const std::vector<std::vector<double>>& fallback);
// Inner lists of production times are never padded: a garment type later in a list overrides an
// earlier one when the list is written into the database, so a default entry must not be appended.
std::vector<std::vector<ItemTime>> readItemTimeLists(const StoreValue* v,
                                                     const std::vector<std::vector<ItemTime>>& fallback);

ItemTime readItemTime(const StoreValue* v);
GemCoinAmount readGemCoin(const StoreValue* v);
ContestOutfit readOutfit(const StoreValue* v);
ContestRecord readContestRecord(const StoreValue* v);
std::map<std::string, ContestRecord> readContests(const StoreValue* v);

}  // namespace savecodec
