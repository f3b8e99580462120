/*
 * Drives the processor for delayed and handed-over calls frame by frame, and with it a queue that
 * sends batches and a runner for routines. The fixture binds the processor and initializes the
 * services before a test resolves it. Requests take effect while frames run, so a test queues its
 * work, lets a number of frames pass and then looks at counters, batches or the texts noted in
 * Happened.
 */
#include "core/threading/ManagedQueue.h"
#include "core/threading/RoutineRunner.h"
#include "engine/system/VirtualClock.h"
#include "tests/engine/scene/WorldFixture.h"

#include <thread>

using testing::ElementsAre;

namespace {

struct Bell : Owner {
    void Ring() { ++Rings; }
    void Knock() { ++Knocks; }
    int Rings = 0;
    int Knocks = 0;
};

struct Outbox : ManagedQueue<int> {
    bool Blocked() const override { return Busy; }
    void Action(std::vector<int> items) override { Batches.push_back(items); }
    bool Busy = false;
    std::vector<std::vector<int>> Batches;
};

/// A frame lasts a tenth of a second.
class AsyncProcessorTest : public WorldFixture {
protected:
    AsyncProcessorTest() {
        Services.Bind<AsyncProcessor>();
        Services.Initialize();
    }
    AsyncProcessor& Processor() { return Services.Resolve<AsyncProcessor>(); }

    static constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);
};

TEST_F(AsyncProcessorTest, CancellingNamesOneMethodOfOneObjectInTheOrderOfTheRequests) {
    Bell first, second;
    Processor().Delay(OneSecond, &first, &Bell::Ring);
    Processor().Delay(OneSecond, &first, &Bell::Knock);
    // Comes before second has asked for anything, so it cancels nothing and both later requests
    // still run.
    Processor().CancelCallback(&second, &Bell::Ring);
    Processor().Delay(OneSecond, &second, &Bell::Ring);
    Processor().Delay(OneSecond, &second, &Bell::Ring);
    Processor().CancelCallback(&first, &Bell::Ring);
    // Nine frames make 0.9 seconds, short of the delay; three more take it to 1.2.
    Frames(9);
    EXPECT_EQ(first.Knocks, 0);
    Frames(3);
    EXPECT_EQ(std::tuple(first.Rings, first.Knocks, second.Rings), std::tuple(0, 1, 2));
}

TEST_F(AsyncProcessorTest, ADelayTakesAtLeastAFrameAndEndsWithItsOwner) {
    auto doomed = std::make_unique<Bell>();
    Processor().DelayToNextFrame(doomed.get(), [&] { Happened.push_back("doomed"); });
    // Even a negative delay does not run in the first frame, but in the second.
    Processor().Delay(-OneSecond, [&] { Happened.push_back("free"); });
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre());
    // The owner goes while its call is still waiting, and the call goes with it.
    doomed.reset();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("free"));
}

TEST_F(AsyncProcessorTest, HandedOverWorkRunsInOrderAndAFaultPostponesTheRest) {
    const Faults::Scope faults([&](std::string_view what) { Happened.emplace_back(what); }, Faults::Scope::Exclusive);
    AsyncProcessor& processor = Processor();
    // The throw ends the work of this frame; the calls behind it stay queued for the next.
    processor.MoveToMainThread([] { throw std::runtime_error("fault"); });
    processor.MoveToMainThread({});
    // Runs in the second frame and queues its inner call behind the worker's, which is why nested
    // comes last though both run in that frame.
    processor.MoveToMainThread([&] { processor.MoveToMainThread([&] { Happened.push_back("nested"); }); });
    std::thread([&] { processor.MoveToMainThread([&] { Happened.push_back("worker"); }); }).join();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("fault"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("worker", "nested"));
}

TEST_F(AsyncProcessorTest, AQueueSendsOneBatchAfterTheLastAdditionUnlessBlocked) {
    const auto outbox = Services.Create<Outbox>();
    for (const int item : {1, 2, 1}) {
        outbox->Enqueue(item);
        // 45 frames are 4.5 seconds, too short to send. The second 1 is dropped as a duplicate,
        // yet it starts the wait anew: by the check below, 9 seconds have passed since the 2 was
        // added.
        Frames(45);
    }
    EXPECT_THAT(outbox->Batches, ElementsAre());
    Frames(10);
    EXPECT_THAT(outbox->Batches, ElementsAre(ElementsAre(1, 2)));

    outbox->Busy = true;
    outbox->EnqueueMany({3, 3});
    // Blocked holds the batch back against Flush and the passing of time alike, without losing it.
    outbox->Flush();
    Frames(120);
    EXPECT_EQ(outbox->Batches.size(), 1u);
    outbox->Busy = false;
    Frames(55);
    outbox->Flush();
    outbox->Enqueue(4);
    outbox->Flush();
    Frames(55);
    EXPECT_THAT(outbox->Batches, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 3), ElementsAre(4)));
}

TEST_F(AsyncProcessorTest, TheRunnerKeepsTheFramesTimeAndEndsItsRoutines) {
    VirtualClock clock;
    // Declared outside the block to outlive the scene, whose destruction is what makes IsDone
    // true.
    const Completion<> endless;
    {
        Container scene(&Services);
        scene.BindExisting<IClock>(clock);
        scene.Bind<RoutineRunner>();
        scene.Initialize();
        auto& runner = scene.Resolve<RoutineRunner>();
        runner.StartRoutine(endless.Awaitable());
        // Moves the clock without a frame, so TimeNow stays a second behind until the next one.
        clock.Advance(OneSecond);
        EXPECT_EQ(runner.TimeNow(), clock.UtcNow() - OneSecond);
        Frames(1);
        EXPECT_EQ(runner.TimeNow(), clock.UtcNow());
        EXPECT_FALSE(endless.IsDone());
    }
    EXPECT_TRUE(endless.IsDone());
}

} // namespace
