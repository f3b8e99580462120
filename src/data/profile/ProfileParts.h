#pragma once

#include "data/ProfileData.h"
#include "data/pipelines/RecordCodec.h"
#include "engine/base/TypeId.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// One key of the saved profile, and the record of `ProfileData` that it holds.
struct ProfilePart {
    const char* Key = "";
    /// Set by `Register`.
    int Place = 0;
    /// What the `Library` serves the record as.
    TypeId Type;
    std::function<AnyRecord(const ProfileData&)> Getter;
    std::function<void(ProfileData&, AnyRecord)> Setter;
    /// Without one, the key's value is carried as it is.
    std::optional<RecordCodec> Codec;
    std::function<AnyRecord()> InitialValueFactory;
    /// What is written in place of the record, when the key is a report rather than saved state.
    std::function<Json(const ProfileData&)> Writer;

    void SetFromJson(ProfileData& profile, const Json& value) const;
    Json GetJson(const ProfileData& profile) const;
};

/// The keys of the saved profile. Each record's owner registers its key from its own .cpp:
///
///     REGISTER_PROFILE_PART(70, ProfileParts::Record("GameStats", &ProfileData::GameStats));
///
/// A feature keeps its record out of `ProfileData` and files it by type, to be reached by `profile.Part<T>()`:
///
///     REGISTER_PROFILE_PART(530, ProfileParts::Record<PurchaseRecord>("Purchases"));
///
/// The place orders the keys in the saved text, lowest first, so that a profile reads and writes as it always has.
namespace ProfileParts {

void Register(int place, ProfilePart part);
/// In the order of writing.
const std::vector<ProfilePart>& All();

/// A key whose record does not exist yet. Its field stays null.
template <class T>
ProfilePart Raw(const char* key, std::shared_ptr<T> ProfileData::* field) {
    ProfilePart part;
    part.Key = key;
    part.Type = TypeId::Of<T>();
    part.Getter = [field](const ProfileData& profile) -> AnyRecord { return profile.*field; };
    return part;
}

/// A record that stays null when its key is missing.
template <class T>
ProfilePart Optional(const char* key, std::shared_ptr<T> ProfileData::* field) {
    ProfilePart part = Raw(key, field);
    part.Codec = RecordCodec::Of<T>();
    part.Setter = [field](ProfileData& profile, AnyRecord record) {
        profile.*field = std::static_pointer_cast<T>(std::move(record));
    };
    return part;
}

/// A feature's record, filed in the profile under its type: `ProfileParts::Optional<TeamRecord>("Team")`.
template <class T>
ProfilePart Optional(const char* key) {
    ProfilePart part;
    part.Key = key;
    part.Type = TypeId::Of<T>();
    part.Getter = [](const ProfileData& profile) -> AnyRecord { return profile.Part<T>(); };
    part.Codec = RecordCodec::Of<T>();
    part.Setter = [](ProfileData& profile, AnyRecord record) {
        profile.SetPart(std::static_pointer_cast<T>(std::move(record)));
    };
    return part;
}

namespace Detail {

template <class T>
ProfilePart WithInitial(ProfilePart part, T (*initial)()) {
    part.InitialValueFactory = [initial]() -> AnyRecord { return std::make_shared<T>(initial ? initial() : T()); };
    return part;
}

} // namespace Detail

/// A record that is made by `initial` when its key is missing.
template <class T>
ProfilePart Record(const char* key, std::shared_ptr<T> ProfileData::* field, T (*initial)() = nullptr) {
    return Detail::WithInitial(Optional(key, field), initial);
}

/// A feature's record that is made by `initial` when its key is missing: `ProfileParts::Record<TeamRecord>("Team")`.
template <class T>
ProfilePart Record(const char* key, T (*initial)() = nullptr) {
    return Detail::WithInitial(Optional<T>(key), initial);
}

/// A record that its feature reads from the profile directly.
inline ProfilePart NotInLibrary(ProfilePart part) {
    part.Type = {};
    return part;
}

} // namespace ProfileParts

#define REGISTER_PROFILE_PART(place, ...) RUN_AT_STARTUP(ProfileParts::Register(place, __VA_ARGS__))
