/*
 * Keeps the candidates and resets sorted as they are added, so that running a stage is a plain
 * walk through the list. Hooks run in the order in which they were added.
 */
#include "shell/popups/PopupChain.h"

#include "engine/di/Service.h"

#include <algorithm>
#include <utility>

REGISTER_SERVICE(PopupChain);

void PopupChain::Add(PopupCandidate candidate) {
    const auto key = [](const PopupCandidate& entry) { return std::pair(entry.Stage, entry.Order); };
    // The upper bound places a newcomer behind those with an equal stage and order, so ties keep
    // the order of adding.
    const auto after = std::ranges::upper_bound(_candidates, key(candidate), {}, key);
    _candidates.insert(after, std::move(candidate));
}

void PopupChain::AddReset(PopupReset reset) {
    const auto after = std::ranges::upper_bound(_resets, reset.Order, {}, &PopupReset::Order);
    _resets.insert(after, std::move(reset));
}

// In `Quiet` the answers are dropped, so each candidate of that stage gets its call and the result
// is false.
bool PopupChain::TryStage(PopupStage stage) const {
    bool opened = false;
    for (const PopupCandidate& candidate : _candidates)
        if (candidate.Stage == stage && !opened)
            opened = candidate.TryShow() && stage != PopupStage::Quiet;
    return opened;
}

void PopupChain::LongAbsence() const {
    for (const auto& hook : _longAbsence)
        hook();
}

void PopupChain::Reshow() const {
    for (const auto& hook : _reshow)
        hook();
}

bool PopupChain::FriendListGatesOpen() const {
    return std::ranges::all_of(_gates, [](const auto& gate) { return gate(); });
}
