#pragma once

#include "engine/base/TypeId.h"
#include "engine/di/SignalBus.h"

#include <functional>
#include <vector>

/// A feature's signal that a piece of the shell listens to without knowing the feature. The piece names what the
/// signal changes for it (a value of an enum of its own, a topic), and the feature files its signal under that topic
/// from its own folder:
///
///     REGISTER_FEATURE_SIGNAL(FooterTopic::Bingo, BingoNumbersEarned);   // beside the bingo's signals
///
/// Listening to a topic subscribes to each signal filed under it, in the order of filing.
template <class Topic>
class FeatureSignals {
public:
    using Subscriber = void (*)(SignalBus& bus, Owner* owner, std::function<void()> handler);

    static void File(Topic topic, Subscriber subscribe) { Entries().push_back({topic, subscribe}); }

    static void Subscribe(SignalBus& bus, Owner* owner, Topic topic, const std::function<void()>& handler) {
        for (const Entry& entry : Entries())
            if (entry.Filed == topic)
                entry.Subscribe(bus, owner, handler);
    }

private:
    struct Entry {
        Topic Filed;
        Subscriber Subscribe;
    };

    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

#define REGISTER_FEATURE_SIGNAL(TopicValue, Signal)                                                                    \
    RUN_AT_STARTUP(FeatureSignals<decltype(TopicValue)>::File(                                                         \
        TopicValue, [](SignalBus& bus, Owner* owner, std::function<void()> handler) {                                  \
            bus.Subscribe<Signal>(owner, std::move(handler));                                                          \
        }))
