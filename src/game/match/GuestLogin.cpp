#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"

#include <algorithm>

/// Logs the player in as a guest when the main scene is ready. Tutorials and popups wait for that, so a new player
/// is logged in only when the last intro level has left the screen.
class GuestLogin final : public Owner, public IInitializable {
public:
    void Initialize() override { _signal->Subscribe<MainSceneReadySignal>(this, &GuestLogin::OnMainSceneReady); }

private:
    void OnMainSceneReady() {
        _signal->Subscribe<ScreenChangedSignal>(this, [this](const ScreenChangedSignal& screen) {
            if (screen.OnClose && screen.Type == UiBlueprintType::Pairtile)
                TryLogIn();
        });
        TryLogIn();
    }

    void TryLogIn() {
        // Level 1 opens by itself, even for a player who is given no intro levels.
        if (_levels->GetCurrentLevel() <= std::max(_pairtile->INTRO_LEVELS, 1))
            return;
        _signal->Unsubscribe<ScreenChangedSignal>(this);
        _signal->Fire<LoggedInGameSignal>();
    }

    Inject<SignalBus> _signal;
    Inject<PairtileService> _pairtile;
    Inject<PairtileViewService> _levels;
};

REGISTER_SERVICE(GuestLogin);
