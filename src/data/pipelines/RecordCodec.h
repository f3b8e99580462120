#pragma once

#include "data/repositories/Repository.h"
#include "engine/json/JsonMapper.h"

#include <memory>

/// A record that answers false is left out of saving.
template <class T>
concept IHaveSaveCheck = requires(const T& record) { record.ShouldSave(); };

/// A record whose JSON form is an array says so with `static constexpr bool JsonIsList = true;`.
template <class T>
concept IJsonList = T::JsonIsList;

/// All that the pipelines and the profile know of a record type: its JSON form.
struct RecordCodec {
    /// Always gives a record. A value of the wrong kind reads like an object without keys.
    AnyRecord (*Read)(const Json& json) = nullptr;
    Json (*Write)(const void* record) = nullptr;
    bool (*ShouldSave)(const void* record) = [](const void*) { return true; };
    /// Its form is an array, not an object.
    bool IsList = false;

    /// Whether a value of this kind can hold the record.
    bool Fits(const Json& json) const { return json.IsObject() || (IsList && json.IsArray()); }

    /// Unlike `make_shared`, this compiles next to nothing for each type, which counts in an installer of 120.
    template <class T>
    static AnyRecord Adopt(T* record) {
        return {static_cast<void*>(record), +[](void* owned) { delete static_cast<T*>(owned); }};
    }

    template <class T>
    static RecordCodec Of() {
        RecordCodec codec;
        codec.Read = [](const Json& json) -> AnyRecord {
            AnyRecord record = Adopt(new T());
            if (T& fields = *static_cast<T*>(record.get()); !ReadJson(json, fields))
                ReadJson(Json::Object(), fields);
            return record;
        };
        codec.Write = [](const void* record) { return ToJson(*static_cast<const T*>(record)); };
        codec.IsList = IJsonList<T>;
        if constexpr (IHaveSaveCheck<T>)
            codec.ShouldSave = [](const void* record) { return static_cast<const T*>(record)->ShouldSave(); };
        return codec;
    }
};
