#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/net/IHttpTransport.h"
#include "tests/engine/scene/WorldFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define COUNTS_HEAP 1
#endif
#endif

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

    Async<std::string> Spell(std::string text, int frames) {
        co_await DelayFrames(frames);
        co_return text;
    }

    Async<std::string> Read(Async<std::string> text) { co_return co_await std::move(text); }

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

/// Answers every request in the next poll, from memory of its own, so that only the async machinery could allocate.
class EchoTransport final : public IHttpTransport {
public:
    class Transfer final : public IHttpTransfer {
    public:
        std::optional<HttpResponse> Poll() override { return HttpResponse{.Status = 200, .Body = "live"}; }

        static void* operator new(size_t bytes) {
            if (std::exchange(taken, true) || bytes > sizeof(room))
                throw std::bad_alloc();
            return room;
        }
        static void operator delete(void*) { taken = false; }

    private:
        alignas(std::max_align_t) static inline char room[64];
        static inline bool taken = false;
    };

    std::unique_ptr<IHttpTransfer> Start(HttpRequest) override { return std::make_unique<Transfer>(); }
};

/// A check every second, as a service that watches the network makes one.
class Checker : public Component {
public:
    Async<> CheckForever(IHttpTransport* transport) {
        while (true) {
            co_await Check(transport);
            co_await Delay(1);
        }
    }
    Async<> Check(IHttpTransport* transport) {
        const HttpResponse answer = co_await SendHttp(this, *transport, {.Url = "live.txt"});
        Answered += answer.Status == 200 && answer.Body == "live";
    }

    int Answered = 0;
};

#ifdef COUNTS_HEAP
thread_local bool countingHeap = false;
thread_local int heapAllocations = 0;
#endif

/// Heap allocations on this thread while it runs; only the sanitizers' build can see them all.
template <class Work>
int HeapAllocationsIn(Work work) {
#ifdef COUNTS_HEAP
    static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t) { heapAllocations += countingHeap; }, [](const volatile void*) {});
    (void)installed;
    heapAllocations = 0;
    countingHeap = true;
    work();
    countingHeap = false;
    return heapAllocations;
#else
    work();
    return 0;
#endif
}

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

TEST_F(AsyncTest, TheWorldForetellsWhenItsSoonestWaitForATimeResumes) {
    Time::SetScale(0.5f);
    Worker& worker = NewWorker();
    worker.After(WaitUntil([] { return false; }), "never");
    worker.After(DelayFrames(100), "later");
    EXPECT_LT(TheWorld.NextResumeIn(), 0) << "nobody knows when a condition holds, and frames are not time";
    worker.After(Delay(0.2), "scaled");
    worker.After(DelayUnscaled(0.3), "unscaled");
    EXPECT_NEAR(TheWorld.NextResumeIn(), 0.3, 1e-3);
    Frames(3);
    // A tenth of a second of the real clock is a twentieth of the game's, which is what the scaled wait lacks.
    EXPECT_NEAR(TheWorld.NextResumeIn(), 0.1, 1e-3);
    const CancellationSource source;
    worker.After(Delay(5, source.Token()), "canceled");
    source.Cancel();
    EXPECT_EQ(TheWorld.NextResumeIn(), 0);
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

TEST_F(AsyncTest, APeriodicCheckOverHttpTakesNothingFromTheHeapOnceWarm) {
    EchoTransport transport;
    Checker& checker = Root.CreateChild("Checker").AddComponent<Checker>();
    checker.CheckForever(&transport);
    Frames(30);
    const int answered = checker.Answered;
    const size_t heapTakes = AsyncMemory::HeapTakes();
    const int allocations = HeapAllocationsIn([&] { Frames(100); });
    EXPECT_GE(checker.Answered - answered, 9);
    EXPECT_EQ(AsyncMemory::HeapTakes(), heapTakes) << "coroutines or their states came from the heap";
    EXPECT_EQ(allocations, 0);
}

TEST_F(AsyncTest, AnAwaitedResultIsMovedOnlyWhenNobodyElseCanReadIt) {
    Worker& worker = NewWorker();
    const std::string longText(40, 'a');
    const Completion<std::string> answer;
    const Async<std::string> spelled = worker.Spell(longText, 2);
    const std::vector<Async<std::string>> readers{worker.Read(answer.Awaitable()), worker.Read(answer.Awaitable()),
                                                  worker.Read(spelled), worker.Read(worker.Spell(longText, 1))};
    answer.Complete(longText);
    Frames(3);
    for (const Async<std::string>& reader : readers)
        EXPECT_EQ(reader.Result(), longText);
    EXPECT_EQ(answer.Awaitable().Result(), longText);
    EXPECT_EQ(spelled.Result(), longText);
}

} // namespace
