#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "tests/engine/scene/WorldFixture.h"

namespace {

class Worker : public Component {
public:
    Async<int> Count(int frames) {
        for (int i = 0; i < frames; ++i) {
            _trace->push_back(std::to_string(i));
            co_await NextFrame();
        }
        co_return frames;
    }

    Async<> CountNested() { co_await Count(9); }

    Async<> Await(Async<> other) {
        co_await other;
        _trace->push_back("resumed");
    }

    Async<> After(Wait wait, std::string word) {
        co_await wait;
        _trace->push_back(Format("{} {}", word, Time::FrameCount()));
    }

    Async<> ThrowAfter(int frames) {
        co_await Count(frames);
        Fail("thrown");
    }

    Async<> EndOwnerMidway() {
        co_await NextFrame();
        EndLifetime();
        co_await Count(1);
        _trace->push_back("too late");
    }

private:
    Inject<std::vector<std::string>> _trace;
};

class AsyncTest : public WorldFixture {
protected:
    Worker& NewWorker() { return Root.CreateChild("Worker").AddComponent<Worker>(); }
};

TEST_F(AsyncTest, EachWaitResumesInItsFrame) {
    Time::SetScale(0.5f);
    Worker& worker = NewWorker();
    const CancellationSource source;
    worker.After(Delay(0.2), "scaled");
    worker.After(DelayUnscaled(0.2), "unscaled");
    worker.After(EndOfFrame(), "end");
    worker.After(NextFrame(), "next");
    worker.After(WaitUntil([] { return true; }), "at once");
    worker.After(WaitUntil([] { return Time::FrameCount() == 3; }), "condition");
    const Async<> canceled = worker.After(Delay(0.1, source.Token()), "canceled");
    source.Cancel();
    Frames(5);
    EXPECT_EQ(Take(), (Trace{"at once 0", "next 1", "end 1", "unscaled 2", "condition 3", "scaled 4"}));
    EXPECT_TRUE(canceled.IsDone() && !canceled.Succeeded());
}

TEST_F(AsyncTest, WhenAllWaitsForTheLastAndResultsArrive) {
    Worker& worker = NewWorker();
    const Completion<int> answer;
    const Async<int> count = worker.Count(2);
    const Async<> all = WhenAll(count, answer.Awaitable());
    Frames(2);
    EXPECT_EQ(count.Result(), 2);
    EXPECT_TRUE(all.IsRunning());
    answer.Complete(7);
    EXPECT_TRUE(all.Succeeded());
}

TEST_F(AsyncTest, ACoroutineEndsWithItsOwnerAndSoDoesWhoeverWaitsForIt) {
    Worker& doomed = NewWorker();
    const Async<> waiting = NewWorker().Await(doomed.Count(9));
    NewWorker().EndOwnerMidway();
    doomed.Object().Destroy();
    Frames(4);
    EXPECT_EQ(Take(), (Trace{"0", "1"}));
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(AsyncTest, ARoutineAndItsNestedWorkStopWithTheObjectsActivity) {
    Worker& worker = NewWorker();
    worker.StartRoutine(worker.CountNested());
    worker.Object().SetActive(false);
    Frames(2);
    EXPECT_EQ(Take(), Trace{"0"});
}

TEST_F(AsyncTest, AnExceptionIsReportedOnceWhetherOrNotItPassedThroughAWaiter) {
    int reports = 0;
    const Faults::Scope faults([&](std::string_view) { ++reports; }, Faults::Scope::Exclusive);
    Worker& worker = NewWorker();
    worker.ThrowAfter(0);
    EXPECT_EQ(reports, 1);
    worker.Await(worker.ThrowAfter(1));
    Frames(1);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(Take(), Trace{"0"});
}

} // namespace
