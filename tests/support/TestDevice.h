#pragma once

#include "engine/host/Engine.h"
#include "engine/system/VirtualClock.h"

#include <filesystem>
#include <memory>
#include <vector>

class TestServer;

/// What outlasts a run of the game in a test: a temporary data folder, a virtual clock and the server.
class TestDevice {
public:
    TestDevice();
    ~TestDevice();
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }
    VirtualClock& Clock() const { return *_clock; }
    TestServer& Server() const { return *_server; }
    /// For the next headless engine. Each gets the seed after that of the one before.
    EngineOptions NextOptions();
    /// Copies the data folder to a new one, which the engines made from now on use.
    void CopyFolder();

    uint64_t Seed = 1;
    int ScreenWidth = 540;
    std::optional<int> ScreenHeight;
    /// Replaces the disk for the engines that follow.
    std::shared_ptr<IFileSystem> Files;
    /// Replaces the road to `Server` for the engines that follow.
    std::shared_ptr<IHttpTransport> Transport;
    /// Replaces the hub's road to `Server` for the engines that follow.
    std::shared_ptr<IHubTransport> HubTransport;
    /// Draws for the engines that follow, which are then no longer headless.
    std::shared_ptr<IRenderer> Renderer;

private:
    std::filesystem::path _folder;
    /// The device's keys, which a copy of the data folder leaves behind.
    std::filesystem::path _keys;
    std::vector<std::filesystem::path> _earlierFolders;
    std::shared_ptr<VirtualClock> _clock = std::make_shared<VirtualClock>();
    std::shared_ptr<TestServer> _server;
};
