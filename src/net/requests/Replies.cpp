/*
 * Ties the JSON members of server answers to fields. The names agree, except that "Result" fills
 * `RequestResult::Data`.
 */
#include "net/requests/Replies.h"

#include "engine/json/JsonMapper.h"

void ServerTimeRefreshData::Map(JsonMapper& m) {
    m.ReadOnly("ServerTime", ServerTime);
}

void RequestResult::Map(JsonMapper& m) {
    m.ReadOnly("Success", Success);
    m.ReadOnly("Message", Message);
    m.ReadOnly("Result", Data);
}

void PreparationRequestData::Map(JsonMapper& m) {
    m.ReadOnly("ServerTime", ServerTime);
    m.ReadOnly("ServerAddress", ServerAddress);
}
