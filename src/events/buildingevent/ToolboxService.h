#pragma once

#include "data/profile/UnclaimedToolboxCache.h"
#include "engine/di/Service.h"
#include "events/buildingevent/BuildingEventRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BuildingEventService;
class EventQueue;
class EventService;
class Library;
class SignalBus;
class UiOrchestrator;

/// A generator of the subtractive kind, seeded by the caller. A claim makes one of its own, so that two claims that
/// start at the same millisecond of their seconds draw alike.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);
    /// From `min` up to, and without, `max`.
    int Next(int min, int max);

private:
    double Sample();

    int _seeds[56] = {};
    int _next = 0;
    int _nextPrevious = 21;
};

/// A toolbox taken off the waiting list, which goes back onto it if it gives nothing.
struct UnclaimedToolbox {
    ToolboxData Toolbox;
};

/// Turns toolboxes into supplies. A toolbox draws a fixed number of supplies from weighted chances that follow how
/// far the player has come in the current location, and a premium counter adds a rare supply every so many
/// toolboxes. It also keeps the toolboxes won elsewhere until they are opened, and opens the toolbox windows.
class ToolboxService : public Owner, public IInitializable {
public:
    static constexpr int DEFAULT_SUPPLY_WEIGHT = 5;
    static constexpr int DEFAULT_PREMIUM_SUPPLY_WEIGHT = 0;

    static int SuppliesPerToolbox(ToolboxType type);

    void Initialize() override;

    /// Opens the toolboxes; the drawn supplies, without the premium ones, are added to `allClaimedSupplies` too.
    /// False only without the event's saved progress.
    bool ClaimToolboxSupplies(ToolboxType type, int amount, std::vector<SimpleSupply>* allClaimedSupplies = nullptr);
    /// The same for toolboxes taken off the waiting list. When they give nothing they go back onto it and leave no
    /// trace, neither on the premium counter nor in the telemetry, so that each counts and is reported once, when it
    /// gives. True when they gave.
    bool ClaimWaitingToolboxSupplies(const ToolboxData& toolbox, std::vector<SimpleSupply>* allClaimedSupplies);
    /// Opens the toolbox's window: the teaser when `found`, else the claim.
    void ClaimToolBox(ToolboxType type, int amount, bool found);
    /// Opens the first toolbox that waits, while the event runs.
    bool ShowUnclaimedToolboxes();
    void GiveSupplies(const std::vector<SimpleSupply>& supplies);
    bool GetAllPossibleSupplies(std::vector<int>* supplyIds, const SupplyLocationData& data, bool allPremium) const;
    bool GetSupplyLocationData(std::vector<SimpleSupply>& usedSupplies, SupplyLocationData& data) const;
    void GetSupplyDropChances(const SupplyLocationData& data, const std::vector<int>& supplyIds,
                              std::vector<SupplyDropChance>& chances);
    bool TryGivePremiumSupply(const SupplyLocationData& data, const std::vector<int>& possibleSupplies,
                              std::vector<SimpleSupply>& supplies);
    /// The drawn supply; -1 for no chances.
    int GetCorrectSupply(const std::vector<SupplyDropChance>& chances);
    bool IsAdvancedLocationUnlocked(const BuildingEventLocationData& location) const;
    bool HasSuppliesForBuilding(std::vector<SimpleSupply>& usedSupplies, int locationId,
                                const BuildingEventCache::BuildingData& status) const;
    bool IsPremiumSupply(int id) const;
    int GetSupplyWeight(int id, const SupplyLocationData& data, bool isPremium) const;
    int GetSupplySpecial(int id, const SupplyLocationData& data, bool isPremium) const;
    /// Each id as many times as its amount: "3, 3, 5".
    static std::string SupplyListToString(const std::vector<SimpleSupply>& supplies);

    /// For tests: the next claim draws from this seed instead of the clock's.
    std::optional<int> SeedOverride;

private:
    /// Nothing without the event's saved progress; else whether the stock got anything. `untilGiven` undoes the
    /// premium counter and sends nothing when it got nothing.
    std::optional<bool> Claim(ToolboxType type, int amount, std::vector<SimpleSupply>* allClaimedSupplies,
                              bool untilGiven);
    /// A toolbox's signals and telemetry.
    void Redeemed(const std::vector<SimpleSupply>& supplies);
    /// A waiting toolbox that gave nothing goes back to the head of the list, and waits until the event's state
    /// changes (a build, a draw, new supplies, a new occurrence), so that the popups do not offer it again and again.
    void ReturnUnclaimed(const ToolboxData& toolbox);
    int DistributionValue(int id, const SupplyLocationData& data, bool isPremium, bool special) const;

    std::optional<SubtractiveRandom> _randomizer;
    bool _holdUnclaimed = false;
    int _totalProbabilityWeight = 0;

    Inject<Library> _library;
    Inject<BuildingEventService> _buildingEvent;
    Inject<EventService> _events;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<UiOrchestrator> _orchestrator;
};
