/*
 * Turns the game's records into trees of store values and back. Writing is direct, while reading
 * never reports an error: scalar readers convert whatever kind they find, list readers fall back
 * to a given default, and record readers start from a default-built struct and overwrite the
 * fields that are present. Null pointers stand for absent keys throughout, so readers can be
 * nested and passed to one another. No state is kept between calls, but the key texts on the
 * writing and reading sides must stay identical.
 */
#include "state/SaveCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace savecodec {

namespace {

using List = StoreValue::List;
using Record = StoreValue::Record;

// The pointer leads into rec itself and holds only as long as that entry exists.
const StoreValue* member(const Record& rec, std::string_view key) {
    auto it = rec.find(key);
    return it == rec.end() ? nullptr : &it->second;
}

// Decimal text of a real in its shortest form ("7.5", "3", "NaN").
std::string realText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which to_chars would write as "-0".
    if (d == 0) return "0";
    // The longest fixed text has a minus sign, "0.", five zeros and 17 digits, 25 characters in
    // all, so the buffer cannot run out and the result needs no error check.
    char buf[64];
    // Plain digits ("12000000", not "1.2e+07"); only very large or very small magnitudes keep an exponent.
    const double m = std::fabs(d);
    // For example, 0.0000005 is below 1e-6 and becomes "5e-07", while 0.25 stays "0.25".
    auto res = m >= 1e-6 && m < 1e21 ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed)
                                     : std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

// Blank text is 0, and anything else must be a number from end to end once trimmed: " 42 " gives
// 42, but "12px" gives NaN because parsing stops at the "p". A value outside the range of a
// double, such as "1e999", gives NaN too.
double parseNumber(const std::string& text) {
    std::size_t b = 0, e = text.size();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (b < e && space(text[b])) ++b;
    while (e > b && space(text[e - 1])) --e;
    if (b == e) return 0;
    // from_chars accepts a leading minus but no plus. A lone "+" leaves nothing to parse and ends
    // as NaN.
    if (text[b] == '+') ++b;
    double d = 0;
    auto res = std::from_chars(text.data() + b, text.data() + e, d);
    if (res.ec != std::errc() || res.ptr != text.data() + e) return std::numeric_limits<double>::quiet_NaN();
    return d;
}

// The stored value of a record field, or the struct's own default when the field is absent.
template <typename T, typename Reader>
void readField(const Record& rec, std::string_view key, T& into, Reader reader) {
    // The reader runs only for a present key, so its own result for an absent one (NaN from
    // readReal, say) never replaces the struct's default. A key stored as null is present and does
    // go through the reader.
    if (const StoreValue* v = member(rec, key)) into = reader(v);
}

}  // namespace

StoreValue toStore(const std::vector<bool>& list) {
    List out;
    out.reserve(list.size());
    for (bool b : list) out.emplace_back(b);
    return out;
}

StoreValue toStore(const ItemTime& v) {
    return Record{{"item", StoreValue(v.item)}, {"time", StoreValue(v.time)}};
}

StoreValue toStore(const GemCoinAmount& v) {
    return Record{{"G", toStore(v.G)}, {"C", toStore(v.C)}};
}

// readOutfit looks these fields up by the same key texts.
StoreValue toStore(const ContestOutfit& v) {
    return Record{{"status", toStore(v.status)},
                  {"output", toStore(v.output)},
                  {"timeStamp", toStore(v.timeStamp)},
                  {"orderTime", toStore(v.orderTime)},
                  {"itemLabel", toStore(v.itemLabel)}};
}

