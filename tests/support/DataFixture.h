#pragma once

#include "data/Library.h"
#include "data/ProfileData.h"
#include "engine/di/Container.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <string_view>

/// The fixture for what needs the game's data but no start-up: the shipped tables are loaded, and the game clock
/// is set. There is no profile until `LoadProfile`.
class DataFixture : public EngineTest {
protected:
    DataFixture() { InstallData(); }

    /// Call it again after `Reboot`.
    void InstallData();
    /// Reads, boxes and verifies a profile. The default is a new player's.
    std::shared_ptr<ProfileData> LoadProfile(std::string_view json = "{}");
    /// Moves the device's clock and the game's.
    void PassTime(TimeSpan span);

    Library& Data() const { return Get<Library>(); }
};
