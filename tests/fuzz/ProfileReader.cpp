#include "data/profile/ProfileSerializer.h"
#include "engine/json/Json.h"
#include "tests/fuzz/Fuzz.h"

namespace {

std::string LoadAndSave(std::string_view text) {
    return ProfileSerializer::Serialize(*ProfileSerializer::Deserialize(Json::Parse(text))).ToText();
}

void FuzzProfile(std::string_view input) {
    // Loaded twice, because a date before 1970 can be read from ISO text but is saved as no date.
    const std::string saved = LoadAndSave(LoadAndSave(input));
    FuzzCheck(LoadAndSave(saved) == saved, "A profile reads back as written");
}

FUZZ_READER("profile", FuzzProfile);

} // namespace
