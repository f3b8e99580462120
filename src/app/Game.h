#pragma once

#include "core/BuildInfo.h"
#include "engine/host/IApplication.h"

#include <functional>
#include <future>
#include <memory>
#include <string>

class Container;

namespace server {
class LocalServer;
}

struct GameOptions {
    /// Where the game server is. Without one, the game runs its own.
    std::string ServerUrl;
    /// A link that opens the game, as a player's tap on it would.
    std::string OpenLink;
    BuildInfo Build;
    /// Binds in the project container ahead of the installers, and so takes their place.
    std::function<void(Container&)> Overrides;
};

/// The game, as the window and the tests both start it: the project's services, then the loading scene.
class Game : public IApplication {
public:
    explicit Game(GameOptions options = {});
    ~Game() override;

    /// Opens the game's own server beside the window, since its database takes a while.
    void Prepare(const std::string& dataFolder) override;
    void Start(Engine& engine) override;

private:
    void ForgetLostSecret();
    GameOptions _options;
    std::unique_ptr<server::LocalServer> _localServer;
    /// The one that `Prepare` opens, and the folder that it opens it in.
    std::future<std::unique_ptr<server::LocalServer>> _localServerOpening;
    std::string _preparedFolder;
    std::unique_ptr<Container> _project;
};
