#pragma once

#include "engine/host/Engine.h"
#include "engine/system/VirtualClock.h"

#include <filesystem>
#include <memory>

/// What outlasts a run of the game in a test: a temporary data folder and a virtual clock.
class TestDevice {
public:
    TestDevice();
    ~TestDevice();
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    VirtualClock& Clock() const { return *_clock; }
    /// For the next headless engine. Each gets the seed after that of the one before.
    EngineOptions NextOptions();

    uint64_t Seed = 1;
    int ScreenWidth = 540;
    /// Replaces the disk for the engines that follow.
    std::shared_ptr<IFileSystem> Files;

private:
    std::filesystem::path _folder;
    std::shared_ptr<VirtualClock> _clock = std::make_shared<VirtualClock>();
};
