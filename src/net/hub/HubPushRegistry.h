#pragma once

#include "engine/base/TypeId.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "net/hub/HubRecordForms.h"

#include <functional>
#include <string>
#include <vector>

/// The hub's pushes that features hear. Each feature registers its own, from its own folder, with the record that a
/// push carries and the signal that the main thread fires with it:
///
///     REGISTER_HUB_PUSH("ChatUpdated", ChatUpdatedRequest, OnChatMessageUpdateSignal);   // in a .cpp of the feature
class HubPushRegistry {
public:
    /// Reads a push's argument on the connection's thread, and gives what the main thread is to do with it.
    using Reader = std::function<void(SignalBus&)> (*)(const Json& argument);
    struct Push {
        std::string Method;
        Reader Read = nullptr;
    };

    static void Add(Push push) { Pushes().push_back(std::move(push)); }
    static const std::vector<Push>& All() { return Pushes(); }

    template <class Record, class Signal>
    static void Add(std::string method) {
        Add({std::move(method), [](const Json& argument) -> std::function<void(SignalBus&)> {
                 return [record = HubRecords::Read<Record>(argument)](SignalBus& signals) {
                     signals.Fire(Signal{record});
                 };
             }});
    }

private:
    static std::vector<Push>& Pushes() {
        static std::vector<Push> pushes;
        return pushes;
    }
};

#define REGISTER_HUB_PUSH(method, Record, Signal) RUN_AT_STARTUP(HubPushRegistry::Add<Record, Signal>(method))
