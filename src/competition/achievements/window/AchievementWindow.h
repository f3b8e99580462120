/*
 * Defines the achievement window, its rows and the data they are drawn from.
 * `AchievementWindowViewData` carries one `AchievementEntryViewData` for each row; the window
 * passes them to `AchievementEntryGroup`, and `AchievementEntry` draws a single one. The data
 * types compare by value, which lets the window tell whether the rows have changed.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/windows/WiredWindow.h"

#include <cstdint>
#include <string>

class Image;
class Label;

/// One kind of achievement at its current stage.
struct AchievementEntryViewData {
    /// The `AchievementType`.
    int Type = 0;
    std::string Title;
    std::string SubTitle;
    // May pass `NeedToCollect`; a row counts as complete from a fraction of 1 upwards.
    int64_t Collected = 0;
    int64_t NeedToCollect = 0;
    /// The stages claimed so far.
    int Stage = 0;
    // Shown both in the rewards panel and on the collect button.
    int64_t RewardOneAmount = 0;
    int64_t RewardTwoAmount = 0;
    SpritePtr RewardOneSprite;
    // Null hides the second reward, whatever its amount.
    SpritePtr RewardTwoSprite;
    /// The index of the last stage now open: 2, then 4. A kind past it is mastered.
    int MaxStage = 0;
    bool Disabled = false;
    // Switches the icons from energy to dice, on the row and on its button.
    bool BoardGameGroup = false;

    // With `MaxStage` 2, a `Stage` of 2 still has its last stage open; claiming that one makes it
    // 3, and the kind is mastered.
    bool Mastered() const { return Stage > MaxStage; }
    /// How much of the target is reached, 0 for a target of 0 or less.
    double Fraction() const;

    // Compares every field, so a field added here also counts as a change when the window compares
    // its rows.
    bool operator==(const AchievementEntryViewData&) const = default;
};

class AchievementEntry final : public UIView<AchievementEntryViewData> {
public:
    static constexpr const char* EventCollectAchievement = "COLLECT ACHIEVEMENT";
    // Must match the number of `_stage` children, which `ShowMarkers` puts in an array of this
    // size.
    static constexpr int Markers = 5;

private:
    void Render() override;
    void ShowMarkers(int count);

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"SubTitle"};
    Child<Image> _background{"Background"};
    Child<Label> _count{"Count"};
    Child<Image> _fill{"Fill"};
    Child<SceneObject> _fillHolder{"FillHolder"};
    // The stage markers, in order.
    Child<SceneObject> _stage1{"Stage1"};
    Child<SceneObject> _stage2{"Stage2"};
    Child<SceneObject> _stage3{"Stage3"};
    Child<SceneObject> _stage4{"Stage4"};
    Child<SceneObject> _stage5{"Stage5"};
    Child<Image> _rewardOneImage{"RewardOneImage"};
    Child<Label> _rewardOneText{"RewardOneText"};
    Child<SceneObject> _rewardOne{"RewardOne"};
    Child<Image> _rewardTwoImage{"RewardTwoImage"};
    Child<Label> _rewardTwoText{"RewardTwoText"};
    Child<SceneObject> _rewardTwo{"RewardTwo"};
    Child<SceneObject> _collectButton{"Collect"};
    Child<Label> _collectCount{"CollectCount"};
    Child<SceneObject> _rewardsPanel{"RewardsPanel"};
    // Shown from the third claimed stage on.
    Child<SceneObject> _extraStage{"ExtraStages"};
    Child<SceneObject> _energyIcon{"EnergyIcon"};
    Child<SceneObject> _diceIcon{"DiceIcon"};
    Child<SceneObject> _energyIconButton{"EnergyIconButton"};
    Child<SceneObject> _diceIconButton{"DiceIconButton"};
};

class AchievementEntryGroup final : public UIGroupViewPooled<AchievementEntryViewData> {};

// `Position` matters only while `RefreshUi` is set; an update without it leaves the scrolling
// alone.
struct AchievementWindowViewData {
    std::vector<AchievementEntryViewData> EntryData;
    /// Scroll to `Position` with this update.
    bool RefreshUi = false;
    int Position = 0;

    bool operator==(const AchievementWindowViewData&) const = default;
};

class AchievementWindow final : public WiredWindow<class AchievementController, AchievementWindowViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<AchievementEntryGroup> _entryGroup;
    Child<SceneObject> _close{"Close"};
};
