#pragma once

#include "data/repositories/Repository.h"
#include "engine/json/JsonMapper.h"

#include <cstddef>
#include <memory>

/// A record that answers false is left out of saving.
template <class T>
concept IHaveSaveCheck = requires(const T& record) { record.ShouldSave(); };

/// A record whose JSON form is an array says so with `static constexpr bool JsonIsList = true;`.
template <class T>
concept IJsonList = T::JsonIsList;

/// Default records made in one allocation, which is let go with the last of them: a table read whole spares each of
/// its rows an allocation of its own and one for its count of owners.
struct RecordBlock {
    std::shared_ptr<void> Owner;
    size_t Stride = 0;
    size_t Count = 0;

    AnyRecord At(size_t index) const { return {Owner, static_cast<std::byte*>(Owner.get()) + index * Stride}; }
};

/// All that the pipelines and the profile know of a record type: its JSON form.
struct RecordCodec {
    /// Always gives a record. A value of the wrong kind reads like an object without keys.
    AnyRecord (*Read)(const Json& json) = nullptr;
    RecordBlock (*NewBlock)(size_t count) = nullptr;
    /// Fills a new record of a block as `Read` fills the record that it makes.
    void (*ReadInto)(const Json& json, void* record) = nullptr;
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
        codec.ReadInto = &Fill<T>;
        codec.Read = [](const Json& json) -> AnyRecord {
            AnyRecord record = Adopt(new T());
            Fill<T>(json, record.get());
            return record;
        };
        // Each row of a block starts as a row read alone does, with a field that has no initialiser zeroed.
        codec.NewBlock = [](size_t count) {
            return RecordBlock{
                {static_cast<void*>(new T[count]()), +[](void* owned) { delete[] static_cast<T*>(owned); }},
                sizeof(T),
                count};
        };
        codec.Write = [](const void* record) { return ToJson(*static_cast<const T*>(record)); };
        codec.IsList = IJsonList<T>;
        if constexpr (IHaveSaveCheck<T>)
            codec.ShouldSave = [](const void* record) { return static_cast<const T*>(record)->ShouldSave(); };
        return codec;
    }

private:
    template <class T>
    static void Fill(const Json& json, void* record) {
        if (T& fields = *static_cast<T*>(record); !ReadJson(json, fields))
            ReadJson(Json::Object(), fields);
    }
};
