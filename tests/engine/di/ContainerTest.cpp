/*
 * Drives the dependency container with a small cast of services that log what happens to them,
 * then checks the signal bus on its own. The fixture binds its own Log into Project, so the
 * injected Log fields of the services write to the very vector that the tests compare with an
 * expected order. Other tests look services up by interface, through a child container or with a
 * binding absent, and compare the objects found or the error text. The last container tests put
 * ceilings on the memory of a binding and of an injected field.
 */
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

#include <gmock/gmock.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// AddressSanitizer brings its own allocator, which glibc's mallinfo2 does not count, so the heap
// measurement below must ask the sanitizer instead.
#define SANITIZED_HEAP 1
#endif
#endif

namespace {

using Calls = std::vector<std::string>;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// Egg and Hen each hold an injected reference to the other, so one of them has to be named before
// it is defined.
struct Hen;

struct Egg : IInitializable, ITickable, INamed {
    void Initialize() override { Log->push_back("egg starts"); }
    void Tick() override {
        Log->push_back("egg ticks");
        // The egg unlists itself in the middle of the container's tick pass, which must still
        // reach the hen behind it in the same frame.
        Services->RemoveTickable(*this);
    }
    std::string Name() const override { return "egg"; }

    Inject<Hen> Mother;
    Inject<Calls> Log;
    Inject<Container> Services;
};

struct Hen : IInitializable, ITickable, INamed {
    void Initialize() override { Log->push_back("hen starts"); }
    void Tick() override { Log->push_back("hen ticks"); }
    std::string Name() const override { return "hen"; }

    Inject<Egg> Origin;
    Inject<Calls> Log;
};

struct Farm {
    InjectAll<INamed> Animals;
    Inject<int> Acres;
};

/// Sleeps after each tick.
struct Owl : ITickable {
    void Tick() override {
        Log->push_back("owl ticks");
        Rest.Sleep(*this);
    }

    Inject<Calls> Log;
    TickableSleep Rest;
};

/// Wakes the owl on its turn when asked to.
struct Fox : ITickable {
    void Tick() override {
        Log->push_back("fox ticks");
        // The exchange clears the request while reading it, so one request wakes the owl once
        // although the fox ticks every frame.
        if (std::exchange(WakeTheOwl, false))
            Neighbour->Rest.Wake(*Neighbour);
    }

    Inject<Calls> Log;
    Inject<Owl> Neighbour;
    bool WakeTheOwl = false;
};

// INamed is listed so that a plain Bind answers for it. The initialize and tick roles are not
// listed here, yet the container runs them too.
REGISTER_SERVICE(Egg, INamed);
REGISTER_SERVICE(Hen, INamed);
REGISTER_SERVICE(Owl);
REGISTER_SERVICE(Fox);

class ContainerTest : public testing::Test {
protected:
    ContainerTest() { Project.BindExisting(Log); }

    // Declared ahead of Project, so it is destroyed after the container whose services write to
    // it.
    Calls Log;
    Container Project;
};

TEST_F(ContainerTest, CyclesResolveAndRolesRunInBindingOrder) {
    Project.Bind<Egg>();
    Project.Bind<Hen>();
    // A second hen that answers only for its own class takes no roles: the log holds one "hen
    // starts" and one "hen ticks" a frame.
    Project.Bind<Hen>().SelfOnly();
    Project.Initialize();
    Project.Tick();
    Project.Tick();
    EXPECT_EQ(Log, (Calls{"egg starts", "hen starts", "egg ticks", "hen ticks", "hen ticks"}));
    EXPECT_EQ(Project.Resolve<Egg>().Mother->Origin.Get(), &Project.Resolve<Egg>());
}

TEST_F(ContainerTest, ASleepingTickableIsPassedOverAndKeepsItsPlace) {
    Project.Bind<Owl>();
    Project.Bind<Fox>();
    Project.Initialize();
    Owl& owl = Project.Resolve<Owl>();
    Fox& fox = Project.Resolve<Fox>();
    Project.Tick();
    Project.Tick();
    EXPECT_EQ(Log, (Calls{"owl ticks", "fox ticks", "fox ticks"}));

    // Woken between frames, it ticks in its place; woken after its turn, it waits for the next frame.
    Log.clear();
    owl.Rest.Wake(owl);
    Project.Tick();
    fox.WakeTheOwl = true;
    Project.Tick();
    Project.Tick();
    // Frame by frame: the woken owl and the fox; the fox alone, waking the owl too late for that
    // pass; then the owl ahead of the fox again.
    EXPECT_EQ(Log, (Calls{"owl ticks", "fox ticks", "fox ticks", "owl ticks", "fox ticks"}));

    // One that the container does not list is let be.
    Owl stray;
    stray.Rest.Sleep(stray);
    Project.RemoveTickable(owl);
    // The owl is asleep and no longer listed, so this wake must not put it back.
    owl.Rest.Wake(owl);
    Log.clear();
    Project.Tick();
    EXPECT_EQ(Log, (Calls{"fox ticks"}));
}

TEST_F(ContainerTest, AChildListsItsOwnFirstAndRestrictedBindingsAnswerOneClass) {
    Project.Bind<Egg>();
    Project.Bind<Hen>();
    Project.BindInstance(std::make_shared<int>(40)).OnlyFor<Farm>();
    Container scene(&Project);
    // Transient gives each Farm a scene hen of its own, while the egg and the hen listed behind it
    // are shared from Project. That makes three animals, the first differing between farms.
    scene.Bind<Hen>().As<INamed>().Transient();

    const auto farm = scene.Create<Farm>();
    const auto other = scene.Create<Farm>();
    ASSERT_EQ(farm->Animals.size(), 3u);
    EXPECT_EQ(farm->Animals[0]->Name() + farm->Animals[1]->Name(), "henegg");
    EXPECT_NE(farm->Animals[0], other->Animals[0]);
    EXPECT_EQ(farm->Animals[1], other->Animals[1]);
    EXPECT_EQ(*farm->Acres, 40);
    EXPECT_EQ(scene.TryResolve<int>(), nullptr);
}

TEST_F(ContainerTest, AMissingBindingNamesBothTypes) {
    using testing::HasSubstr;
    Project.Bind<Egg>();
    EXPECT_THAT([&] { Project.Resolve<Egg>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("Hen"), HasSubstr("Egg"))));
}

