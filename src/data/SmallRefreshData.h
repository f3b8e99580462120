#pragma once

#include "data/AudienceType.h"
#include "engine/json/Json.h"

#include <vector>

/// The server's answer to a small sync. It is only ever read.
struct SmallRefreshData {
    /// The whole answer, in which the server caches find their keys.
    Json Answer;
    std::vector<AudienceType> AudienceTypes;

    bool ReadJson(const Json& json) {
        if (!json.IsObject())
            return false;
        Answer = json;
        AudienceTypes = ProfileDataExtension::ParseAudienceType(json);
        return true;
    }
};
