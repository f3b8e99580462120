/*
 * Holds the registered keys of the profile and moves each one's value between JSON and
 * ProfileData. Registration only appends; the first reader afterwards sorts.
 */
#include "data/profile/ProfileParts.h"

#include <algorithm>

namespace {

struct Registry {
    std::vector<ProfilePart> Parts;
    bool Sorted = false;
};

// Built on first use, so parts can register during startup whatever order their .cpp files are
// initialized in.
Registry& Parts() {
    static Registry registry;
    return registry;
}

} // namespace

void ProfilePart::SetFromJson(ProfileData& profile, const Json& value) const {
    // A key without a codec keeps its JSON, null included, for GetJson to write back. With a
    // codec, null calls the factory, or leaves the field untouched if there is none.
    if (!Codec)
        profile.RawRecords[Key] = std::make_shared<Json>(value);
    else if (!value.IsNull())
        Setter(profile, Codec->Read(value));
    else if (InitialValueFactory)
        Setter(profile, InitialValueFactory());
}

Json ProfilePart::GetJson(const ProfileData& profile) const {
    if (Writer)
        return Writer(profile);
    if (Codec) {
        const AnyRecord record = Getter(profile);
        return record ? Codec->Write(record.get()) : Json();
    }
    const auto raw = profile.RawRecords.find(Key);
    return raw == profile.RawRecords.end() ? Json() : *raw->second;
}

void ProfileParts::Register(int place, ProfilePart part) {
    part.Place = place;
    Parts().Parts.push_back(std::move(part));
    Parts().Sorted = false;
}

const std::vector<ProfilePart>& ProfileParts::All() {
    Registry& registry = Parts();
    if (!registry.Sorted) {
        // Parts with equal places stay in the order they registered.
        std::ranges::stable_sort(registry.Parts, {}, &ProfilePart::Place);
        registry.Sorted = true;
    }
    return registry.Parts;
}
