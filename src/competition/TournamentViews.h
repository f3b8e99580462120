#pragma once

#include "competition/tournament/TournamentService.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/animation/Tween.h"
#include "engine/di/Inject.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "shell/kinds/TournamentEnums.h"
#include "social/tournaments/TournamentPlaceViews.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Image;
class Label;
struct UserFrameViewData;

// The views that the classic and the realtime tournament share.

class Button;
class EventPanelRewardGroup;
class UserFrameView;
struct TournamentSettings;

/// The theme's title. Made from a theme it is set, which tells it from the empty value.
struct TournamentThemeSetterViewData {
    TournamentThemeType Type = TournamentThemeType::Regular;
    bool IsSet = false;
    bool Disabled = false;

    bool operator==(const TournamentThemeSetterViewData&) const = default;
};

class TournamentThemeSetter final : public UIView<TournamentThemeSetterViewData> {
    void Render() override;
    OptionalChild<Label> _title{"ThemeTitle"};
    Inject<TournamentSettings> _settings;
};

/// One of the panels named "Classic", "Super", "Mega" and "Epic": that of the tournament's size.
struct TournamentTypeViewData {
    TournamentSimpleType Type = TournamentSimpleType::Classic;
    bool Disabled = false;

    bool operator==(const TournamentTypeViewData&) const = default;
};

class TournamentTypeView final : public UIView<TournamentTypeViewData> {
    void Render() override;
};

/// Tighter rows for a reward of more than four kinds.
struct TournamentLayoutViewData {
    bool AlternativeScaling = false;
    bool Disabled = false;

    bool operator==(const TournamentLayoutViewData&) const = default;
};

/// A trophy's picture and name.
struct TrophyViewData {
    std::string Icon;
    std::string TrophyName;
    bool Disabled = true;

    bool operator==(const TrophyViewData&) const = default;
};

class TrophyView final : public UIView<TrophyViewData> {
    void Render() override;
    Child<Image> _icon{"TrophyIcon"};
    OptionalChild<Label> _name{"TrophyName"};
};

/// The player's row, pinned to the top or the bottom of the standings while the row itself is out of sight.
struct TournamentStickyEntryViewData {
    std::string Name;
    std::shared_ptr<UserFrameViewData> UserFrameData;
    int Position = 0;
    std::string Points;
    std::vector<TournamentRewardItemViewData> Rewards;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    int PlayerLevel = 0;
    TrophyViewData Trophy;
    TournamentLayoutViewData LayoutData;
    bool Disabled = true;

    bool operator==(const TournamentStickyEntryViewData&) const = default;
};

class TournamentStickyEntry final : public UIView<TournamentStickyEntryViewData> {
    void Render() override;

    Child<Label> _position{"Position"};
    Child<Image> _medal{"Medal"};
    Child<Label> _points{"Points"};
    Child<Label> _name{"Name"};
    OptionalChild<Label> _level{"PlayerLevel"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    OptionalChild<UserFrameView> _frame;
    OptionalChild<TrophyView> _trophy;
};

/// One way to earn points, as the info windows list it. The item's own action, from its template, picks its title.
class TournamentInfoItem final : public UIView<TournamentInfoItemViewData> {
public:
    static std::string TitleKey(TournamentActionType action);
    /// "{count} <sprite>": the entry items while locked, else the points.
    static std::string ValueText(const TournamentInfoItemViewData& data);

private:
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _value{"Value"};
    TournamentActionType _action = TournamentActionType::None;
};

class TournamentInfoGroup final : public UIGroupView<TournamentInfoItemViewData> {};

/// The side badge of a realtime tournament that has ended and waits for its claim.
struct EndedTournamentBadgeViewData {
    int Rank = 0;
    int64_t Identifier = 0;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    bool Disabled = false;

    bool operator==(const EndedTournamentBadgeViewData& other) const {
        return Rank == other.Rank && Identifier == other.Identifier && Theme == other.Theme &&
               Disabled == other.Disabled;
    }
};

class EndedTournamentBadgeView final : public UIView<EndedTournamentBadgeViewData> {
public:
    static constexpr const char* EventPressed = "SHOW_ENDED_TOURNAMENT";

private:
    void Render() override;
    Child<Label> _rank{"Rank"};
};

// The bonus bar.

/// A bar position of `points` between a tier's bounds, or 0 for a tier whose bounds are equal.
float BonusBarFraction(double points, double min, double max);

/// A marker of a tier on the bonus bar: its gift box, goal and rewards. Its button shows the rewards for 2 s.
struct TournamentBonusRewardItemViewData {
    bool DisableTarget = false;
    TournamentThemeType ThemeType = TournamentThemeType::Regular;
    float Position = 0;
    std::vector<EventPanelRewardViewData> RewardData;
    int64_t RewardGoalAmount = 0;
    int PrizeId = 0;
    bool Disabled = false;

    bool operator==(const TournamentBonusRewardItemViewData&) const = default;
};

class TournamentBonusRewardItem final : public UIView<TournamentBonusRewardItemViewData> {
public:
    static constexpr float TURN_OFF_POPUP_IN = 2;
    /// The gift box of a prize number, open once its goal is reached.
    static std::string PrizeSprite(int prizeId, bool open);
    /// The scale of a prize number's box among the template's scales, by box number; 1 when there are none.
    static float PrizeScale(const std::vector<float>& scales, int prizeId);

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void Update() override;
    void Render() override;
    void TogglePopup();

