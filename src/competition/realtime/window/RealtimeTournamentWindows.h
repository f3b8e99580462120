#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "competition/TournamentReward.h"
#include "competition/TournamentRewardItem.h"
#include "competition/TournamentViews.h"
#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/trophies/Trophy.h"
#include "engine/system/DateTime.h"
#include "social/friends/views/UserFrameView.h"
#include "ui/lists/UIPooledGroupViewBase.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <functional>
#include <memory>
#include <optional>

class AsyncProcessor;
class AvatarBadgeService;
class CurrenciesEvents;
class IChapterProgress;
class Image;
class Label;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class RealtimeTournamentService;
class SignalBus;
class TrophyService;
class UiOrchestrator;
class VipExperienceService;
struct RealtimeTournamentSettings;
struct TournamentFinalizedSignal;

// Shared pieces.

/// A trophy's picture and name.
struct RealtimeTrophyViewData {
    SpriteSheetAddress Icon;
    std::string Name;
    bool Disabled = true;

    bool operator==(const RealtimeTrophyViewData&) const = default;
};

class RealtimeTrophyView final : public UIView<RealtimeTrophyViewData> {
    void Render() override;
    Child<Image> _icon{"TrophyIcon"};
    OptionalChild<Label> _name{"TrophyName"};
};

/// The sprite of a sheet address, as the atlases name it.
std::string RealtimeSpriteName(const SpriteSheetAddress& address);

// The claim window.

struct RealtimeTournamentClaimWindowViewData {
    TournamentTopWinnerViewData UserData;
    std::vector<TournamentRewardItemViewData> RewardData;
    SimpleUiButtonViewData CollectButton{.EventId = "TOURNAMENT_CLAIM_REWARDS"};
    SimpleUiButtonViewData ResultsButton{.EventId = "TOURNAMENT_SEE_RESULS"};
    /// The one reward row shown large, or -1 for the list.
    int SingleRewardIndex = 0;
    TournamentThemeType ThemeData = TournamentThemeType::Regular;
    /// Nothing was won.
    bool EmptyState = true;
    SimpleUiButtonViewData OkButton{.EventId = "TOURNAMENT_CLAIM_REWARDS"};
    SimpleUiButtonViewData ForceButton{.EventId = "TOURNAMENT_FORCE_CLOSE_PRESSED"};
    bool Finalized = false;
    RealtimeTrophyViewData TrophyData;
};

class RealtimeTournamentClaimWindow final
    : public WiredWindow<class RealtimeTournamentClaimController, RealtimeTournamentClaimWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentTopWinnerView> _winnerView{"Winner"};
    Child<UserFrameView> _frame;
    Child<TournamentRewardGroup> _rewardGroup{"Rewards"};
    Child<TournamentRewardItem> _singleReward{"SingleReward"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<SimpleUiButton> _resultsButton{"Results"};
    Child<SimpleUiButton> _okButton{"Ok"};
    Child<SimpleUiButton> _forceButton{"Force"};
    Child<RealtimeTrophyView> _trophy{"Trophy"};
    Child<SceneObject> _won{"Won"};
    Child<SceneObject> _empty{"EmptyState"};
    Child<SceneObject> _tournamentPanel{"TournamentPanel"};
    Child<SceneObject> _loadingPanel{"LoadingPanel"};
};

/// The end of a realtime tournament: it waits for the final standings, then shows the place, the trophy and the
/// reward, which are paid when the window closes, however it closes. Closed before the standings came, it pays
/// nothing, and the tournament waits until the player comes back after a long absence.
class RealtimeTournamentClaimController final : public WiredController<RealtimeTournamentClaimWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RealtimeTournamentClaim; }
    void Open(const std::any& parameters) override;
    const RealtimeTournamentClaimWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void Finalize();
    void BuildViewData();
    void SeeResults();
    void ForceClose();
    RealtimeTournamentData* Tournament() const;

    Inject<Library> _library;
    Inject<UiOrchestrator> _orchestrator;
    Inject<RealtimeTournamentService> _service;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<VipExperienceService> _vipExperienceService;
    Inject<TrophyService> _trophyService;
    Inject<AvatarBadgeService> _avatarBadgeService;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<SignalBus> _signalBus;

    /// A copy: the saved state is looked up again by its id, as a load replaces it.
    std::optional<RealtimeTournamentData> _tournament;
    TournamentReward _rewards;
    TrophyType _trophy = TrophyType::None;
    RealtimeTournamentClaimWindowViewData _state;
};

