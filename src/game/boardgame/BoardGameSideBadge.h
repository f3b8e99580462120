#pragma once

#include "commerce/offers/badges/OfferBadgeViews.h"
#include "shell/sidepanel/FeatureSideBadge.h"
#include "shell/sidepanel/LockedPanelView.h"
#include "ui/views/UIView.h"

#include <string>

class Animator;
class BoardGameEventService;
class ButtonDelegate;
class EventService;
class EventSideBadges;
class RealtimeTournamentService;
class InteractionMutex;
class Label;
class Library;
class SettingsService;
class SpecialOfferService;
struct CurrencyChanged;
struct SectionsState;

/// The board game's badge beside the main screen: the rolls, and the spins that unlock the game while it is locked.
struct BoardGameBadgeViewData {
    DateTime TimeEnd;
    bool Pointer = false;
    LockedPanelViewData LockedData;
    std::string Rolls;
    /// It wiggles while rolls wait and lives run low.
    bool IsAnimating = false;

    bool operator==(const BoardGameBadgeViewData&) const = default;
};

class BoardGameBadgeView final : public UIView<BoardGameBadgeViewData> {
public:
    static constexpr const char* EventButtonPressed = "BOARD_GAME_EVENT_PRESSED";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _rolls{"Rolls"};
    Child<LockedPanelView> _lockedPanel{"LockedPanel"};
    Child<SceneObject> _pointer{"Pointer"};
    Child<SceneObject> _iconObject{"Icon"};
    Child<Animator> _animator{""};
    Child<ButtonDelegate> _button;
};

/// While the board game's event runs outside the "board_game" group, its badge leads into the board, and once the
/// rolls have run out a second badge offers more. The returning reward freezes the roll count while it shows.
class BoardGameSideBadge final : public FeatureSideBadge {
public:
    void Initialize() override;
    void Update() override;
    /// Clearing the freeze shows the rolls at once.
    void FreezeBoardGameBadge(bool state);
    void SetBoardGameEventPointer();

    const BadgeSlot<BoardGameBadgeViewData>& Slot() const { return _slot; }
    const BadgeSlot<OutOfOfferBadgeViewData>& OutOfRollsSlot() const { return _outOfRolls; }

private:
    bool GetBoardGameEventData(BoardGameBadgeViewData& data);
    void UpdateOutOfRolls();
    void OnCurrencyChanged(const CurrencyChanged& signal);
    void OnPressed();
    void OnOutOfRollsPressed();
    bool Active() const;
    bool CanBeAutomated() const;

    Inject<BoardGameEventService> _boardGame;
    Inject<class ConfigManifestService> _configManifest;
    Inject<EventService> _events;
    Inject<SettingsService> _settings;
    Inject<Library> _library;
    Inject<InteractionMutex> _mutex;
    Inject<SpecialOfferService> _offers;
    Inject<ProfileDataService> _profiles;
    Inject<EventSideBadges> _eventBadges;
    Inject<RealtimeTournamentService> _realtime;
    Inject<SectionsState> _sections;

    BadgeSlot<BoardGameBadgeViewData> _slot;
    BadgeSlot<OutOfOfferBadgeViewData> _outOfRolls;
    bool _boardGameBadgeFreezed = false;
    int64_t _boardGameRollCount = 0;
};
