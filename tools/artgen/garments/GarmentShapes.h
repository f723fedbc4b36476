#pragma once
// The garment silhouettes of the cut art: one outline per cut, made from the kind, the cut's place
// in its kind and its style, so that every cut of a kind reads as a different garment of that
// kind. Every cut is drawn in the figure's units, on the anchors of
// studio/dressing/DressingGeometry.h, where the figure wears it: tops and dresses from the
// shoulders with the neckline below the chin, jackets over them, scarves round the neck, skirts,
// shorts, pants and sarongs from the waist, swimwear on the body, shoes on the feet standing on the
// floor, a bag at the hand; wide enough for the broadest figure.
#include <string>
#include <vector>

namespace garments {

struct Pt {
    double x = 0, y = 0;
};
using Poly = std::vector<Pt>;

// One cut's drawing, in the figure's units.
struct CutShape {
    std::vector<Poly> base;     // mc_base: the main surface (also the layers' mask)
    std::vector<Poly> back;     // mc_back: the back part seen behind the front
    std::vector<Poly> seams;    // open lines drawn over the layers: seams, hems, lapels
    std::vector<Poly> buttons;  // small closed shapes drawn over the layers
};

// kind: "dress", "top" ...; index: 0-based place of the cut in its kind (cut number index + 1);
// style: "casual", "formal" or "party"; seed: a number fixed for the cut.
CutShape makeCut(const std::string& kind, int index, const std::string& style, unsigned long long seed);

}  // namespace garments
