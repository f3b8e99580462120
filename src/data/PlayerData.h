#pragma once

#include <memory>

/// A profile on its way between the save files and the data loader.
struct PlayerData {
    std::shared_ptr<struct ProfileData> ProfileData;
};