TEST_F(ContainerTest, AClassWithoutRegistrationIsRefusedByName) {
    // Declared and never defined: Bind still compiles, and the refusal comes at run time.
    struct Stranger;
    EXPECT_THAT([&] { Project.Bind<Stranger>(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Stranger is bound, but has no")));
    EXPECT_EQ(Project.TryResolve<Stranger>(), nullptr);
}

// The game binds a thousand services, many with a few interfaces: a binding keeps no copy of its class's description.
// Bindings made after a lookup answer behind the earlier ones, in their order.
TEST_F(ContainerTest, ABindingIsSmallAndTheLaterOnesAnswerInTheirOrder) {
    const auto heapInUse = [] {
#ifdef SANITIZED_HEAP
        return __sanitizer_get_current_allocated_bytes();
#else
        return mallinfo2().uordblks;
#endif
    };
    Project.Bind<Hen>().SelfOnly();
    Project.Bind<Egg>();
    const auto names = [&] {
        std::string all;
        for (const auto& animal : Project.ResolveAll<INamed>())
            all += animal->Name() + " ";
        return all;
    };
    // This lookup comes before the next binding on purpose: whatever the container remembers from
    // it must still take in the hen added afterwards.
    EXPECT_EQ(names(), "egg ");
    Project.Bind<Hen>().As<INamed>().Transient();
    EXPECT_EQ(names(), "egg hen ");

    Container barn;
    constexpr size_t count = 240;
    const size_t before = heapInUse();
    for (size_t i = 0; i < count; ++i)
        barn.Bind<Hen>();
    // The whole growth of the heap is spread over the bindings, so spare room in growing storage
    // counts too: 240 of them must take less than 40,800 bytes.
    EXPECT_LT((heapInUse() - before) / count, 170u);
}

struct Fence {};

struct Pasture {
    Inject<Fence> Gate;
    InjectOptional<Egg> Nest;
};

// Every component holds a few fields: each keeps its type and whether it may stay empty beside the service itself.
TEST_F(ContainerTest, AFieldIsSmallAndKnowsItsTypeAndWhetherItMayStayEmpty) {
    static_assert(sizeof(Inject<Fence>) <= 3 * sizeof(void*) && sizeof(InjectOptional<Egg>) <= 3 * sizeof(void*));
    using testing::HasSubstr;
    Pasture unfilled;
    EXPECT_THAT([&] { unfilled.Gate.Get(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Fence is used before it is injected")));
    EXPECT_THAT([&] { Project.Create<Pasture>(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                                        "Fence, which (anonymous namespace)::Pasture needs")));

    Container bare;
    bare.BindInstance(std::make_shared<Fence>());
    // An unbound optional field stays empty and Create succeeds, whereas the unbound Fence above
    // made it throw.
    EXPECT_FALSE(bare.Create<Pasture>()->Nest);

    Project.BindInstance(std::make_shared<Fence>());
    Project.Bind<Egg>();
    Project.Bind<Hen>();
    const auto pasture = Project.Create<Pasture>();
    EXPECT_EQ(pasture->Gate.Get(), &Project.Resolve<Fence>());
    EXPECT_EQ(pasture->Nest.Get(), &Project.Resolve<Egg>());
}

TEST(SignalBusTest, DeliveryIsSynchronousAndReentrant) {
    struct Countdown {
        int Left;
    };
    SignalBus bus;
    Owner owner;
    EXPECT_THROW(bus.Fire(Countdown{}), std::runtime_error);

    std::vector<int> heard;
    bus.Declare<Countdown>();
    // The nested Fire returns only after its delivery is done, and each call records its number
    // afterwards, so firing 2 is heard as 0, 1, 2.
    bus.Subscribe<Countdown>(&owner, [&](const Countdown& signal) {
        if (signal.Left > 0)
            bus.Fire(Countdown{signal.Left - 1});
        heard.push_back(signal.Left);
    });
    bus.Fire(Countdown{2});
    bus.Unsubscribe<Countdown>(&owner);
    bus.Fire(Countdown{9});
    EXPECT_EQ(heard, (std::vector{0, 1, 2}));
}

} // namespace
