#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"

class IEventQueries;
class MainMechanicService;
class PopupChain;
class PopupOrchestrator;
class SignalBus;
class UiOrchestrator;
enum class UiBlueprintType;
struct ApplicationPausingSignal;
struct GameSettingsSettings;

struct InfoMsngrServiceSettings {
    float ReshowPopupsAfterMinutes = 10;
};

/// At the pauses of play, brings up the first popup that has something to tell, from those that the features add to
/// `PopupChain`. Popups ask again when they close, so the candidates come one after the other.
class InfoMsngrService final : public Owner, public IInitializable {
public:
    using Settings = InfoMsngrServiceSettings;

    void Initialize() override;
    /// True when a popup was opened, or the check has to wait.
    bool CheckAdditionalPopups();
    /// Lets the features show again what they have shown already, unless it is on screen.
    void ResetPopups();

    // The side panel shows the matching bubble, and clears the flag.
    bool CanShowAddonInfo = false;
    bool CanShowTournamentInfo = false;
    bool CanShowRealtimeTournamentInfo = false;
    std::optional<DateTime> LastPause;
    /// A friend's request for a puzzle piece, which the check offers to send; its `UserId` is empty once offered.
    std::shared_ptr<struct SharePuzzleTo> SharePuzzleData;

private:
    void Check();
    void OnPause(const ApplicationPausingSignal& signal);
    void OnFriendListUpdated();
    bool IsOnScreen(UiBlueprintType popup) const;

    bool TryMainChain();
    bool TrySideChain();

    Inject<Settings> _settings;
    Inject<GameSettingsSettings> _gameSettings;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<PopupOrchestrator> _popupOrchestrator;
    Inject<PopupChain> _chain;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<IEventQueries> _events;
    Inject<class IVillage> _village;

    bool _ignoreFirst = true;
    /// After a long absence, until the load that follows it has completed.
    bool _shouldCheckPopups = false;
};
