/*
 * Draws a chapter's task progress as a bar with bonus boxes along it. The view data does the
 * arithmetic: Fill describes a bar at rest and Raise a step forward, and both invoke Dirtied once
 * their fields are set. The progress view then shows the share directly or tweens up to it, and
 * reports the end through the callback.
 */
#include "game/altbuilding/tasks/ChapterProgressViews.h"

#include "data/kinds/TlEventType.h"
#include "engine/base/Format.h"
#include "engine/base/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "ui/assetviews/KilnStoreView.h"

#include <cmath>

REGISTER_COMPONENT(ChapterPopoutRewardEntry);
REGISTER_COMPONENT(ChapterPopoutRewardGroup);
REGISTER_COMPONENT(ChapterPopoutProgressView);

namespace {

float ShareOfTasks(int tasks, int total) {
    // A chapter without tasks counts as 0, which avoids a division by zero.
    return total > 0 ? static_cast<float>(tasks) / total : 0;
}

} // namespace

void ShowBonusBox(KilnStoreView& store, int rewardIndex) {
    constexpr int Pictures = 10;
    // The pictures repeat after ten: index 0 gives box_closed_1, index 9 box_closed_10 and index
    // 10 box_closed_1 again.
    const std::string picture = Format("box_closed_{}", rewardIndex % Pictures + 1);
    // The store is cleared only when the name really changes, so drawing the same box again keeps
    // its picture. The store must already have a link, since front() needs one.
    if (std::exchange(store.Links.front().AssetName, picture) != picture)
        store.Clear();
    store.SetState({ObjectStorageAddress::EventMain(TlEventType::Pyramid)});
}

ChapterPopoutRewardEntry::ChapterPopoutRewardEntry() = default;

void ChapterPopoutRewardEntry::Configure(const Markup& markup) {
    markup.Read("scales", _prizeScales);
    // Render takes size() - 1 as the last index, which would wrap around on an empty list, so a
    // single scale of 1 stands in.
    if (_prizeScales.empty())
        _prizeScales = {1};
}

void ChapterPopoutRewardEntry::Render() {
    // The share becomes a distance along the parent: on a bar 400 wide, 0.25 puts the box at 100.
    Object().SetAnchoredPosition({Object().Parent()->Size().X * State.Percentage, 0});
    _visuals->SetActive(!State.Claimed);
    _visuals->SetUniformScale(_prizeScales[std::min<size_t>(State.Index, _prizeScales.size() - 1)]);
    ShowBonusBox(*_box, State.Index);
}

void ChapterPopoutProgressViewData::Fill(const AltRewardService& rewards, int chapter, int finished, int total) {
    DisplayPercentage = Percentage = ShareOfTasks(finished, total);
    TaskCount = total;
    Animate = false;
    RewardData.clear();
    for (int index = 0; const AltTaskBonusRewardData& reward : rewards.GetChapterTaskRewards(chapter)) {
        // Boxes that need more tasks than the chapter has are left out, as they would lie beyond
        // the bar's end.
        if (reward.TaskAmount <= total)
            RewardData.push_back({index, ShareOfTasks(reward.TaskAmount, total),
                                  rewards.IsTaskBonusRewardClaimed(chapter, index), reward.TaskAmount});
        // Counts skipped rewards too, because the index must match the reward's place in the full
        // list when the claim is looked up.
        ++index;
    }
    Dirtied.Invoke();
}

void ChapterPopoutProgressViewData::Raise(int finished, int amount, int total) {
    GiftIndex = -1;
    for (const ChapterPopoutRewardEntryViewData& box : RewardData) {
        // The last match wins: with 3 tasks finished and 2 more coming, unclaimed boxes at 4 and 5
        // are both reached, and the one at 5 becomes the gift.
        if (box.TaskAmount <= finished + amount && !box.Claimed)
            GiftIndex = box.Index;
    }
    DisplayPercentage = ShareOfTasks(finished, total);
    Percentage = ShareOfTasks(finished + amount, total);
    TaskCount = total;
    Animate = true;
    Dirtied.Invoke();
}

ChapterPopoutProgressView::ChapterPopoutProgressView() = default;

void ChapterPopoutProgressView::Render() {
    if (_title)
        _title->SetText(Format("Episode {}", State->Chapter));
    // A running animation draws the bar by itself; going on here would set the bar back and start
    // the sequence again.
    if (_sequence.IsActive())
        return;
    ShowProgress(State->Animate ? State->DisplayPercentage : State->Percentage);
    _boxes->SetState(State->RewardData);
    if (State->Animate)
        AnimateProgress();
}

void ChapterPopoutProgressView::AnimateProgress() {
    const auto fill = [this](float amount) { ShowProgress(amount); };
    _sequence =
        Tween(this).AppendInterval(0.75f).Append(Motion::Value(State->DisplayPercentage, State->Percentage, 1, fill));
    // The punch follows the fill, and is left out when there is no gift or no box view at that
    // index.
    if (const auto& boxes = _boxes->Elements(); State->GiftIndex >= 0 && State->GiftIndex < std::ssize(boxes))
        _sequence.Append(Motion::PunchScale(boxes[State->GiftIndex]->Object(), 0.5f, 0.5f));
    _sequence.OnComplete([this] {
        // Cleared before the callback, so that a redraw it causes shows the bar at rest.
        State->Animate = false;
        ShowProgress(State->Percentage);
        if (const auto callback = State->Callback)
            callback();
    });
}

/// The count follows the fill as it grows.
void ChapterPopoutProgressView::ShowProgress(float amount) {
    _fill->SetFillAmount(amount);
    if (!_count)
        return;
    _count->Object().SetActive(State->TaskCount > 0);
    // Rounded, since a share times its total may land just beside a whole number: 0.4 of 5 tasks
    // reads 2/5.
    _count->SetText(Format("{}/{}", std::lround(amount * State->TaskCount), State->TaskCount));
}
