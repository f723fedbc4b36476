#include "platform/display/SceneDamage.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

double area(const Rect& r) {
    return r.isEmpty() ? 0 : r.width * r.height;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The area a union adds beyond what the two covered (their overlap counted once).
double unionCost(const Rect& a, const Rect& b) {
    return area(a.united(b)) - area(a) - area(b) + area(a.intersected(b));
}

}  // namespace

SceneDamage& SceneDamage::shared() {
    // Never destroyed: nodes held by globals still mark damage while the program ends.
    static auto* damage = new SceneDamage();
    return *damage;
}

void SceneDamage::add(const Rect& r) {
    if (everywhere_) return;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
        everywhere_ = true;
        return;
    }
    if (r.isEmpty()) return;
    // A node changed several times in a frame marks the same place again and again.
    for (const Rect& have : rects_)
        if (holds(have, r)) return;
    std::erase_if(rects_, [&](const Rect& have) { return holds(r, have); });
    rects_.push_back(r);
    if (rects_.size() > kMaxRects) mergeRects(rects_, kMaxRects);
}

SceneDamage::Taken SceneDamage::take() {
    Taken t{everywhere_, std::move(rects_), takes_};
    rects_.clear();
    everywhere_ = false;
    ++takes_;
    return t;
}

void mergeRects(std::vector<Rect>& rects, size_t maxCount) {
    std::erase_if(rects, [](const Rect& r) { return r.isEmpty(); });
    constexpr double kNone = std::numeric_limits<double>::infinity();
    for (;;) {
        if (rects.size() < 2) return;
        // The cheapest pair of all, and the cheapest of those that are free to join: drawn
        // apart, their overlap would be drawn twice, so joined they cost no more.
        size_t a0 = 0, b0 = 0, fa = 0, fb = 0;
        double best = kNone, bestFree = kNone;
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const double cost = unionCost(rects[a], rects[b]);
                if (cost < best) best = cost, a0 = a, b0 = b;
                if (cost < bestFree && area(rects[a].united(rects[b])) <= area(rects[a]) + area(rects[b]))
                    bestFree = cost, fa = a, fb = b;
            }
        }
        if (rects.size() <= maxCount) {
            if (bestFree == kNone) return;
            a0 = fa, b0 = fb;
        }
        rects[a0] = rects[a0].united(rects[b0]);
        rects.erase(rects.begin() + std::ptrdiff_t(b0));
    }
}

}  // namespace platform
