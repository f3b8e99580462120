#pragma once

#include "engine/animation/Tween.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"

class AltRewardService;
class Image;
class KilnStoreView;
class Label;

/// Shows the closed box of a chapter's bonus reward on the store view's one link.
void ShowBonusBox(KilnStoreView& store, int rewardIndex);

struct ChapterPopoutRewardEntryViewData {
    int Index = 0;
    /// Where it sits along the bar.
    float Percentage = 0;
    bool Claimed = false;
    int TaskAmount = 0;
    bool Disabled = false;

    bool operator==(const ChapterPopoutRewardEntryViewData&) const = default;
};

/// A bonus box on the bar. `scales` lists the sizes of the first boxes; the last serves all later ones.
class ChapterPopoutRewardEntry final : public UIView<ChapterPopoutRewardEntryViewData> {
public:
    ChapterPopoutRewardEntry();

private:
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<SceneObject> _visuals{"Visuals"};
    Child<KilnStoreView> _box;
    std::vector<float> _prizeScales{1};
};

class ChapterPopoutRewardGroup final : public UIGroupView<ChapterPopoutRewardEntryViewData> {};

struct ChapterPopoutProgressViewData : ObjectViewData {
    int Chapter = 0;
    /// Where an animation starts.
    float DisplayPercentage = 0;
    float Percentage = 0;
    /// The chapter's tasks, which the bar counts up to.
    int TaskCount = 0;
    bool Animate = false;
    /// The box that the animation ends with, or -1.
    int GiftIndex = -1;
    /// Runs once, at the end of an animation.
    std::function<void()> Callback;
    std::vector<ChapterPopoutRewardEntryViewData> RewardData;

    /// Shows a chapter at rest, with the boxes that its tasks can reach.
    void Fill(const AltRewardService& rewards, int chapter, int finished, int total);
    /// Animates on by `amount` tasks.
    void Raise(int finished, int amount, int total);
};

/// How many of a chapter's tasks are done; for the piece <ChapterProgress>.
class ChapterPopoutProgressView final : public ObjectUIView<ChapterPopoutProgressViewData> {
public:
    ChapterPopoutProgressView();

private:
    void Render() override;
    void OnDisable() override { _sequence.Kill(); }
    void AnimateProgress();
    void ShowProgress(float amount);

    OptionalChild<Label> _title{"Episode"};
    OptionalChild<Label> _count{"Count"};
    Child<Image> _fill{"Fill"};
    Child<ChapterPopoutRewardGroup> _boxes;
    Tween _sequence;
};
