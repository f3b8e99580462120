/*
 * Loads a table of records from text: the loader tries its locations in order and passes the first
 * text it can read to a serializer, whose rows it returns.
 */
#pragma once

#include "core/serialization/ICollectionSerializer.h"
#include "data/pipelines/StoredText.h"

#include <memory>
#include <utility>
#include <vector>

template <class T>
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual std::vector<T> Load() const = 0;
    virtual bool IsReady() const = 0;
};

/// Reads a table from the first of several locations that has it. An empty location ends the search.
template <class T>
class FileLoadPipeline final : public ILoader<T> {
public:
    FileLoadPipeline(std::unique_ptr<ICollectionSerializer<T>> serializer, std::vector<StoredText> dataPath)
        : _collectionSerializer(std::move(serializer)), _dataPath(std::move(dataPath)) {}

    std::vector<T> Load() const override {
        for (const StoredText& source : _dataPath) {
            if (source.Path().Type == ResourceType::None)
                break;
            // A text that was read settles the search even if the serializer finds no rows in it,
            // so later locations stand in only for a text that could not be read.
            if (const auto text = source.Read())
                return _collectionSerializer->GetDataFromString(*text);
        }
        // No location gave a text: the caller gets an empty table, not an error.
        return {};
    }

    bool IsReady() const override { return true; }

private:
    std::unique_ptr<ICollectionSerializer<T>> _collectionSerializer;
    std::vector<StoredText> _dataPath;
};
