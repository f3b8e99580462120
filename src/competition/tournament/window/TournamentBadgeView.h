#pragma once

#include "competition/TournamentViews.h"
#include "competition/tournament/window/TournamentPictures.h"
#include "engine/system/DateTime.h"

class Animator;
class Button;

/// The classic tournament's badge beside the main screen: the player's place, the time left, the entry items while
/// the tournament is locked, its bonus bar and bubble, and a climb or a fall of places that plays for 2.5 s.
struct TournamentBadgeViewData {
    TournamentThemeType Theme = TournamentThemeType::Regular;
    int CurrentAmount = 0;
    int NeedAmount = 0;
    /// While a rank animation is due, the rank before it.
    int PlaceInTournament = 0;
    std::string UnlockInfo;
    DateTime TimeEnd;
    bool Locked = false;
    bool Completed = false;
    bool AnimatePositionChange = false;
    /// The places climbed; negative for a fall.
    int PositionsMoved = 0;
    TournamentBadgeBonusInfoViewData BonusInfoData;
    std::shared_ptr<ProgressTweenViewData> NewProgressBar = std::make_shared<ProgressTweenViewData>();
    TournamentTypeViewData TypeVisualData;
    ::TournamentType TournamentType = TournamentType::Default;

    bool operator==(const TournamentBadgeViewData&) const = default;
};

struct TournamentBadgeThemeSetterViewData {
    TournamentThemeType Theme = TournamentThemeType::Regular;
    bool IsSet = false;
    bool Disabled = false;

    bool operator==(const TournamentBadgeThemeSetterViewData&) const = default;
};

/// Dresses the badge's art in its theme's pictures, once they are there; until then the template's art shows.
class TournamentBadgeThemeSetter final : public UIView<TournamentBadgeThemeSetterViewData>,
                                         public ISpriteListener<TournamentBadgeAssets, TournamentThemeType> {
public:
    void OnRetrieved(const TournamentBadgeAssets& assets, const TournamentThemeType& theme,
                     CacheResult result) override;

private:
    void Render() override;
    void ApplyAssets(const TournamentBadgeAssets& assets);

    OptionalChild<Image> _lockedIcon{"LockedIcon"};
    Inject<TournamentBadgeLoader> _loader;
    Inject<TournamentSettings> _tournamentSettings;
};

class TournamentBadgeView final : public UIView<TournamentBadgeViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOW TOURNAMENT";
    static constexpr float RankAnimationSeconds = 2.5f;
    /// The triggers of the badge's rank clips.
    static constexpr const char* RankUp = "RankUp";
    static constexpr const char* RankDown = "RankDown";
    /// "4/10" and its fill, empty while nothing is needed.
    static float ProgressFill(int current, int need);

    void SetState(const ViewData& state) override;
    void OnUpdateTournamentRank();
    bool Animating() const { return _animating; }

private:
    void OnCreated() override;
    void Update() override;
    void Render() override;
    void AnimationDone();
    void ShowTime();

    Child<Label> _timer{"Timer"};
    Child<Label> _timerLocked{"TimerLocked"};
    Child<Label> _activePlace{"ActivePlace"};
    Child<Label> _completedPlace{"CompletedPlace"};
    Child<Label> _progressText{"ProgressText"};
    Child<Label> _movedUp{"MovedUp"};
    Child<Label> _movedDown{"MovedDown"};
    Child<Image> _progressImage{"ProgressFill"};
    Child<Label> _unlockInfo{"UnlockInfo"};
    Child<SceneObject> _lockedPanel{"LockedPanel"};
    Child<SceneObject> _unlockPanel{"UnlockPanel"};
    Child<SceneObject> _completedPanel{"CompletedPanel"};
    Child<Button> _button;
    Child<Animator> _animator;
    Child<TournamentTypeView> _typeVisuals{"TypeVisuals"};
    Child<TournamentBadgeBonusInfoView> _bonusInfoView{"BonusInfo"};
    Child<ProgressTweenView> _progressTweenView{"BonusBar"};
    OptionalChild<TournamentBadgeThemeSetter> _themeSetter{"BadgeTheme"};
    Inject<class TournamentIncreaseAnimationController> _increase;

    bool _animating = false;
    /// Seconds until the rank animation ends; below 0 while none runs.
    float _animationLeft = -1;
    int64_t _lastSecond = -1;
};
