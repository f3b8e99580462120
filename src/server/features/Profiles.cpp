#include "server/Feature.h"
#include "server/Players.h"

namespace server {
namespace {

Answer DownloadProfile(Backend& backend, const Request& request) {
    const std::optional<Player> player = Players::Identify(backend, request);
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
    return Answer::Of(answer);
}

Answer UploadProfile(Backend& backend, const Request& request) {
    const std::optional<Player> known = Players::Identify(backend, request);
    const Json profile = request.BodyObject();
    if (!profile["SerializedAt"].AsLong())
        throw Refusal(400, "The body is no profile");
    Players::RequireActing(backend, request, profile["UserData"]["UserId"].TryString());

    const Player player = known ? *known : Players::Create(backend, request);
    Players::StoreProfile(backend, player, profile);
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
                                   {"PUT", "/api/profiles/", UploadProfile}},
                        .Sections = {{"ProfileData", Players::Profile}});

} // namespace server