// The standings window.

/// One player's row: place with a medal for the first three, frame, name, points, the reward of the place and its
/// trophy.
struct RealtimeTournamentEntryViewData {
    std::shared_ptr<::UserData> User;
    std::shared_ptr<UserFrameViewData> UserFrameData = std::make_shared<UserFrameViewData>();
    int Position = 0;
    std::string Name;
    std::string Points;
    bool Me = false;
    std::vector<TournamentRewardItemViewData> Rewards;
    TournamentThemeType Theme = TournamentThemeType::Regular;
    RealtimeTrophyViewData Trophy;
};

class RealtimeTournamentEntry final : public UIView<RealtimeTournamentEntryViewData> {
public:
    void SetState(const ViewData& state) override;
    void CleanPicture() { _frame->Clean(); }

private:
    void Render() override;

    Child<Label> _position{"Position"};
    Child<Image> _medal{"Medal"};
    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _points{"Points"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<RealtimeTrophyView> _trophy{"Trophy"};
    Child<Image> _plate{"Plate"};
};

struct RealtimeTournamentCombinedEntryViewData : ObjectViewData {
    /// Drawn in the style of the podium.
    bool TopUser = false;
    RealtimeTournamentEntryViewData Entry;
    /// The compact layout for a reward of many kinds.
    bool AlternativeScaling = false;
};

/// A row of either list; a pooled view takes the style that its record asks for.
class RealtimeTournamentCombinedEntryView final : public ObjectUIView<RealtimeTournamentCombinedEntryViewData> {
    void Render() override;
    void OnDisable() override;

    Child<RealtimeTournamentEntry> _topEntry{"TopStyle"};
    Child<RealtimeTournamentEntry> _regularEntry{"RegularStyle"};
};

class RealtimeTournamentCombinedEntryGroup final
    : public UISimpleGroupPooled<std::shared_ptr<RealtimeTournamentCombinedEntryViewData>> {};

/// The player's tier and what the next one needs.
struct RealtimeTournamentTierViewData {
    std::string Title;
    std::string Subtitle;
    std::string PointsNeeded;
    std::string CurrentTier;
    std::vector<TournamentRewardItemViewData> Rewards;
    SpriteSheetAddress BadgeIcon;
    bool Disabled = false;

    bool operator==(const RealtimeTournamentTierViewData&) const = default;
};

class RealtimeTournamentTierView final : public UIView<RealtimeTournamentTierViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _pointsNeeded{"PointsNeeded"};
    Child<Label> _currentTier{"CurrentTier"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<Image> _badge{"Badge"};
};

/// The notice of a tier reached, with the tier's reward.
struct RealtimeTournamentTierReachedViewData : ObjectViewData {
    std::string Title;
    std::vector<TournamentRewardItemViewData> Rewards;
    SpriteSheetAddress BadgeIcon;
};

class RealtimeTournamentTierReachedView final : public ObjectUIView<RealtimeTournamentTierReachedViewData> {
public:
    void SetState(const std::shared_ptr<RealtimeTournamentTierReachedViewData>& state) override;

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Child<Image> _badge{"Badge"};
};

struct RealtimeTournamentMainViewData : ObjectViewData {
    std::vector<std::shared_ptr<RealtimeTournamentCombinedEntryViewData>> TopEntries;
    std::vector<std::shared_ptr<RealtimeTournamentCombinedEntryViewData>> TierEntries;
    RealtimeTournamentTierViewData TierViewData;
    std::shared_ptr<RealtimeTournamentTierReachedViewData> TierReachedData =
        std::make_shared<RealtimeTournamentTierReachedViewData>();
    bool CurrentTierActive = false;
    /// The player's row in `TierEntries`, which the list brings into view.
    int FocusInTier = 0;
};

class RealtimeTournamentMainView final : public ObjectUIView<RealtimeTournamentMainViewData> {
    void Render() override;

    Child<RealtimeTournamentTierView> _tierView{"CurrentTier"};
    Child<SceneObject> _tierPanel{"TierPanel"};
    Child<RealtimeTournamentCombinedEntryGroup> _topList{"TopList"};
    Child<RealtimeTournamentCombinedEntryGroup> _tierList{"TierList"};
    Child<SceneObject> _tierListPanel{"TierListPanel"};
    Child<RealtimeTournamentTierReachedView> _tierReached{"TierReached"};
};

/// One gift on the bonus bar.
struct RealtimeBonusBarItem {
    /// Already shown as reached.
    bool DisableTarget = false;
    float Position = 0;
    std::vector<PlayerCurrency> RewardData;
    int64_t RewardGoalAmount = 0;
    int PrizeId = 0;

