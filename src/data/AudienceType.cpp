/*
 * Turns the numbers of an answer into segments one for one, keeping order and duplicates, and
 * makes sure that the list is never empty.
 */
#include "data/AudienceType.h"

#include "engine/json/JsonMapper.h"

std::vector<AudienceType> ProfileDataExtension::ParseAudienceType(const Json& answer) {
    std::vector<AudienceType> audiences;
    for (const int number : FromJson<std::vector<int>>(answer["Audiences"])) {
        const auto audience = static_cast<AudienceType>(number);
        audiences.push_back(IsDefined(audience) ? audience : AudienceType::Regular);
    }
    if (audiences.empty())
        audiences.push_back(AudienceType::Regular);
    return audiences;
}
