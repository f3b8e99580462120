/*
 * Starts a game with the building event running and gives the tests short ways to its service,
 * saved state and stock. StartEvent has to come first, as the other helpers read what it sets up.
 * Cache and Stock return references to the live data, so a test can change the state directly.
 */
#pragma once

#include "data/Library.h"
#include "data/profile/BuildingEventCache.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/BuildingEventSettings.h"
#include "events/buildingevent/ToolboxService.h"
#include "tests/events/EventFixture.h"

#include <algorithm>

/// The game with a building event running, as the server sends it.
class BuildingEventFixture : public EventFixture {
protected:
    void StartEvent(std::string_view addOn = "{}", int identifier = 7) {
        StartWith({Running(44, identifier, 7, addOn)});
    }

    BuildingEventService& Building() { return Get<BuildingEventService>(); }
    ToolboxService& Toolboxes() { return Get<ToolboxService>(); }
    BuildingEventCache& Cache() { return *Building().Cache(); }
    std::vector<SimpleSupply>& Stock() { return Building().Supplies()->Supplies; }

    int Owned(int id) { return Building().GetSupplyAmountById(id); }
    int OwnedInAll() {
        int all = 0;
        for (const SimpleSupply& supply : Stock())
            all += supply.Amount;
        return all;
    }

    /// The table's row of that building level.
    BuildingEventBuildingData Row(int location, int building, int level = 1) {
        BuildingEventBuildingData row;
        // EXPECT and not ASSERT, because a gtest ASSERT cannot stand in a function that returns a
        // value; an unknown level fails the test, which then goes on.
        EXPECT_TRUE(Building().TryGetBuildingData({location, building, level}, row));
        return row;
    }

    // Only raises a level: a building saved at 2 stays at 2 when asked for 1. It takes no supplies
    // and pays no reward, and an unknown id changes nothing.
    void Build(int location, int building, int level = 1) {
        for (auto& saved : Cache().LocationDatas)
            if (saved.LocationId == location)
                for (auto& status : saved.BuildingStatuses)
                    if (status.BuildingId == building)
                        status.UpgradedLevel = std::max(status.UpgradedLevel, level);
    }
};
