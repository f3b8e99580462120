#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/system/DateTime.h"
#include "events/frenzy/FrenzyConditionData.h"
#include "events/frenzy/FrenzyViewData.h"

#include <optional>
#include <string>
#include <vector>

class AirBalloonsController;
class ConfigManifestService;
class CurrenciesEvents;
class CurrencyTweens;
class EventQueue;
class EventService;
class Library;
class PlayerCurrencyService;
class Random;
class SignalBus;
struct AirplanesEventWindowViewData;
struct EventChangedSignal;
struct FrenzySettings;

/// The rules that the three frenzies share: the progress that spins bring, the waves that the progress starts, the
/// launch, flight and tap of their items, and when a frenzy window opens or closes. Each frenzy's window controller
/// keeps its own queue and list and passes its event type; the service keeps no list of its own.
///
/// The pelican post starts a wave on each spin whose progress equals a threshold. The airplanes and the balloons
/// start one for the next threshold crossed, one wave at a time, and chain the thresholds crossed meanwhile.
class FrenzyService final : public Owner {
public:
    /// One spin's progress, while the event is active.
    void IncreaseConditionProgress(TlEventType type);
    /// Queues a wave when its condition holds, and answers whether it held.
    bool CheckForFrenzy(FrenzyQueue& queue, TlEventType type, bool doubleCheck);
    /// Moves the queued items whose delay has passed into the window's list; `elementUpdate` tells whether any moved.
    void CheckQueue(FrenzyWindowData& viewData, FrenzyQueue& queue, TlEventType type, FrenzyItemState preferredState,
                    bool& elementUpdate);
    /// One frame of flight for every item of the list.
    void UpdatePositions(FrenzyWindowData& viewData, TlEventType type);
    /// Pays an item that has not been tapped yet.
    void OnFrenzyPressed(const std::shared_ptr<FrenzyItemViewData>& item, TlEventType type);
    /// The reward animation of a tapped item has ended, and its slot is free again.
    void ItemCollected(const std::shared_ptr<FrenzyItemViewData>& item) { SetAsUnused(*item); }
    static void UpdateState(FrenzyItemViewData& item, FrenzyItemState state);
    static void SetAsUnused(FrenzyItemViewData& item);

    /// True to open the frenzy's window, false to close it, nothing to leave it.
    std::optional<bool> EventChanged(const EventChangedSignal& signal, FrenzyWindowData& viewData, bool windowActive,
                                     TlEventType type);
    /// A pause begins with `isAttacking` (an attack, a raid or the app pausing) and ends without; after it the items
    /// catch up. Nothing while the event is not active.
    std::optional<bool> HandleBirdsPaused(FrenzyWindowData& viewData, bool isAttacking, TlEventType type);
    /// The slot machine's screens call this as an attack or raid starts and ends.
    void UpdatedPausedState(bool paused) { Paused.Invoke(paused); }
    Event<bool> Paused;

    static void InitWarnings(AirplanesEventWindowViewData& viewData);
    static void UpdateWarnings(AirplanesEventWindowViewData& viewData);

    /// As an airplanes or balloons window opens, the thresholds crossed while it was closed are skipped.
    void UpdateEnergyUsed(TlEventType type);
    /// With the event's statistics.
    void ResetEnergyUsed(TlEventType type);

    /// 0 while the event is not active.
    int GetConditionProgress(TlEventType type);
    int GetFrenzyIncreaseValue(TlEventType type) const;
    /// In table order; empty for a type that is no frenzy.
    std::vector<FrenzyConditionData> GetAllFrenzyData(TlEventType type) const;
    /// The item row at that position, counted round the table; null for an empty table or a type that is no frenzy.
    std::shared_ptr<FrenzyItemData> GetRepeatedData(int position, TlEventType type) const;
    Vec2 GetPositionData(TlEventType type) const;
    /// An empty currency for a reward that pays none.
    static PlayerCurrency GetCurrencyFromItem(const FrenzyItemData& row);
    FrenzyVisualViewData GetVisualData(TlEventType type) const;
    /// The name of the collect telemetry; empty when `launched`.
    static std::string GetKeyBasedOnType(bool launched, TlEventType type);
    static void ResetPosition(FrenzyItemViewData& item, TlEventType type);
    static bool CheckIfPathFlown(const FrenzyItemViewData& item, TlEventType type);
    /// Replaces every entry by a blank one.
    static void EmptyData(std::vector<std::shared_ptr<FrenzyItemViewData>>& list);

private:
    std::optional<FrenzyConditionData> CheckIfConditionMet(TlEventType type, bool doubleCheck);
    float LaunchDelay(const FrenzyItemData& row, TlEventType type) const;
    float SecondsForPath(const FrenzyItemViewData& item, TlEventType type) const;
    /// Moves the path coordinate on; false for a type that is no frenzy.
    static bool Advance(FrenzyItemViewData& item, TlEventType type, float share);
    void RewardItem(PlayerCurrency currency, TlEventType type);

    Inject<EventService> _eventService;
    Inject<Library> _data;
    Inject<SignalBus> _signal;
    Inject<FrenzySettings> _settings;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<ConfigManifestService> _configManifestService;
    Inject<EventQueue> _eventQueue;
    Inject<Random> _random;
    Inject<AirBalloonsController> _airBalloonsController;

    float _extraDelay = 0;
    bool _launchInProgress = false;
    DateTime _pauseTimestamp;
    bool _hasPaused = false;
};
