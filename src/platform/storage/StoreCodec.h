#pragma once
// The file form of a store: JSON text that a person can read and that keeps every value's kind.
//
//   {"version": 1, "values": {"currentLevel": 3, "noOfGamePlays": 12.0, "levelCompletedArr": [...]}}
//
// Whole numbers are JSON integers, reals always carry a fraction or an exponent ("3.0"), so the
// two kinds stay apart. JSON has no NaN or infinity: those reals are written as the one-key object
// {"$real": "NaN" | "Infinity" | "-Infinity"}. To keep that form unambiguous, a record key that
// starts with "$" is written with one more "$" in front. Text that is not valid UTF-8 is written
// with U+FFFD in place of the bad bytes.
//
// Store's file backend uses this to flush and load; the reader is also what the fuzz test drives, so it must
// turn any byte string into a value or an error, never a crash.
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/storage/StoreValue.h"

namespace platform {

// Nesting deeper than this (lists and records inside each other) is refused on both sides: the
// reader and writer recurse, and the game's data is nowhere near it.
inline constexpr int kMaxStoreDepth = 200;

Result<std::string> encodeStore(const StoreRecord& values);
Result<StoreRecord> decodeStore(std::string_view text);

// One value in the same form, for a store that is kept key by key (the saved game's table in the
// working database).
Result<std::string> encodeStoreValue(const StoreValue& value);
Result<StoreValue> decodeStoreValue(std::string_view text);

}  // namespace platform
