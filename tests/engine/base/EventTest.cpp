#include "engine/base/Event.h"
#include "engine/di/SignalBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define SANITIZED_HEAP 1
#endif
#endif

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

struct Counter : Owner {
    void Hear(const std::string& text) { Heard.push_back(text); }
    void Ping() { Heard.push_back("ping"); }
    void Peek(const std::string& text) const { Seen = text; }
    int Keep(std::string text) {
        Heard.push_back(text + "!");
        return 1;
    }

    std::vector<std::string> Heard;
    mutable std::string Seen;
};

// Every kind of handler hears the same delivery: methods with and without the argument, const ones, ones that take a
// copy and drop a result, and lambdas small and large.
TEST(Event, EveryKindOfHandlerHearsTheArgument) {
    Event<const std::string&> event;
    Counter counter;
    std::vector<std::string> lambdas;
    const std::string suffix(40, '+');
    event.Add(&counter, &Counter::Hear);
    event.Add(&counter, &Counter::Ping);
    event.Add(&counter, &Counter::Peek);
    event.Add(&counter, &Counter::Keep);
    event.Add(&counter, [&lambdas](const std::string& text) { lambdas.push_back(text); });
    event.Add(&counter, [&lambdas] { lambdas.push_back("bare"); });
    event.Add(&counter, [&lambdas, suffix](const std::string& text) { lambdas.push_back(text + suffix.substr(0, 1)); });

    event.Invoke("a");
    event.Invoke("b");
    EXPECT_THAT(counter.Heard, ElementsAre("a", "ping", "a!", "b", "ping", "b!"));
    EXPECT_EQ(counter.Seen, "b");
    EXPECT_THAT(lambdas, ElementsAre("a", "bare", "a+", "b", "bare", "b+"));
}

// A lambda that changes its own captures keeps them from one delivery to the next, and a listener may write into an
// argument passed by reference, which the later ones then read.
TEST(Event, AListenerKeepsItsStateAndSharesWhatItWrites) {
    Event<int, bool&> event;
    Owner owner;
    std::vector<int> counts;
    event.Add(&owner, [&counts, calls = 0](int value, bool&) mutable { counts.push_back(value * 100 + ++calls); });
    event.Add(&owner, [](int, bool& handled) { handled = true; });
    event.Add(&owner, [&counts](int, bool& handled) { counts.push_back(handled ? -1 : -2); });

    for (int value : {1, 2, 3}) {
        bool handled = false;
        event.Invoke(value, handled);
        EXPECT_TRUE(handled);
    }
    EXPECT_THAT(counts, ElementsAre(101, -1, 202, -1, 303, -1));
}

// A handler kept on the heap goes with its listener: when it is removed, when its owner ends, and with the event, but
// never while it runs.
TEST(Event, AHandlerOnTheHeapIsFreedWithItsListenerAndNotBefore) {
    const auto token = std::make_shared<int>(0);
    const auto holders = [&token] { return token.use_count() - 1; };
    auto event = std::make_unique<Event<>>();
    auto ending = std::make_unique<Owner>();
    Owner steady;
    std::vector<long> seen;

    const ListenerId removed = event->Add(&steady, [token] {});
    event->Add(ending.get(), [token] {});
    event->Add(&steady, [&, token] {
        event->Clear();
        for (int i = 0; i < 20; ++i)
            event->Add(&steady, [token] {});
        seen.push_back(token.use_count() - 1);
    });
    EXPECT_EQ(holders(), 3);

    event->Remove(removed);
    EXPECT_EQ(holders(), 2);
    ending.reset();
    event->Invoke();
    // The ended owner's handler and the running one wait for the delivery to end.
    EXPECT_THAT(seen, ElementsAre(22));
    EXPECT_EQ(holders(), 20);
    event.reset();
    EXPECT_EQ(holders(), 0);
}

