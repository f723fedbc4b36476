#pragma once
// The garment cut art (the per-kind cut symbols DressCuts ... and their cuts DressCut1 ...) is
// generated at build time into the application folder as garments/garment-cuts.json. It is
// large, and only the studio and the screens that show cuts need it, so it is not read with the
// symbol library at start: ensureGarmentArt() adds it to the current library the first time a
// cut is wanted (the design object calls it; so should any screen that shows cut art).
#include "platform/core/Result.h"

inline constexpr const char* kGarmentArtFile = "garments/garment-cuts.json";

// Adds the cut art to SymbolLibrary::current() unless it is there already.
platform::Status ensureGarmentArt();
