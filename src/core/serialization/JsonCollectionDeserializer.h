#pragma once

#include "core/serialization/ICollectionSerializer.h"
#include "core/serialization/Serializers.h"

/// Files of the form {"entries":[...]}.
namespace JsonEntries {

/// The array of entries. Throws when `file` has none.
const Json& Of(const Json& file);
std::string ToText(Json entries);

template <class T, class Serializer>
std::string Write(const std::vector<T>& records, const Serializer& serializer) {
    Json entries = Json::Array();
    for (const T& record : records)
        serializer.Serialize(record, entries.Add({}));
    return ToText(std::move(entries));
}

} // namespace JsonEntries

/// Also reads a bare array.
template <class T>
class JsonCollectionDeserializer final : public ICollectionSerializer<T> {
public:
    explicit JsonCollectionDeserializer(const ISerializer<T>& serializer = KilnJsonSerializer<T>::Instance())
        : _serializer(serializer) {}

    std::string Serialize(const std::vector<T>& input) const override { return JsonEntries::Write(input, _serializer); }

    void Deserialize(std::vector<T>& output, std::string_view text) const override {
        const Json file = Json::Parse(text);
        for (const Json& entry : (file.IsArray() ? file : JsonEntries::Of(file)).Items())
            output.push_back(_serializer.Deserialize(entry));
    }

private:
    const ISerializer<T>& _serializer;
};

/// For files in which one entry may stand for several records.
template <class T>
class JsonCollectionSmartDeserializer final : public ICollectionSerializer<T> {
public:
    explicit JsonCollectionSmartDeserializer(const ISmartSerializer<T>& serializer) : _serializer(serializer) {}

    std::string Serialize(const std::vector<T>& input) const override { return JsonEntries::Write(input, _serializer); }

    void Deserialize(std::vector<T>& output, std::string_view text) const override {
        const Json file = Json::Parse(text);
        for (const Json& entry : JsonEntries::Of(file).Items())
            _serializer.Deserialize(entry, output);
    }

private:
    const ISmartSerializer<T>& _serializer;
};
