/*
 * Maps what the server tells about a user, and the answer that carries a list of such users, to
 * JSON by key.
 */
#include "data/records/UserDisplayInfoData.h"

#include "engine/json/JsonMapper.h"

void UserDisplayInfoData::Map(JsonMapper& m) {
    m("UserId", UserId);
    m("FbId", FbId);
    m("Name", Name);
    m("Experience", Experience);
    m("TeamId", TeamId);
    m("TeamName", TeamName);
    m("TeamBadge", TeamBadge);
    m("AvatarId", AvatarId);
}

void UserDisplayDataResponse::Map(JsonMapper& m) {
    m("Success", Success);
    m("Message", Message);
    m("Result", Result);
}