    bool operator==(const RealtimeBonusBarItem&) const = default;
};

/// One bar tier's stretch of the animation.
struct RealtimeBonusBarStep {
    int64_t AnimateFrom = 0;
    int64_t AnimateTo = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    std::vector<RealtimeBonusBarItem> RewardItems;

    bool operator==(const RealtimeBonusBarStep&) const = default;
};

/// The bonus bar: gifts along a bar that fills, stretch by stretch, from the points shown to those collected.
struct RealtimeBonusBarViewData : ObjectViewData {
    std::string TierAmount;
    std::string TierDetails;
    TournamentThemeType ThemeType = TournamentThemeType::Regular;
    std::vector<RealtimeBonusBarStep> TierAnims;
    bool Animate = false;
    /// The stretch shown and how far it has filled, 0 to 1; the controller moves both.
    size_t Step = 0;
    float Progress = 1;
};

class RealtimeBonusBarView final : public ObjectUIView<RealtimeBonusBarViewData> {
    void Render() override;

    Child<Label> _tierAmount{"TierAmount"};
    Child<Label> _tierDetails{"TierDetails"};
    Child<Image> _fill{"BarFill"};
    Child<Label> _gifts{"Gifts"};
};

struct RealtimeTournamentFooterViewData {
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    SimpleUiButtonViewData InfoButtonData{.EventId = "REALTIME_TOURNAMENT_INFO"};
};

struct RealtimeTournamentWindowViewData {
    std::shared_ptr<RealtimeTournamentMainViewData> MainViewData = std::make_shared<RealtimeTournamentMainViewData>();
    std::shared_ptr<RealtimeBonusBarViewData> BonusRewardInfoData = [] {
        auto bar = std::make_shared<RealtimeBonusBarViewData>();
        bar->Disabled = true;
        return bar;
    }();
    std::shared_ptr<ObjectViewData> LoadingViewData = std::make_shared<ObjectViewData>();
    RealtimeTournamentFooterViewData FooterData;
    TournamentThemeType ThemeType = TournamentThemeType::Regular;
    /// The bar is left as it is while set.
    bool DefaultState = false;
    std::string DestinationString;
};

class RealtimeTournamentWindow final
    : public WiredWindow<class RealtimeTournamentController, RealtimeTournamentWindowViewData> {
public:
    void SetState(const ViewData& state) override;
    /// The player's row of the tier list comes into view.
    void FocusTierRow(int index);

private:
    Child<RealtimeTournamentMainView> _mainView{"Main"};
    Child<RealtimeBonusBarView> _bonusBar{"BonusBar"};
    Child<EmptyObjectView> _loading{"Loading"};
    Child<TournamentTimeView> _time{"Timer"};
    Child<SimpleUiButton> _infoButton{"Info"};
    Child<Label> _destination{"Destination"};
    Child<RealtimeTournamentCombinedEntryGroup> _tierList{"TierList"};
};

/// The standings of the running realtime tournament, or of the one it was opened with: the top players, the
/// player's tier with the players around them, the next tier's goal, the tier just reached and the bonus bar.
class RealtimeTournamentController final : public WiredController<RealtimeTournamentWindowViewData> {
public:
    /// Seconds that one stretch of the bonus bar takes to fill.
    static constexpr float BarStepSeconds = 1.2f;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RealtimeTournament; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    const RealtimeTournamentWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void DefaultViewData();
    void InitializeViewData();
    void DataUpdated();
    void UpdateTournamentMainView();
    void UpdateTournamentTierReachedView();
    void UpdateTournamentTime();
    void SetBonusEventStates();
    void AnimateBar();
    void OnTournamentBonusBarAnimationDone();
    void ShowLoading();
    std::shared_ptr<RealtimeTournamentCombinedEntryViewData>
    CreateTournamentEntry(const UserPointsInfo& user, RealtimeTournamentTiers tier, int rank, bool topUser) const;
    RealtimeTournamentData* Tournament() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<RealtimeTournamentService> _realtimeTournamentService;
    Inject<SignalBus> _signalBus;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<VipExperienceService> _vipExperienceService;
    Inject<RealtimeTournamentSettings> _realtimeTournamentSettings;
    Inject<TrophyService> _trophyService;
    Inject<AvatarBadgeService> _avatarBadgeService;
    Inject<AsyncProcessor> _async;
    Inject<IChapterProgress> _chapterService;