// These keys are the saved form of a contest and are repeated in readContestRecord. A key changed
// on one side only makes the field load as its default, without any error. The nested fields go
// through the overloads for amounts, lists and maps.
StoreValue toStore(const ContestRecord& v) {
    return Record{{"challengeStarted", toStore(v.challengeStarted)},
                  {"challengeOver", toStore(v.challengeOver)},
                  {"theme", toStore(v.theme)},
                  {"themeBG", toStore(v.themeBG)},
                  {"custNo", toStore(v.custNo)},
                  {"cost", toStore(v.cost)},
                  {"beachwear", toStore(v.beachwear)},
                  {"contestEnd", toStore(v.contestEnd)},
                  {"votingEnd", toStore(v.votingEnd)},
                  {"submission", toStore(v.submission)},
                  {"orderLength", toStore(v.orderLength)},
                  {"coinSpent", toStore(v.coinSpent)},
                  {"outfits", toStore(v.outfits)},
                  {"allItem", toStore(v.allItem)},
                  {"origItem", toStore(v.origItem)},
                  {"prizes", toStore(v.prizes)},
                  {"votingPrize", toStore(v.votingPrize)},
                  {"eventType", toStore(v.eventType)},
                  {"specialEvent", toStore(v.specialEvent)},
                  {"description", toStore(v.description)},
                  {"eventPromo", toStore(v.eventPromo)}};
}

