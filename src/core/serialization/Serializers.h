#pragma once

#include "core/serialization/ISerializer.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapper.h"

#include <map>

// A serializer that is given another one keeps a reference to it.

/// A type's own form, as `ToJson` and `FromJson` give it, for where an `ISerializer` is asked for.
template <class T>
class KilnJsonSerializer final : public ISerializer<T> {
public:
    static const KilnJsonSerializer& Instance() {
        static const KilnJsonSerializer instance;
        return instance;
    }

    /// Adds to the members or items that `json` already has.
    void Serialize(const T& value, Json& json) const override { json.Merge(ToJson(value)); }
    T Deserialize(const Json& json) const override { return FromJson<T>(json); }
};

/// Every value that is not a string reads as an empty one.
using StringDictionarySerializer = KilnJsonSerializer<std::map<std::string, std::string>>;

/// Anything but an array reads as an empty list.
template <class T>
class ListSerializer final : public ISerializer<std::vector<T>> {
public:
    explicit ListSerializer(const ISerializer<T>& itemSerializer = KilnJsonSerializer<T>::Instance())
        : _itemSerializer(itemSerializer) {}

    void Serialize(const std::vector<T>& items, Json& json) const override {
        if (!json.IsArray())
            json = Json::Array();
        for (const T& item : items)
            _itemSerializer.Serialize(item, json.Add({}));
    }

    std::vector<T> Deserialize(const Json& json) const override {
        std::vector<T> items;
        for (const Json& element : json.Items())
            items.push_back(_itemSerializer.Deserialize(element));
        return items;
    }

private:
    const ISerializer<T>& _itemSerializer;
};

/// A record that is stored as the only item of an array.
template <class T>
class SingleItemArrayJsonDeserializer final : public ISerializer<T> {
public:
    explicit SingleItemArrayJsonDeserializer(const ISerializer<T>& serializer = KilnJsonSerializer<T>::Instance())
        : _serializer(serializer) {}

    void Serialize(const T& value, Json& json) const override { _serializer.Serialize(value, json.Add({})); }

    T Deserialize(const Json& json) const override {
        if (!json.Items().empty())
            return _serializer.Deserialize(json[0]);
        Log::Warning("Not an array or no elements!");
        return _serializer.Deserialize(Json::Object());
    }

private:
    const ISerializer<T>& _serializer;
};