    std::optional<RealtimeTournamentData> _tournament;
    bool _justClaimed = false;
    bool _bonusBarAnimating = false;
    bool _tournamentEndCheck = false;
    bool _needShowTierReached = false;
    bool _open = false;
    DateTime _barStarted;
    RealtimeTournamentWindowViewData _state;
};

// The info window.

/// A rung of the tier ladder.
struct RealtimeTournamentTierEntryViewData {
    std::string Title;
    std::string Subtitle;
    std::string PointsNeed;
    std::string PlayersReached;
    std::vector<TournamentRewardItemViewData> Rewards;
    SpriteSheetAddress Icon;
    bool Disabled = false;

    bool operator==(const RealtimeTournamentTierEntryViewData&) const = default;
};

class RealtimeTournamentTierEntry final : public UIView<RealtimeTournamentTierEntryViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override;

    Child<Image> _image{"Icon"};
    Child<Label> _title{"Title"};
    Child<Label> _subtitle{"Subtitle"};
    Child<Label> _points{"PointsNeed"};
    Child<Label> _players{"PlayersReached"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
};

class RealtimeTournamentTierInfoGroup final : public UIGroupView<RealtimeTournamentTierEntryViewData> {};

/// One rule of points: the action, and the points it gives with the point icon.
struct RealtimeTournamentInfoItemViewData {
    std::string Action;
    std::string Points;
    bool Disabled = false;

    bool operator==(const RealtimeTournamentInfoItemViewData&) const = default;
};

class RealtimeTournamentInfoItem final : public UIView<RealtimeTournamentInfoItemViewData> {
    void Render() override;

    Child<Label> _action{"Action"};
    Child<Label> _points{"Points"};
};

class RealtimeTournamentInfoGroup final : public UIGroupView<RealtimeTournamentInfoItemViewData> {};

struct RealtimeTournamentInfoWindowViewData {
    SimpleUiTextViewData SubtitleView;
    std::vector<RealtimeTournamentInfoItemViewData> InfoItems;
    std::vector<RealtimeTournamentTierEntryViewData> TierInfoDatas;
    TournamentThemeType Theme = TournamentThemeType::Regular;
};

class RealtimeTournamentInfoWindow final
    : public WiredWindow<class RealtimeTournamentInfoController, RealtimeTournamentInfoWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<RealtimeTournamentInfoGroup> _infoGroup{"InfoItems"};
    Child<SimpleUiText> _subtitle{"Subtitle"};
    Child<RealtimeTournamentTierInfoGroup> _tierGroup{"Tiers"};
};

/// How the running realtime tournament scores, and its ladder of tiers with what each needs and pays.
class RealtimeTournamentInfoController final : public WiredController<RealtimeTournamentInfoWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RealtimeTournamentInfo; }
    const RealtimeTournamentInfoWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;

    Inject<RealtimeTournamentService> _service;
    Inject<RealtimeTournamentSettings> _settings;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<Library> _library;

    int64_t _tournamentId = -1;
    RealtimeTournamentInfoWindowViewData _state;
};

// The locked window.

struct RealtimeTournamentLockedWindowViewData {
    std::vector<TournamentRewardItemViewData> RewardData;
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    TournamentThemeType ThemeType = TournamentThemeType::Regular;
    /// The unlock progress, "{points}/{unlock points}".
    std::string Progress;
};

class RealtimeTournamentLockedWindow final
    : public WiredWindow<class RealtimeTournamentLockedController, RealtimeTournamentLockedWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TournamentRewardGroup> _rewardGroup{"Rewards"};
    Child<TournamentTimeView> _timeView{"Timer"};
    Child<Label> _progress{"Progress"};
};

/// The running tournament before the player has unlocked it: its time left and the prize of first place.
class RealtimeTournamentLockedController final : public WiredController<RealtimeTournamentLockedWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::RealtimeTournamentLocked; }
    void OnUpdate() override;
    const RealtimeTournamentLockedWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void UpdateTime();

    Inject<RealtimeTournamentService> _service;
    Inject<MainMechanicService> _mainMechanicService;

    std::optional<RealtimeTournamentData> _tournament;
    RealtimeTournamentLockedWindowViewData _state;
};