// The getIf results are dereferenced unchecked because kind() has just established which one is
// held. Int and Flag convert to a double without loss.
double numberOf(const StoreValue& v) {
    switch (v.kind()) {
        case StoreValue::Kind::Null:
            return 0;
        case StoreValue::Kind::Int:
            return *v.getIf<int32_t>();
        case StoreValue::Kind::Real:
            return *v.getIf<double>();
        case StoreValue::Kind::Flag:
            return *v.getIf<bool>() ? 1 : 0;
        case StoreValue::Kind::Text:
            return parseNumber(*v.getIf<std::string>());
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

// A stored whole number is returned directly; other kinds go through numberOf first. The text "
// 12.7 " is parsed as 12.7 and then cut to 12.
Int32 readInt(const StoreValue* v) {
    if (!v) return 0;
    if (const auto* i = v->getIf<int32_t>()) return *i;
    return Int32(numberOf(*v));  // NaN gives 0
}

// Absent and null differ here: an absent key gives NaN, a stored null gives 0.
double readReal(const StoreValue* v) {
    if (!v) return std::numeric_limits<double>::quiet_NaN();
    return numberOf(*v);
}

// Text counts by its length and not its meaning, so "false" and "0" both read as true. A list or a
// record is true even when empty.
bool readFlag(const StoreValue* v) {
    if (!v) return false;
    switch (v->kind()) {
        case StoreValue::Kind::Null:
            return false;
        case StoreValue::Kind::Int:
            return *v->getIf<int32_t>() != 0;
        case StoreValue::Kind::Real: {
            double d = *v->getIf<double>();
            // NaN compares unequal to 0 and would pass for true without the second test.
            return d != 0 && !std::isnan(d);
        }
        case StoreValue::Kind::Flag:
            return *v->getIf<bool>();
        case StoreValue::Kind::Text:
            return !v->getIf<std::string>()->empty();
        default:
            return true;
    }
}

// Int 3 and real 3.0 both give "3", so the text does not depend on which numeric kind was stored.
// Null, lists and records give the empty text.
std::string readText(const StoreValue* v) {
    if (!v) return {};
    switch (v->kind()) {
        case StoreValue::Kind::Int:
            return std::to_string(*v->getIf<int32_t>());
        case StoreValue::Kind::Real:
            return realText(*v->getIf<double>());
        case StoreValue::Kind::Flag:
            return *v->getIf<bool>() ? "true" : "false";
        case StoreValue::Kind::Text:
            return *v->getIf<std::string>();
        default:
            return {};
    }
}

// Accepts a time stored as a whole number, a real or numeric text, and cuts any fraction:
// 86400000.9 becomes 86400000.
int64_t readTime(const StoreValue* v) {
    if (!v) return 0;
    if (const auto* i = v->getIf<int32_t>()) return *i;
    double d = numberOf(*v);
    // Outside this range a time is no time; 0 is the "never" of the daily bonus.
    if (!std::isfinite(d) || std::fabs(d) > 9.0e15) return 0;
    // The bound 9.0e15 lies just below 2^53 (9007199254740992), so whole milliseconds in range are
    // exact in a double and the cast cannot overflow.
    return static_cast<int64_t>(std::trunc(d));
}

namespace {

// The fallback replaces the whole list only when v is absent or not a list. A stored empty list is
// a real value and stays empty unless pad is set. The pointer handed to elem is never null.
template <typename T, typename Elem>
std::vector<T> readScalarList(const StoreValue* v, const std::vector<T>& fallback, bool pad, Elem elem) {
    const List* list = v ? v->getIf<List>() : nullptr;
    if (!list) return fallback;
    std::vector<T> out;
    out.reserve(std::max(list->size(), fallback.size()));
    for (const StoreValue& e : *list) out.push_back(elem(&e));
    // Only the missing tail is filled: with fallback {1, 2, 3}, a stored {9} becomes {9, 2, 3}. A
    // stored list longer than the fallback keeps its extra entries.
    if (pad)
        for (std::size_t i = out.size(); i < fallback.size(); ++i) out.push_back(fallback[i]);
    return out;
}

// The outer list is always completed from the fallback, whatever inner does with its own list.
// With three default lists and two stored, the third is copied from the default. A stored list
// beyond the default's end gets the empty list as its fallback.
template <typename T, typename Inner>
std::vector<std::vector<T>> readNested(const StoreValue* v, const std::vector<std::vector<T>>& fallback,
                                       Inner inner) {
    const List* list = v ? v->getIf<List>() : nullptr;
    if (!list) return fallback;
    static const std::vector<T> none;
    std::vector<std::vector<T>> out;
    for (std::size_t i = 0; i < list->size(); ++i)
        out.push_back(inner(&(*list)[i], i < fallback.size() ? fallback[i] : none));
    for (std::size_t i = out.size(); i < fallback.size(); ++i) out.push_back(fallback[i]);
    return out;
}

}  // namespace

std::vector<bool> readFlags(const StoreValue* v, const std::vector<bool>& fallback, bool pad) {
    return readScalarList(v, fallback, pad, readFlag);
}
std::vector<Int32> readInts(const StoreValue* v, const std::vector<Int32>& fallback, bool pad) {
    return readScalarList(v, fallback, pad, readInt);
}
std::vector<double> readReals(const StoreValue* v, const std::vector<double>& fallback, bool pad) {
    // An entry may be a one-element list around the number (the remote configuration's form).
    return readScalarList(v, fallback, pad, [](const StoreValue* e) {
        // A list with no entry or several falls through to numberOf and gives NaN, so the entries
        // after it keep their positions.
        if (const List* l = e->getIf<List>(); l && l->size() == 1) return numberOf(l->front());
        return numberOf(*e);
    });
}
// Never padded, so a shorter stored list keeps its length.
std::vector<std::string> readTexts(const StoreValue* v, const std::vector<std::string>& fallback) {
    return readScalarList(v, fallback, false, readText);
}

// Inner lists are padded as well. An inner value that is not a list is replaced whole by the
// default's list at that index.
std::vector<std::vector<bool>> readFlagLists(const StoreValue* v,
                                             const std::vector<std::vector<bool>>& fallback) {
    return readNested(
        v, fallback, [](const StoreValue* e, const std::vector<bool>& fb) { return readFlags(e, fb, true); });
}

std::vector<std::vector<double>> readRealLists(const StoreValue* v,
                                               const std::vector<std::vector<double>>& fallback) {
    return readNested(v, fallback, [](const StoreValue* e, const std::vector<double>& fb) {
        return readReals(e, fb, true);
    });
}

std::vector<std::vector<ItemTime>> readItemTimeLists(const StoreValue* v,
                                                     const std::vector<std::vector<ItemTime>>& fallback) {
    // Only the inner padding is off: missing outer entries are still added, and an inner value
    // that is not a list still takes the default's list.
    return readNested(v, fallback, [](const StoreValue* e, const std::vector<ItemTime>& fb) {
        return readScalarList(e, fb, false, readItemTime);
    });
}

// An entry that is no record gives a default-built ItemTime, so it still takes up its place in the
// list.
ItemTime readItemTime(const StoreValue* v) {
    ItemTime out;
    const Record* rec = v ? v->getIf<Record>() : nullptr;
    if (!rec) return out;
    readField(*rec, "item", out.item, readText);
    readField(*rec, "time", out.time, readReal);
    return out;
}

// Each field stands alone: a record holding only "G" leaves C at the struct's default.
GemCoinAmount readGemCoin(const StoreValue* v) {
    GemCoinAmount out;
    const Record* rec = v ? v->getIf<Record>() : nullptr;
    if (!rec) return out;
    readField(*rec, "G", out.G, readInt);
    readField(*rec, "C", out.C, readInt);
    return out;
}

ContestOutfit readOutfit(const StoreValue* v) {
    ContestOutfit out;
    const Record* rec = v ? v->getIf<Record>() : nullptr;
    if (!rec) return out;
    readField(*rec, "status", out.status, readText);
    readField(*rec, "output", out.output, readText);
    // A time stamp stored as a number is accepted too and becomes its decimal text.
    readField(*rec, "timeStamp", out.timeStamp, readText);
    readField(*rec, "orderTime", out.orderTime, readInt);
    readField(*rec, "itemLabel", out.itemLabel, readText);
    return out;
}

namespace {
// Keys are kept even when their value is unusable; reader then supplies the default for that
// entry. T appears only in the result type, so callers have to name it.
template <typename T, typename Reader>
std::map<std::string, T> readMap(const StoreValue* v, Reader reader) {
    std::map<std::string, T> out;
    const Record* rec = v ? v->getIf<Record>() : nullptr;
    if (!rec) return out;
    for (const auto& [k, e] : *rec) out.emplace(k, reader(&e));
    return out;
}
}  // namespace

// Reads field by field, so one absent or odd value does not disturb the others. Anything but a
// record gives a contest made wholly of defaults.
ContestRecord readContestRecord(const StoreValue* v) {
    ContestRecord out;
    const Record* rec = v ? v->getIf<Record>() : nullptr;
    if (!rec) return out;
    readField(*rec, "challengeStarted", out.challengeStarted, readFlag);
    readField(*rec, "challengeOver", out.challengeOver, readFlag);
    readField(*rec, "theme", out.theme, readText);
    readField(*rec, "themeBG", out.themeBG, readText);
    readField(*rec, "custNo", out.custNo, readInt);
    readField(*rec, "cost", out.cost, readGemCoin);
    readField(*rec, "beachwear", out.beachwear, readText);
    readField(*rec, "contestEnd", out.contestEnd, readInt);
    readField(*rec, "votingEnd", out.votingEnd, readInt);
    readField(*rec, "submission", out.submission, readInt);
    readField(*rec, "orderLength", out.orderLength, readInt);
    readField(*rec, "coinSpent", out.coinSpent, readInt);
    // When the key is present but holds no record, the result is an empty map, which replaces the
    // struct's default.
    readField(*rec, "outfits", out.outfits,
              [](const StoreValue* e) { return readMap<ContestOutfit>(e, readOutfit); });
    // The lambda supplies the empty fallback that readTexts needs, so a present value that is not
    // a list becomes an empty list.
    readField(*rec, "allItem", out.allItem, [](const StoreValue* e) { return readTexts(e, {}); });
    readField(*rec, "origItem", out.origItem, [](const StoreValue* e) { return readTexts(e, {}); });
    readField(*rec, "prizes", out.prizes,
              [](const StoreValue* e) { return readMap<GemCoinAmount>(e, readGemCoin); });
    readField(*rec, "votingPrize", out.votingPrize, readGemCoin);
    readField(*rec, "eventType", out.eventType, readText);
    readField(*rec, "specialEvent", out.specialEvent, readText);
    readField(*rec, "description", out.description, readText);
    readField(*rec, "eventPromo", out.eventPromo, readText);
    return out;
}

// A contest stored as another kind stays under its key with default fields, and its neighbours
// load normally.
std::map<std::string, ContestRecord> readContests(const StoreValue* v) {
    return readMap<ContestRecord>(v, readContestRecord);
}

}  // namespace savecodec
