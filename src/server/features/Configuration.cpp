/*
 * Serves the configuration for the test groups named in a request, and leaves out the content when
 * the caller already has it. The DynamicConfig section reads from the same data, but by the groups
 * stored with the player.
 */
#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"

#include <zlib.h>

namespace server {
namespace {

// The answer carries these as the numbers 0, 1 and 2, so their order must stay.
enum class ConfigStatus { NotFound, Unchanged, Changed };

/// The identifier follows the content, so editing the file is all it takes to reach every player.
std::string ConfigIdentifier(const Json& config) {
    // The checksum covers the serialised text and is padded to eight digits: 0x1a2b becomes
    // "00001a2b".
    const std::string text = config.ToText();
    return Format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

Answer FetchConfig(Backend& backend, const Request& request) {
    Players::Identify(backend, request);
    const Json body = request.BodyObject();
    if (!body["AbTestGroups"].IsArray())
        throw Refusal(400, "Request body should be json, and contain AbTestGroups!");

    const Json config = backend.Data.Get("Config", body["AbTestGroups"]);
    if (config.IsNull())
        return Answer::Success(Json::Object({{"Status", static_cast<int>(ConfigStatus::NotFound)}}));

    const std::string identifier = ConfigIdentifier(config);
    // A caller that sends no identifier cannot match eight digits, so it gets the whole
    // configuration.
    const bool changed = identifier != body["CurrentConfigId"].TryString();
    return Answer::Success(
        Json::Object({{"Config", changed ? config : Json()},
                      {"Identifier", identifier},
                      {"Status", static_cast<int>(changed ? ConfigStatus::Changed : ConfigStatus::Unchanged)}}));
}

Json DynamicConfigOf(Backend& backend, const Player& player) {
    return backend.Data.Get("DynamicConfig", player.Groups);
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"PUT", "/api/config/", FetchConfig}},
                        .Sections = {{"DynamicConfig", DynamicConfigOf}});

} // namespace server
