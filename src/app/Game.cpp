#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/PlatformInstaller.h"
#include "app/ProjectInstaller.h"
#include "engine/host/Engine.h"
#include "net/requests/Api.h"

Game::Game(GameOptions options) : _options(std::move(options)) {}

Game::~Game() = default;

void Game::Start(Engine& engine) {
    Api::Configure(HostSettings::At(_options.ServerUrl));
    _project = std::make_unique<Container>(&engine.Services());
    if (_options.Overrides)
        _options.Overrides(*_project);
    _project->BindExisting(_options.Build);
    PlatformInstaller::InstallBindings(*_project);
    ProjectInstaller::InstallBindings(*_project);
    _project->Initialize();
    GameScenes::LoadLoadingScene(*_project);
}
