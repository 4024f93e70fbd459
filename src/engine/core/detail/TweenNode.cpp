/*
 * Turns a step on a node's own timeline into renders of the loops it crosses. GoTo takes off the
 * delay, splits both ends into loop number and loop-local time, renders loop by loop and fires
 * completion. A sequence's Render in turn calls GoTo on its children with times relative to their
 * starts, so nested sequences recurse along the same path. A negative from-time means a fresh
 * start at every level.
 */
#include "engine/core/detail/TweenNode.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/ExceptionReport.h"

namespace engine::detail {
namespace {

constexpr int kMaxLoopsPerStep = 1000;  // whole loops skipped in one step are not each rendered
constexpr double kEndSlack = 1e-5;      // float frame steps that add up to just below the end reach it

}  // namespace

double TweenNode::FullDuration() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return delay + LoopDuration() * std::max(loops, 1);
}

void TweenNode::Fire(const std::function<void()>& fn, const char* what) const {
    if (!fn) return;
    ExceptionReport::Guard(std::string("tween ") + what, fn);
}

bool TweenNode::GoTo(double a, double b) {
    const double d = LoopDuration();
    const int total = Infinite() ? -1 : std::max(loops, 1);
    double pa = a < 0 ? -1 : a - delay;
    double pb = b - delay;
    if (pb < 0) {
        if (pa < 0) return false;  // still waiting
        pb = 0;                    // went back before the start
    }
    if (pa < 0 && a >= 0) pa = -1;  // was inside the delay: starts fresh
    // A zero-length node has no loop time to divide by: it renders once per step and completes on
    // its first step past the delay, unless endless.
    if (d <= 0) {
        const bool first = pa < 0;
        Render(first ? -1 : 0, 0);
        if (first && total > 0) FireComplete();
        return first && total > 0;
    }
    const double full = total < 0 ? std::numeric_limits<double>::infinity() : d * total;
    if (pb >= full - kEndSlack) pb = full;
    if (pa >= full - kEndSlack) pa = full;
    const auto loopOf = [&](double t) -> std::pair<long long, double> {
        // The exact end belongs to the last loop: with d = 2 and 3 loops, t = 6 gives loop 2 at 2,
        // not loop 3 at 0.
        if (t >= full) return {total - 1, d};
        const auto k = static_cast<long long>(std::floor(t / d));
        return {k, t - static_cast<double>(k) * d};
    };
    long long ka = 0;
    double wa = -1;
    if (pa >= 0) std::tie(ka, wa) = loopOf(std::min(pa, full));
    const auto [kb, wb] = loopOf(pb);
    const auto renderLoop = [&](long long k, double x, double y) {
        if (loopType == LoopType::Yoyo && k % 2 == 1) {
            // Odd Yoyo loops run mirrored: with d = 1, going from 0 to 0.25 renders 1 to 0.75.
            x = x < 0 ? d : d - x;
            y = d - y;
        }
        Render(x, y);
    };
    if (ka == kb) {
        renderLoop(kb, wa, wb);
    } else if (kb > ka) {
        renderLoop(ka, wa, d);
        for (long long k = std::max(ka + 1, kb - kMaxLoopsPerStep); k < kb; ++k) renderLoop(k, -1, d);
        renderLoop(kb, -1, wb);
    } else {
        renderLoop(ka, wa, 0);
        for (long long k = ka - 1; k > kb; --k) renderLoop(k, d, 0);
        renderLoop(kb, d, wb);
    }
    // True only on the step that crosses the end, so further steps past it do not complete again.
    const bool reached = total > 0 && pb >= full && !(pa >= full);
    if (reached) FireComplete();
    return reached;
}

void SequenceNode::Render(double a, double b) {
    if (!LinkAlive()) return;
    if (b >= a) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];  // a started sequence's list does not change
            if (b < item.start) break;    // nor do the later ones start yet: the list is by start
            if (!item.node) {
                // The from-time is left out, so a callback on the border of two steps fires once;
                // a = -1 lets one at 0 fire.
                if (a < item.start && item.start <= b) Fire(item.callback, "callback");
                continue;
            }
            const double f = item.node->FullDuration();
            // A child that had ended by a is left alone, so it does not overwrite what later items
            // draw.
            if (b < item.start || (a >= 0 && a - item.start >= f - kEndSlack)) continue;
            const double ca = a < item.start ? -1 : a - item.start;
            item.node->GoTo(ca, std::min(b - item.start, f));
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0;) {
            const Item& item = items[i];
            if (!item.node) {
                if (b <= item.start && item.start < a) Fire(item.callback, "callback");
                continue;
            }
            if (a < item.start) continue;
            const double f = item.node->FullDuration();
            item.node->GoTo(std::min(a - item.start, f), std::max(b - item.start, 0.0));
        }
    }
    FireUpdate();
}

void SequenceNode::Prepend(double seconds) {
    // Equal shifts keep the list sorted by start, which Render's early break relies on.
    for (Item& item : items) item.start += seconds;
    duration += seconds;
    lastStart += seconds;
}

}  // namespace engine::detail
