#pragma once

#include "data/repositories/Repository.h"
#include "engine/json/JsonMapper.h"

#include <memory>

/// A record that answers false is left out of saving.
template <class T>
concept IHaveSaveCheck = requires(const T& record) { record.ShouldSave(); };

/// All that the pipelines and the profile know of a record type: its JSON form.
struct RecordCodec {
    /// Always gives a record. A value of the wrong kind reads like an object without keys.
    AnyRecord (*Read)(const Json& json) = nullptr;
    Json (*Write)(const void* record) = nullptr;
    bool (*ShouldSave)(const void* record) = [](const void*) { return true; };

    template <class T>
    static RecordCodec Of() {
        RecordCodec codec;
        codec.Read = [](const Json& json) -> AnyRecord {
            auto record = std::make_shared<T>();
            if (!ReadJson(json, *record))
                ReadJson(Json::Object(), *record);
            return record;
        };
        codec.Write = [](const void* record) { return ToJson(*static_cast<const T*>(record)); };
        if constexpr (IHaveSaveCheck<T>)
            codec.ShouldSave = [](const void* record) { return static_cast<const T*>(record)->ShouldSave(); };
        return codec;
    }
};
