/*
 * Binds each field of the upload's answer to its JSON key.
 */
#include "net/sync/ServerProfilePutData.h"

#include "engine/json/JsonMapper.h"

void ServerProfilePutData::Map(JsonMapper& m) {
    m("AbTestGroups", AbTestGroups);
    m("NewUserCreated", NewUserCreated);
    m("Updated", Updated);
    m("UserId", UserId);
}
