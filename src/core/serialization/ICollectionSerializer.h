#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The text of a whole file of records.
template <class T>
class ICollectionSerializer {
public:
    virtual ~ICollectionSerializer() = default;

    virtual std::string Serialize(const std::vector<T>& input) const = 0;
    /// Appends to `output`. Throws on malformed text; the records read before the fault stay.
    virtual void Deserialize(std::vector<T>& output, std::string_view text) const = 0;

    std::vector<T> GetDataFromString(std::string_view text) const {
        std::vector<T> records;
        Deserialize(records, text);
        return records;
    }
};