    Child<SceneObject> _goal{"Goal"};
    Child<Label> _goalText{"GoalText"};
    Child<Image> _prize{"Prize"};
    Child<EventPanelRewardGroup> _single{"SingleReward"};
    Child<EventPanelRewardGroup> _multi{"MultiReward"};
    Child<SceneObject> _popup{"Popup"};
    Child<Button> _button;
    std::vector<float> _prizeScales{1};
    /// Seconds until the shown popup hides; below 0 while it is hidden.
    float _popupLeft = -1;
};

class TournamentBonusRewardItemGroup final : public UIGroupView<TournamentBonusRewardItemViewData> {};

/// The bar at the top of a tournament's standings: the collected count, the tier markers, and a fill that runs tier
/// by tier from the shown points to the earned ones, then calls `Callback`.
struct TournamentBonusRewardInfoViewData : ObjectViewData {
    struct TierAnim {
        int64_t AnimateFrom = 0;
        int64_t AnimateTo = 0;
        int64_t Min = 0;
        int64_t Max = 0;
        std::vector<TournamentBonusRewardItemViewData> RewardItems;

        bool operator==(const TierAnim&) const = default;
    };

    std::string TierAmount;
    std::string TierDetails;
    TournamentThemeType ThemeType = TournamentThemeType::Regular;
    /// Taken from the front as the animation plays.
    std::vector<TierAnim> TierAnims;
    bool Animate = false;
    std::function<void()> Callback;
};

class TournamentBonusRewardInfoView final : public ObjectUIView<TournamentBonusRewardInfoViewData> {
public:
    float SlideInDuration = 1;
    float GiftShowDuration = 0.3f;
    float ProgressDuration = 1.5f;
    float BarWidth = 800;
    float BarHiddenWidth = 100;

private:
    void Render() override;
    void AnimateNext();
    void ShowFill(double points, const TournamentBonusRewardInfoViewData::TierAnim& tier);

    Child<Label> _tierAmount{"TierAmount"};
    Child<Label> _tierDetails{"TierDetails"};
    Child<SceneObject> _bar{"Bar"};
    Child<Image> _fill{"Fill"};
    Child<SceneObject> _current{"Current"};
    Child<Label> _currentText{"CurrentText"};
    Child<TournamentBonusRewardItemGroup> _markers{"Markers"};
    Tween _sequence;
    bool _barVisible = false;
};

/// A gift box on the small bonus bar of a tournament's side badge.
struct TournamentBonusBarGiftItemViewData {
    bool TargetReached = false;
    float Position = 0;
    int PrizeId = 0;
    bool Disabled = false;

    bool operator==(const TournamentBonusBarGiftItemViewData&) const = default;
};

class TournamentBonusBarGiftItem final : public UIView<TournamentBonusBarGiftItemViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;
    Child<Image> _prize{"Prize"};
    std::vector<float> _prizeScales{1};
};

class TournamentBonusBarGiftGroup final : public UIGroupView<TournamentBonusBarGiftItemViewData> {};

/// The bubble of a tournament's side badge that shows the best bonus rewards.
struct TournamentBadgeBonusInfoViewData {
    bool Disabled = true;
    std::vector<EventPanelRewardViewData> RewardDatas;
    std::string SubTitle;

    bool operator==(const TournamentBadgeBonusInfoViewData&) const = default;
};

/// Its close button sends "CLOSE BONUS INFO" with its state, and puts the bubble away.
class TournamentBadgeBonusInfoView final : public UIView<TournamentBadgeBonusInfoViewData> {
public:
    static constexpr const char* EventClose = "CLOSE BONUS INFO";
    void SetState(const ViewData& state) override;

private:
    void OnCreated() override;
    void Render() override;
    Child<Button> _close{"Close"};
    Child<Label> _subTitle{"SubTitle"};
    Child<EventPanelRewardGroup> _rewards{"BonusRewards"};
};

/// The small bonus bar of a tournament's side badge: it slides in, fills tier by tier, slides out and then calls
/// `Callback` with `Realtime`.
struct ProgressTweenViewData : ObjectViewData {
    struct TierAnim {
        float AnimateFrom = 0;
        float AnimateTo = 0;
        std::vector<TournamentBonusBarGiftItemViewData> RewardItems;

        bool operator==(const TierAnim&) const = default;
    };

    /// Taken from the front as the animation plays.
    std::vector<TierAnim> TierAnims;
    bool Realtime = false;
    std::function<void(bool)> Callback;
};

class ProgressTweenView final : public ObjectUIView<ProgressTweenViewData> {
public:
    static constexpr float HiddenX = 320;
    float SlideOutDuration = 0.5f;
    float SlideOutOverDuration = 0.3f;
    float SlideInDuration = 0.5f;
    float SlideInOverDuration = 0.3f;
    float GiftShowDuration = 0.3f;
    float ProgressDuration = 1.5f;

    void StartAnimation();

private:
    void Render() override;
    void ResetSequence();
    void CheckNextTierAnimation();

    Child<SceneObject> _rect{"BarRect"};
    Child<Image> _progress{"BarFill"};
    Child<TournamentBonusBarGiftGroup> _rewardGroup{"Gifts"};
    Tween _sequence;
    bool _barVisible = false;
};
