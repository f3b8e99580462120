#pragma once

#include "engine/base/Strings.h"
#include "engine/json/JsonMapper.h"

/// Maps each field under the matching one of the comma-separated names.
template <class... Fields>
void MapFields(JsonMapper& mapper, std::string_view names, Fields&... fields) {
    const std::vector<std::string_view> keys = Strings::Words(names);
    size_t index = 0;
    (mapper(keys[index++], fields), ...);
}

/// Inside a `Map`, for fields whose keys are their names: `MAP_FIELDS(m, Chapter, Coins);`.
#define MAP_FIELDS(mapper, ...) MapFields(mapper, #__VA_ARGS__, __VA_ARGS__)

/// The whole `Map` of a record whose keys are its fields' names: `JSON_FIELDS(BingoReward, Chapter, Coins)`.
#define JSON_FIELDS(Record, ...)                                                                                       \
    void Record::Map(JsonMapper& m) {                                                                                  \
        MAP_FIELDS(m, __VA_ARGS__);                                                                                    \
    }
