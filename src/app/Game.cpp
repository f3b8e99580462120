#include "app/Game.h"

#include "app/GameScenes.h"
#include "app/PlatformInstaller.h"
#include "app/ProjectInstaller.h"
#include "engine/host/Engine.h"
#include "engine/system/IClock.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "net/requests/Api.h"
#include "net/requests/DeviceSecret.h"
#include "net/requests/RequestModifier.h"
#include "platform/device/PUID.h"
#include "platform/links/LinkInbox.h"
#include "server/LocalServer.h"
#include "tools/debug/DevelopmentSwitches.h"

Game::Game(GameOptions options) : _options(std::move(options)) {}

Game::~Game() = default;

void Game::ForgetLostSecret() {
    // A data folder copied from another machine brings a secret sealed with that machine's key. The game's own server
    // lies in the same folder, so the game may ask it for a new secret in place of that one, before any request.
    auto& secret = _project->Resolve<DeviceSecret>();
    if (secret.IsLost())
        secret.ReplaceLost(_localServer->ReissueDeviceSecret(_project->Resolve<PUID>().DeviceUniqueIdentifier()));
}

void Game::Prepare(const std::string& dataFolder) {
    using server::LocalServer;
    if (!_options.ServerUrl.empty())
        return;
    _preparedFolder = dataFolder;
    _localServerOpening = std::async(std::launch::async, [dataFolder] {
        return std::make_unique<LocalServer>(LocalServer::ReadyGameDatabase(dataFolder));
    });
}

void Game::Start(Engine& engine) {
    if (_options.ServerUrl.empty()) {
        using server::LocalServer;
        const std::string& folder = engine.Get<PersistentFolder>().Path();
        // Whatever it threw, it throws here.
        if (_localServerOpening.valid())
            _localServer = _localServerOpening.get();
        if (!_localServer || _preparedFolder != folder)
            _localServer = std::make_unique<LocalServer>(LocalServer::ReadyGameDatabase(folder));
    }
    Api::Configure(HostSettings::At(_localServer ? _localServer->Url() : _options.ServerUrl));

    _project = std::make_unique<Container>(&engine.Services());
    if (_options.Overrides)
        _options.Overrides(*_project);
    // What a tester turned on in a development build; the shipped game plays as it ships.
    std::optional<DevelopmentSwitches> development;
    if (_options.Build.IsDevelopment)
        development = DevelopmentSwitches::Install(*_project, engine.Get<IFileSystem>(), engine.Get<PersistentFolder>(),
                                                   engine.Get<IClock>().UtcNow().ToUnixTimestamp());
    _project->BindExisting(_options.Build);
    PlatformInstaller::InstallBindings(*_project);
    ProjectInstaller::InstallBindings(*_project);
    if (development) {
        development->Plant(_project->Resolve<RequestModifier>());
        if (_localServer) {
            // The game's own server lists what the panel planted, this start's rows and those of later injections.
            if (!development->SpecialEvents.Items().empty())
                _localServer->ListEvents(development->SpecialEvents);
            _project->BindInstance(std::make_shared<OwnServerEvents>(
                OwnServerEvents{[this](const Json& events) { _localServer->ListEvents(events); }}));
        }
    }
    // Before the services start, since some of them send their first requests as they do.
    if (_localServer)
        ForgetLostSecret();
    _project->Initialize();
    if (!_options.OpenLink.empty())
        _project->Resolve<LinkInbox>().Receive(_options.OpenLink);
    GameScenes::LoadLoadingScene(*_project);
}
