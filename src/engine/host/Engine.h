#pragma once

#include "engine/di/Container.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class IApplication;
class IClock;
class IFileSystem;
class IHttpTransport;
class IHubTransport;
class IRenderer;
class World;

/// The device that an engine runs on. What is left empty is the real thing.
struct EngineOptions {
    /// Where the game saves; by default a folder in the user's data directory.
    std::string DataFolder;
    /// Where the keys of the data folder's secrets lie; by default a folder in the user's configuration directory.
    std::string KeyFolder;
    std::shared_ptr<IClock> Clock;
    std::shared_ptr<IFileSystem> Files;
    std::shared_ptr<IHttpTransport> Transport;
    /// Carries the realtime hub's connections.
    std::shared_ptr<IHubTransport> HubTransport;
    std::optional<uint64_t> Seed;
    /// Without one the engine is headless: it draws into memory, only when asked, and makes no sound.
    std::shared_ptr<IRenderer> Renderer;
    /// In pixels. Without a height the screen has the canvas's shape.
    int HeadlessWidth = 540;
    std::optional<int> HeadlessHeight;
};

/// Composes the engine's services in a root container, and runs frames. Only one exists at a time.
class Engine : public Owner {
public:
    /// Throws, with a message for the player, when the data folder cannot be written.
    explicit Engine(EngineOptions options);
    ~Engine() override;
    Engine(const Engine&) = delete;

    Container& Services() const { return *_services; }
    template <class T>
    T& Get() const {
        return _services->Resolve<T>();
    }
    bool IsHeadless() const { return _headless; }

    void Start(std::unique_ptr<IApplication> application);
    /// Everything of one frame but its picture. `Time::SetScale` stretches the game's share of the seconds.
    void Step(float realSeconds);
    /// Draws the scenes as the last `Step` left them.
    void Draw();

    /// Pauses or resumes the game, as a phone does when it goes to the background and returns.
    void SetFocus(bool focused);
    /// Pauses the game, so that it saves, tells it that the run is over, and gives its uploads a moment to finish.
    void Close();

private:
    void BindSystem(EngineOptions& options);
    void BindScenes();
    void BindDrawing(EngineOptions& options);
    void BindInterface();
    void BindMotionAndSound();

    /// Outlives the services: pictures that are still being prepared as the renderer goes may read their bundles.
    std::shared_ptr<IFileSystem> _files;
    std::unique_ptr<Container> _services;
    std::unique_ptr<World> _world;
    std::unique_ptr<IApplication> _application;
    bool _headless;
};
