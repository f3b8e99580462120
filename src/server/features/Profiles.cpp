#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/features/Identity.h"

#include <algorithm>

namespace server {
namespace {

int DepthOf(const Json& value) {
    int deepest = 0;
    if (value.IsObject())
        for (const JsonMember& member : value.Members())
            deepest = std::max(deepest, DepthOf(member.Value));
    else if (value.IsArray())
        for (const Json& item : value.Items())
            deepest = std::max(deepest, DepthOf(item));
    else
        return 0;
    return deepest + 1;
}

/// The stored profile goes out as it came in, unread, so that a large one costs no more than its copy.
Answer DownloadProfile(Backend& backend, const Request& request) {
    std::optional<Player> player = Players::Identify(backend, request);
    if (request.Header(Identity::LookupHeader) == Identity::AccountLookup) {
        // The account that a network login has linked, which the player may switch to; none is no profile.
        const std::optional<Player> owner = Identity::AccountOf(backend, request);
        if (!owner)
            return Answer::Of(Json::Object({{"UserId", player ? player->UserId : ""}}));
        player = owner;
    }
    if (!player)
        return Answer::Of(Json::Object({{"no_data", true}}));

    const bool small = request.Header("X-Spinner-RequestType") == "2";
    Json answer = backend.Data.Get("Player", player->Groups);
    answer.Set("UserId", player->UserId);
    answer.Set("AbTestGroups", player->Groups);
    for (const Feature& feature : Feature::All()) {
        for (const Feature::Section& section : feature.Sections) {
            if (small && !section.InSmallAnswer)
                continue;
            if (Json value = section.Read(backend, *player); !value.IsNull())
                answer.Set(section.Key, std::move(value));
        }
    }
    Answer full = Answer::Of(answer);
    if (const std::string profile = small ? "null" : Players::ProfileText(backend, *player); profile != "null")
        full.Body.insert(full.Body.size() - 1, ",\"ProfileData\":" + profile);
    return full;
}

Answer UploadProfile(Backend& backend, const Request& request) {
    const std::optional<Player> known = Players::Identify(backend, request);
    const Json profile = request.BodyObject();
    if (!profile["SerializedAt"].AsLong())
        throw Refusal(400, "The body is no profile");
    Players::RequireActing(backend, request, profile["UserData"]["UserId"].TryString());
    // The answer that carries it back nests it one level deeper, and the game reads no deeper than its own limit.
    if (DepthOf(profile) >= Json::MaxDepth)
        throw Refusal(400, Format("A profile may nest {} levels deep", Json::MaxDepth - 1));

    const Player player = known ? *known : Players::Create(backend, request);
    Players::StoreProfile(backend, player, Utf8::WithoutByteOrderMark(request.Body));
    for (const Feature& feature : Feature::All()) {
        if (feature.OnUpload)
            feature.OnUpload(backend, player, profile);
    }
    return Answer::Of(Json::Object({{"AbTestGroups", player.Groups},
                                    {"NewUserCreated", !known},
                                    {"Updated", known.has_value()},
                                    {"UserId", player.UserId}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"GET", "/api/profiles/", DownloadProfile},
                                   {"PUT", "/api/profiles/", UploadProfile, Limits::ProfileBytes}});

} // namespace server
