#pragma once
// DressingGeometry: where a garment stands, in one place for the art and the code.
//
// A finished garment lives as a picture of the design object standing on the dress form (the
// output screen's mannequin): the design object at its form place (the Parts' table for the nine
// worn kinds, bagPos and shoesPos for bags and shoes), the picture framed by the form's body box
// kFormBody (a bag sticking out on the left widens the frame evenly about the box's middle). A
// figure wears that picture in its kind's holder, centred across the holder with its top edge on
// it (shoes 5 units right). So for each kind a form point p shows on the figure at
// p + formToFigure(kind), and the holders stand where that holds.
//
// The figure (the Customers asset, 35 states) is drawn on the anchors below, in its own units; its
// garments are drawn on the same anchors by the garment art generator, each cut in the units of
// its art origin: for a worn kind the kind's middle on the figure, so that the decorating screen
// shows the cut about its canvas's origin and lays new layers on its middle; for a bag or shoes
// the form place of the cut moved onto the figure (the middle of the pair, the bag's body). Users: the figure
// and garment generators (tools/artgen), the figure dressing (OutfitDresser), the output screen's form
// places, the garment picker, the dressing test.
#include <optional>
#include <string_view>

#include "platform/core/Geom.h"
#include "state/GarmentPlaces.h"

namespace dressing {

using platform::Point;
using platform::Rect;

// ---- The figure, in its own units (the head's top at 0, the soles on kFloorY)
inline constexpr double kCentreX = 148;
inline constexpr double kChinY = 106;  // the bottom of the face: nothing worn reaches above it
inline constexpr double kShoulderY = 142;
inline constexpr double kShoulderHalf = 64;
inline constexpr double kBustY = 220;
inline constexpr double kWaistY = 300;
inline constexpr double kHipY = 372;
inline constexpr double kCrotchY = 382;
inline constexpr double kKneeY = 500;
inline constexpr double kAnkleY = 616;
inline constexpr double kFloorY = 648;
// The figures' builds add up to this on each side at the bust, the waist, the hips and the
// hands; the garments are drawn wide enough for the broadest.
inline constexpr double kMaxBuild = 6;
// The hands at build 0 (a build moves each out by its amount) and their size.
inline constexpr Point kHandLeft{48, 435}, kHandRight{248, 435};
inline constexpr double kHandRadius = 12;
// Each foot, from the centre line: the middle and half the width of the default shoe over it.
inline constexpr double kFootCentre = 23, kFootHalf = 19;

// ---- The dress form: the box of its body, the picture's frame (282 wide, as the frame rule says).
inline constexpr Rect kFormBody{0, 0, 282, 672};
// Shoes sit this much right of the middle of their holder.
inline constexpr double kShoesShift = 5;

// ---- The kinds
struct WornPlace {
    std::string_view kind;
    Point form;    // the design object's place on the form
    Point centre;  // the kind's middle on the figure: its cut art's origin
};
inline constexpr WornPlace kWornPlaces[] = {
    {"beachwear", {120.8, 219.4}, {148, 275}}, {"dress", {129.2, 281}, {148, 360}},
    {"jacket", {129.5, 265.4}, {148, 262}},    {"top", {131, 210.9}, {148, 235}},
    {"scarf", {126.3, 171.2}, {148, 190}},     {"pant", {127, 444.4}, {148, 470}},
    {"skirt", {120.4, 340.4}, {148, 430}},     {"short", {123, 316.4}, {148, 360}},
    {"sarong", {125, 330.9}, {148, 440}},
};
// A bag hangs at the hand, shoes stand on the floor: their form places move onto the figure by
// these (a bag's form place becomes the middle of its body).
inline constexpr Point kBagToFigure{56, 120};
inline constexpr Point kShoesToFigure{0, -12};

inline const WornPlace* wornPlace(std::string_view kind) {
    for (const WornPlace& w : kWornPlaces)
        if (w.kind == kind) return &w;
    return nullptr;
}

// Where the design object of a cut stands on the form; nothing for an unknown kind or cut.
inline std::optional<Point> formPlace(std::string_view kind, int cut) {
    if (const WornPlace* w = wornPlace(kind)) return w->form;
    if (kind == "bag" && cut >= 1 && cut < int(kBagPlaces.size())) return kBagPlaces[size_t(cut)];
    if (kind == "shoes" && cut >= 1 && cut < int(kShoesPlaces.size())) return kShoesPlaces[size_t(cut)];
    return std::nullopt;
}

// What a form point of the kind's picture adds to become a figure point.
inline std::optional<Point> formToFigure(std::string_view kind) {
    if (const WornPlace* w = wornPlace(kind)) return Point{w->centre.x - w->form.x, w->centre.y - w->form.y};
    if (kind == "bag") return kBagToFigure;
    if (kind == "shoes") return kShoesToFigure;
    return std::nullopt;
}

// The kind's picture holder on the figure (and on the garment picker's mannequin, which stands
// its figure at its origin).
inline std::optional<Point> holderPosition(std::string_view kind) {
    auto d = formToFigure(kind);
    if (!d) return std::nullopt;
    const double shift = kind == "shoes" ? kShoesShift : 0;
    return Point{d->x + kFormBody.x + kFormBody.width / 2 - shift, d->y + kFormBody.y};
}

// The figure point at a cut art's origin.
inline std::optional<Point> artOrigin(std::string_view kind, int cut) {
    auto place = formPlace(kind, cut);
    auto d = formToFigure(kind);
    if (!place || !d) return std::nullopt;
    return Point{place->x + d->x, place->y + d->y};
}

}  // namespace dressing
