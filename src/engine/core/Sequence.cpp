/*
 * Builds a sequence's timeline as a list of items, each a start time with either a tween or a
 * callback. Append and Join pick a start from the node's duration or lastStart and hand over to
 * Place, which checks the tween and inserts it. Items stay sorted by start, and duration grows to
 * cover whatever is added.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "engine/core/detail/TweenNode.h"

namespace engine {
namespace {

// Gives null without a warning when the node is absent or not a sequence; callers then return
// unchanged, so chained calls stay harmless.
detail::SequenceNode* Editable(const std::shared_ptr<detail::TweenNode>& node, const char* what) {
    auto* seq = dynamic_cast<detail::SequenceNode*>(node.get());
    if (!seq) return nullptr;
    if (seq->started || seq->nested) {
        Log::Warning(std::string("Sequence::") + what + ": the sequence has started or is nested; ignored");
        return nullptr;
    }
    return seq;
}

void InsertSorted(detail::SequenceNode& seq, detail::SequenceNode::Item item) {
    // upper_bound lands after items with an equal start, so items placed at the same time keep the
    // order in which they were added.
    const auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                                     [](double s, const auto& i) { return s < i.start; });
    seq.items.insert(at, std::move(item));
}

}  // namespace

Sequence& Sequence::Place(double at, const Tween& tween, const char* how) {
    const auto self = Node();
    auto* seq = Editable(self, how);
    if (!seq) return *this;
    const auto node = tween.Node();
    if (!node || node == self || node->nested || node->started) {
        Log::Warning(std::string("Sequence::") + how + ": the tween has ended, played, or sits in a sequence; ignored");
        return *this;
    }
    Tweens::Adopt(node);
    // An endlessly looping tween would give the sequence no end, so it plays once here. This must
    // come before FullDuration is read below.
    if (node->loops < 0) node->loops = 1;
    at = std::max(at, 0.0);
    InsertSorted(*seq, {at, node, {}});
    // Only Place moves lastStart on this path: after Append of a 1 s tween and AppendInterval(2),
    // duration is 3 but Join still starts at 0.
    seq->lastStart = at;
    // With duration 2, a 1 s tween at 0.5 ends at 1.5 and changes nothing; at 1.5 it ends at 2.5
    // and extends the sequence.
    seq->duration = std::max(seq->duration, at + node->FullDuration());
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    const auto self = Node();
    auto* seq = dynamic_cast<detail::SequenceNode*>(self.get());
    return Place(seq ? seq->duration : 0, tween, "Append");
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto self = Node();
    auto* seq = dynamic_cast<detail::SequenceNode*>(self.get());
    return Place(seq ? seq->lastStart : 0, tween, "Join");
}

Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(at, tween, "Insert"); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Editable(Node(), "AppendInterval")) seq->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = Editable(Node(), "PrependInterval")) seq->Prepend(std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    const auto self = Node();
    auto* seq = dynamic_cast<detail::SequenceNode*>(self.get());
    return InsertCallback(seq ? static_cast<float>(seq->duration) : 0, std::move(fn));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    auto* seq = Editable(Node(), "InsertCallback");
    if (!seq || !fn) return *this;
    const double start = std::max(static_cast<double>(at), 0.0);
    InsertSorted(*seq, {start, nullptr, std::move(fn)});
    // A callback has no length, but one placed past the end moves the end out to its own start.
    seq->duration = std::max(seq->duration, start);
    return *this;
}

}  // namespace engine
