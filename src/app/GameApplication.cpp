#include "app/GameApplication.h"

#include "engine/host/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

void GameApplication::Start(Engine& engine) {
    // TODO(app): compose the game and load its first scene
    engine.Get<Templates>().Instantiate("kit/Backdrop", engine.Get<World>().AddScene("Main", engine.Services()).Root());
}
