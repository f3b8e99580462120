#include "app/ControllerInstaller.h"
#include "app/MainInstaller.h"
#include "app/ProjectInstaller.h"
#include "engine/di/Container.h"
#include "engine/host/Engine.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

class GuestLogin;

namespace {

// The container refuses a class without a REGISTER_SERVICE, so an installer that names one that is not built stops
// the game.
TEST_F(UnstartedGameTest, TheInstallersBindOnlyClassesThatAreBuilt) {
    Container project(&TheEngine().Services());
    EXPECT_NO_THROW(ProjectInstaller::InstallBindings(project));
    Container scene(&project);
    EXPECT_NO_THROW(MainInstaller::InstallBindings(scene));
    EXPECT_NO_THROW(ControllerInstaller::InstallBindings(scene));
}

// The main scene's own installers need its objects, so the game shows them: the login is the last binding.
TEST_F(GameTest, TheMainSceneInstallsToTheEnd) {
    EXPECT_NO_THROW(Get<GuestLogin>());
}

} // namespace
