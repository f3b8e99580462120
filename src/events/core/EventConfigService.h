#pragma once

#include "core/collections/StringHash.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/events/IEventQueries.h"

#include <optional>
#include <unordered_map>

class ConfigManifestService;
class Library;
class SignalBus;
struct BoardGameEventSettings;
struct EventData;
struct SpinSettings;

/// How many spins a player must have made before an event, a tournament or the building event opens to them. The
/// server's thresholds come first, then the game's own tables (one for the "board_game" group), then the settings.
class EventConfigService final : public Owner, public IInitializable, public IEventUnlocks {
public:
    /// A player who first played more than three days ago meets no threshold above this.
    static constexpr int ForceUnlockSpins = 60;

    void Initialize() override;
    /// Takes in the server's thresholds. Of two that name one type, the first counts.
    void CacheConfigs();

    /// By key, such as "tournament". Nothing without server thresholds, in which case callers use their own setting.
    std::optional<int64_t> GetUnlockSpins(const StringHash& key) const;
    int64_t GetUnlockSpins(TlEventType type) const override;
    /// The server's first or second event, or rather the first of its type, while it runs and is unlocked, as the
    /// telemetry names it.
    std::shared_ptr<const EventData> GetEventData(bool firstEvent) const;

private:
    bool PlaysBoardGame() const;

    Inject<SpinSettings> _spinSettings;
    Inject<BoardGameEventSettings> _boardGameEventSettings;
    Inject<struct BuildingEventSettings> _buildingEventSettings;
    Inject<Library> _library;
    Inject<SignalBus> _signalBus;
    Inject<ConfigManifestService> _configManifestService;

    std::unordered_map<TlEventType, int64_t> _unlockSpins;
};
