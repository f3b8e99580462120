#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "competition/TournamentViews.h"
#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/tournament/window/TournamentWindow.h"
#include "data/records/Trophy.h"
#include "economy/rewards/TournamentReward.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "shell/players/UserFrameView.h"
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
    TrophyViewData TrophyData;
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
    Child<TrophyView> _trophy{"Trophy"};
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

/// One player's row, drawn by the classic tournament's row view: place with a medal for the first three, frame,
/// name, points, the reward of the place and its trophy.
struct RealtimeTournamentCombinedEntryViewData : ObjectViewData {
    /// Drawn in the style of the podium.
    bool TopUser = false;
    std::shared_ptr<TournamentEntryViewData> Entry = std::make_shared<TournamentEntryViewData>();
    /// The compact layout for a reward of many kinds.
    TournamentLayoutViewData LayoutData;
};

/// A row of either list; a pooled view takes the style that its record asks for.
class RealtimeTournamentCombinedEntryView final : public ObjectUIView<RealtimeTournamentCombinedEntryViewData> {
    void Render() override;
    void OnDisable() override;

    Child<TournamentEntry> _topEntry{"TopStyle"};
    Child<TournamentEntry> _regularEntry{"RegularStyle"};
};

class RealtimeTournamentCombinedEntryGroup final
    : public UISimpleGroupPooled<std::shared_ptr<RealtimeTournamentCombinedEntryViewData>> {};
/// A second pooled group of the same rows, for a template that lists them apart; the window uses the first for both.
class RealtimeTournamentEntryGroup final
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

struct RealtimeTournamentFooterViewData {
    std::shared_ptr<TournamentTimeViewData> TimeViewData = std::make_shared<TournamentTimeViewData>();
    SimpleUiButtonViewData InfoButtonData{.EventId = "REALTIME_TOURNAMENT_INFO"};
};

struct RealtimeTournamentWindowViewData {
    std::shared_ptr<RealtimeTournamentMainViewData> MainViewData = std::make_shared<RealtimeTournamentMainViewData>();
    std::shared_ptr<TournamentBonusRewardInfoViewData> BonusRewardInfoData = [] {
        auto bar = std::make_shared<TournamentBonusRewardInfoViewData>();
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
    float BonusBarTargetOffset = 30;

    void SetState(const ViewData& state) override;
    /// The player's row of the tier list comes into view.
    void FocusTierRow(int index);
    float BonusBarWidth() const;

private:
    Child<RealtimeTournamentMainView> _mainView{"Main"};
    Child<TournamentBonusRewardInfoView> _bonusBar{"BonusBar"};
    Child<SceneObject> _bonusEventContainer{"BonusBarFrame"};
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
    void OnTournamentBonusBarAnimationDone();
    void ShowLoading();
    std::shared_ptr<RealtimeTournamentCombinedEntryViewData>
    CreateTournamentEntry(const UserPointsInfo& user, RealtimeTournamentTiers tier, int rank, bool topUser) const;
    RealtimeTournamentData* Tournament() const;
    RealtimeTournamentWindow* BoundWindow() const;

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
    /// The gifts collected when the bar was last laid out.
    int _barCollected = 0;
    bool _tournamentEndCheck = false;
    bool _needShowTierReached = false;
    bool _open = false;
    float _barWidth = 0;
    float _barOffset = 0;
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
