#pragma once
// DressingShots: garments worn as the game wears them, outside the game's screens: a design object
// of one cut, tinted, photographed on the dress form exactly as the output screen does
// (career::takeGarmentPicture), and a figure of the Customers asset dressed with such pictures by
// the game's one dressing (dressing::wear). The contact sheet tool draws with it, and the dressing
// test measures what it makes.
//
// One Shots at a time: it installs the loop, the symbol library of the application folder (with
// the garment art) and the studio links the design object reads, and takes them down again.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Geom.h"
#include "platform/core/Result.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "studio/StudioLinks.h"

namespace dressingshots {

// A garment's picture as the output screen takes it, and its frame on the dress form.
struct Worn {
    std::string kind;
    int cut = 0;
    platform::BitmapDataPtr picture;
    platform::Rect frame;
};

class Shots {
  public:
    // appDir: the application folder (its symbols/ and garments/ are read).
    explicit Shots(const std::string& appDir);
    ~Shots();
    Shots(const Shots&) = delete;
    Shots& operator=(const Shots&) = delete;

    // Why the library could not be read, or success.
    const platform::Status& status() const { return status_; }
    platform::SymbolLibrary& library() { return library_; }

    // The worn picture of cut `cut` of a kind ("top"), its base tinted 0xRRGGBB; no picture for a
    // kind or cut the art does not have.
    Worn take(const std::string& kind, int cut, uint32_t colour);
    // A Customers figure in state `figure` wearing the pictures, each in its kind's holder.
    platform::MovieClipPtr dress(int figure, const std::vector<Worn>& worn);

  private:
    platform::Loop loop_;
    platform::SymbolLibrary library_;
    PlainStudioLinks links_;
    platform::Status status_;
};

// The cuts of a kind (its count of cut states).
int cutCount(const std::string& kind);

}  // namespace dressingshots