// An event destroyed by a listener of a delivery within a delivery of its own is freed when the outermost one ends:
// the running handlers keep their captures until then, and no other listener is called.
TEST(Event, OneDestroyedInANestedDeliveryIsFreedWhenTheOutermostEnds) {
    const auto token = std::make_shared<int>(0);
    auto event = std::make_unique<Event<int>>();
    Owner steady;
    std::vector<int> seen;
    event->Add(&steady, [&, token](int depth) {
        if (depth == 0)
            event->Invoke(1);
        else
            event.reset();
        seen.push_back(depth + 10 * int(token.use_count() - 1));
    });
    event->Add(&steady, [&, token] { seen.push_back(-1); });
    event->Invoke(0);
    EXPECT_THAT(seen, ElementsAre(21, 20));
    EXPECT_EQ(token.use_count(), 1);
}

// Most events of a scene never have a listener, and most that do have one: each costs a pointer, and its listener a
// block of its own.
TEST(Event, AnEventIsAPointerAndItsFirstListenerOneSmallBlock) {
    static_assert(sizeof(Event<int>) == sizeof(void*));
    const auto heapInUse = [] {
#ifdef SANITIZED_HEAP
        return __sanitizer_get_current_allocated_bytes();
#else
        return mallinfo2().uordblks;
#endif
    };
    Counter counter;
    std::vector<Event<std::string>> events(100);
    const size_t before = heapInUse();
    for (auto& event : events)
        event.Add(&counter, &Counter::Hear);
    EXPECT_LE((heapInUse() - before) / events.size(), 96u);
    events[7].Invoke("seventh");
    EXPECT_THAT(counter.Heard, ElementsAre("seventh"));
}

// A small lambda kept beside its listener still reads its own captures after it has added so many listeners that the
// list has moved.
TEST(Event, ASmallLambdaOutlivesTheListMovingUnderIt) {
    struct Place : Owner {
        Event<> Moving;
        std::vector<int> Tags;
    } place;
    const int tag = 7;
    const auto adding = [&place, tag] {
        for (int i = 0; i < 64; ++i)
            place.Moving.Add(&place, [] {});
        place.Tags.push_back(tag);
    };
    static_assert(sizeof adding <= 3 * sizeof(void*));
    place.Moving.Add(&place, adding);
    place.Moving.Invoke();
    EXPECT_THAT(place.Tags, ElementsAre(7));
}

// A copy of a handler kept on the heap is a handler of its own, as a window's listener handed to several dispatchers
// needs; each is freed once.
TEST(Event, ACopiedCalleeCopiesItsHandler) {
    const auto token = std::make_shared<int>(0);
    std::vector<int> counts;
    {
        const OwnedCallee first(ListenerList::MakeCallee<>(
            static_cast<void*>(nullptr), [&counts, token, calls = 0]() mutable { counts.push_back(++calls); }));
        first(nullptr);
        const OwnedCallee second = first;
        first(nullptr);
        second(nullptr);
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 2));
    EXPECT_EQ(token.use_count(), 1);
}

struct Scored {
    int Points;
};

struct Scorer : Owner {
    void Score(const Scored& signal) { Points += signal.Points; }
    void Tick() { ++Ticks; }

    int Points = 0;
    int Ticks = 0;
};

TEST(SignalBus, MethodsAndLambdasHearTheirSignalUntilTheyLeave) {
    SignalBus bus;
    bus.Declare<Scored>();
    Scorer scorer;
    int copies = 0;
    bus.Subscribe<Scored>(&scorer, &Scorer::Score);
    bus.Subscribe<Scored>(&scorer, &Scorer::Tick);
    const ListenerId copied = bus.Subscribe<Scored>(&scorer, [&copies](Scored signal) { copies += signal.Points; });

    bus.Fire(Scored{5});
    bus.Unsubscribe<Scored>(copied);
    bus.Fire(Scored{2});
    EXPECT_EQ(scorer.Points, 7);
    EXPECT_EQ(scorer.Ticks, 2);
    EXPECT_EQ(copies, 5);
    bus.Unsubscribe<Scored>(&scorer);
    bus.Fire(Scored{1});
    EXPECT_EQ(scorer.Points, 7);
}

} // namespace
