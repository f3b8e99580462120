#pragma once

#include "core/serialization/Csv.h"
#include "core/serialization/ICollectionSerializer.h"
#include "core/serialization/Serializers.h"

template <class T>
class CsvCollectionSerializer final : public ICollectionSerializer<T> {
public:
    explicit CsvCollectionSerializer(char delimiter = ',',
                                     const ISerializer<T>& serializer = KilnJsonSerializer<T>::Instance())
        : _delimiter(delimiter), _serializer(serializer) {}

    std::string Serialize(const std::vector<T>& input) const override {
        Json rows;
        ListSerializer<T>(_serializer).Serialize(input, rows);
        return Csv::Write(rows.Items(), _delimiter);
    }

    void Deserialize(std::vector<T>& output, std::string_view text) const override {
        Csv::Read(text, _delimiter, [&](const Json& row) { output.push_back(_serializer.Deserialize(row)); });
    }

private:
    char _delimiter;
    const ISerializer<T>& _serializer;
};
