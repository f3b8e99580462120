#pragma once

#include "engine/base/TypeId.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Container;
class Json;
struct ProfileData;
struct ProfileDataJson;

/// What a step of a full answer sees.
struct SyncContext {
    Container& Services;
    const ProfileDataJson& Answer;
    /// The answer's value under the step's key.
    const Json& Value;
    /// The profile that the answer chose.
    ProfileData& Profile;
    /// What the step's `Read` made of its key when the answer arrived; null without a `Read`.
    const std::shared_ptr<void>& Read;

    template <class T>
    const T* ReadAs() const {
        return static_cast<const T*>(Read.get());
    }
};

/// What a feature takes from the server's profile answers, by the answer's key. Each feature registers its steps from
/// its own folder, with the place that orders the steps of a full answer, lowest first:
///
///     REGISTER_SYNC_STEP(400, {.Key = "SpecialOffers", .InSmallAnswer = true, .AfterSave = &ReportOverrides});
///     REGISTER_SYNC_STEP(500, {.Key = "Wanted", .InSmallAnswer = true});   // a cache that a small answer reloads
///
/// Before any step, a full answer reloads the cache of every key (`bind.ServerRecord` and the like), and a small one
/// those of the keys that a step marks `InSmallAnswer`. What follows a sync of either kind hears
/// `ServerSyncCompletedSignal`.
struct SyncStep {
    /// Empty for a step that reads no key.
    std::string Key;
    /// Set by `Register`.
    int Place = 0;
    /// A small answer reloads the key's cache too.
    bool InSmallAnswer = false;
    /// Reads the key's value as a full answer arrives. A throw refuses the answer.
    std::function<std::shared_ptr<void>(const Json& value)> Read;
    /// On the profile that a full answer chose, before it is put in play and saved.
    std::function<void(const SyncContext& sync)> IntoProfile;
    /// Once that profile is in play and saved.
    std::function<void(const SyncContext& sync)> AfterSave;
};

namespace SyncSteps {

void Register(int place, SyncStep step);
/// By their places. Throws if two steps share one, since their order would be left to the linker.
const std::vector<SyncStep>& All();
/// Whether a small answer reloads the cache of `key`.
bool InSmallAnswer(std::string_view key);

} // namespace SyncSteps

#define REGISTER_SYNC_STEP(place, ...) RUN_AT_STARTUP(SyncSteps::Register(place, SyncStep __VA_ARGS__))
