/*
 * Checks the order in which early services start across a scene's container and its parent. Each
 * service adds its letter to one shared string, which therefore records the order.
 */
#include "app/EarlyInitializabler.h"

#include <gtest/gtest.h>

namespace {

template <char Name>
struct EarlyService final : IEarlyInitializable {
    void EarlyInitialize() override { *Started += Name; }

    Inject<std::string> Started;
};

TEST(EarlyInitializablerTest, NumbersComeFirstThenTheSceneThenTheProject) {
    std::string started;
    Container project;
    project.BindExisting(started);
    project.BindType<EarlyService<'a'>>();
    project.BindType<EarlyService<'b'>>();
    project.BindType<EarlyService<'c'>>();
    EarlyInitializableOrder::BindEarlyInitOrder<EarlyService<'a'>>(project, 1);
    EarlyInitializableOrder::BindEarlyInitOrder<EarlyService<'c'>>(project, -100);
    EarlyInitializableOrder::BindEarlyInitOrder<EarlyService<'x'>>(project, -200);
    Container scene(&project);
    scene.BindType<EarlyService<'s'>>();

    scene.Create<EarlyInitializabler>()->Run();
    // c has -100, s and b have no number and so go scene first, and a has 1. The x has a number
    // but no binding, so it adds nothing.
    EXPECT_EQ(started, "csba");
}

} // namespace
