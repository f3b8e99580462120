#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <vector>

class AsyncProcessor;
class IBrowser;
class Library;
class SignalBus;
class UiOrchestrator;
struct BuildInfo;

struct RateUsServiceSettings {
    std::vector<int> ShowAfterTickets{50, 100, 150};
};

/// Keeps count of when to ask the player for a rating.
class RateUsService final : public Owner, public IInitializable {
public:
    using Settings = RateUsServiceSettings;

    bool NeedToShow = false;

    void Initialize() override;
    bool TryShowRateUs();
    /// The player has not rated, and will not be asked again.
    bool LastTry() const;
    void PressedRate();

private:
    void CountThresholds();

    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _ui;
    Inject<AsyncProcessor> _async;
    Inject<Settings> _settings;
    Inject<Library> _data;
    Inject<IBrowser> _browser;
    Inject<BuildInfo> _build;
    bool _loggedIn = false;
};
