#pragma once

#include "competition/tournament/TournamentData.h"
#include "competition/tournament/window/TournamentWindow.h"
#include "ui/windows/UiBlueprintType.h"
#include "ui/windows/WiredController.h"

#include <optional>

class Library;
class MainMechanicService;
class PlayerCurrencyService;
class SignalBus;
class TournamentService;
class UiOrchestrator;
class UserFrames;
struct TournamentSettings;

/// The standings of the classic tournament, with the player's row pinned while it is out of sight and the bonus bar,
/// which plays the bonus points earned since it was last shown. Opened with a `TournamentProgress`, it shows that
/// claimed tournament without its info button.
class TournamentController final : public WiredController<TournamentWindowViewData> {
public:
    static constexpr const char* EventInfo = "TOURNAMENT_INFO";
    static constexpr const char* EventUserClicked = "TOURNAMENT_USER_CLICKED";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Tournament; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    const TournamentWindowViewData& Shown() const { return _state; }
    bool BonusBarAnimating() const { return _bonusBarAnimating; }
    /// The points as a row shows them: short for a coin tournament, else grouped.
    static std::string PointsText(int64_t points, bool coinTournament);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    TournamentProgress* Tournament() const;
    void UpdateTournamentTime();
    void UpdateStickyUserPosition();
    void IsTournamentEnded();
    void SetBonusEventStates();
    void UpdateAllViewData();
    void UpdateVisualThemeView();
    void UpdateTournamentEntries();
    void SetStickyUser();
    void OnTournamentBonusBarAnimationDone();
    void OnUserClicked(const std::shared_ptr<TournamentEntryViewData>& row);
    TournamentWindow* BoundWindow() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<TournamentService> _tournaments;
    Inject<TournamentSettings> _settings;
    Inject<SignalBus> _signals;
    Inject<MainMechanicService> _mainMechanic;
    Inject<PlayerCurrencyService> _currency;
    Inject<UserFrames> _frames;

    /// The identifier of the tournament shown; a load replaces the saved record, so it is looked up again.
    std::optional<int> _tournament;
    bool _justClaimed = false;
    std::shared_ptr<TournamentCombinedEntryViewData> _stickyData;
    float _barWidth = 0;
    float _barOffset = 0;
    bool _bonusBarAnimating = false;
    /// The gifts collected when the bar was last laid out.
    int _barCollected = 0;
    bool _tournamentEndCheck = false;
    bool _initialized = false;
    bool _pendingInitialize = false;
    TournamentWindowViewData _state;
};
