#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "competition/TournamentViews.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"
#include "shell/history/PopupHistoryTarget.h"
#include "shell/kinds/TournamentEnums.h"
#include "ui/views/UIView.h"

class Animator;
class Image;
class Label;
class RealtimeTournamentService;
struct RealtimeTournamentSettings;

/// The bubble beside the badge with the next tier's goal and reward. It hides itself after `Delay` seconds, or at
/// a tap, and then tells its window "TOURNAMENT TIER INFO CLOSED".
struct RealtimeTournamentTierInfoNotificationViewData {
    std::string TierTitle;
    std::string PointsNeeded;
    /// Its entry in the popup history, which says whether it may show.
    PopupHistoryTarget Identifier;
    std::vector<TournamentRewardItemViewData> Rewards;
    SpriteSheetAddress BadgeIcon;
    bool Disabled = true;

    bool operator==(const RealtimeTournamentTierInfoNotificationViewData&) const = default;
};

class RealtimeTournamentTierInfoNotification final : public UIView<RealtimeTournamentTierInfoNotificationViewData> {
public:
    static constexpr const char* EventClosed = "TOURNAMENT TIER INFO CLOSED";
    static constexpr float Delay = 4;

    void SetState(const ViewData& state) override;
    void Hide();

private:
    void Render() override;
    void Update() override;
    void OnDisable() override;
    void EndHiding();

    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<Image> _badge{"Badge"};
    Child<Label> _points{"PointsNeeded"};
    Child<Label> _title{"TierTitle"};
    bool _animating = false;
    DateTime _shownAt;
};

/// The realtime tournament's badge beside the main screen: the rank, or the unlock progress while locked, the time
/// left, and the ranks gained or lost since the player last looked.
struct RealtimeTournamentBadgeViewData {
    int Rank = 0;
    DateTime TimeEnd;
    bool Unlocked = false;
    float FillAmount = 0;
    std::string LockedProgressText;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    TournamentBadgeBonusInfoViewData BonusInfoData;
    /// The small bonus bar, which the side panel fills as bonus points come in.
    std::shared_ptr<ProgressTweenViewData> NewProgressBar = std::make_shared<ProgressTweenViewData>();
    bool AnimatePositionChange = false;
    int PositionsMoved = 0;
    RealtimeTournamentTierInfoNotificationViewData TierInfoBubbleData;
    bool Disabled = false;

    bool operator==(const RealtimeTournamentBadgeViewData&) const = default;
};

class RealtimeTournamentBadgeView final : public UIView<RealtimeTournamentBadgeViewData> {
public:
    void SetState(const ViewData& state) override;
    static constexpr const char* EventButtonPressed = "SHOW_REAL_TIME_TOURNAMENT";
    /// The states of the badge's rank clips, and their triggers.
    static constexpr const char* RankUpAnimationName = "NewTournamentRankUp";
    static constexpr const char* RankDownAnimationName = "NewTournamentRankDown";
    static constexpr const char* RankUp = "RankUp";
    static constexpr const char* RankDown = "RankDown";

    bool Animating() const { return _animating; }

private:
    void OnCreated() override;
    void Render() override;
    void Update() override;
    void FollowRankAnimation();

    Child<SceneObject> _loading{"Loading"};
    Child<SceneObject> _unlockPanel{"UnlockPanel"};
    Child<SceneObject> _lockedPanel{"LockedPanel"};
    Child<Label> _timer{"Timer"};
    Child<Label> _lockedTimer{"LockedTimer"};
    Child<Label> _rank{"Rank"};
    Child<Label> _movedUp{"MovedUp"};
    Child<Label> _movedDown{"MovedDown"};
    Child<Label> _progressText{"ProgressText"};
    Child<Image> _progress{"ProgressFill"};
    Child<Image> _background{"Background"};
    Child<RealtimeTournamentTierInfoNotification> _tierBubble{"TierBubble"};
    Child<TournamentBadgeBonusInfoView> _bonusInfo{"BonusInfo"};
    Child<ProgressTweenView> _bonusBar{"BonusBar"};
    Inject<RealtimeTournamentSettings> _settings;
    Child<Animator> _animator;
    Inject<RealtimeTournamentService> _service;
    Inject<class TournamentIncreaseAnimationController> _increase;
    bool _animating = false;
    /// The rank clip that was asked for, until the animator has played it through.
    std::string _animationState;
    int64_t _lastSecond = -1;
};
