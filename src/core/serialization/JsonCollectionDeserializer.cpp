#include "core/serialization/JsonCollectionDeserializer.h"

const Json& JsonEntries::Of(const Json& file) {
    const Json& entries = file["entries"];
    if (!entries.IsArray())
        throw JsonError("The file has no array \"entries\"");
    return entries;
}

std::string JsonEntries::ToText(Json entries) {
    Json file;
    file.Set("entries", std::move(entries));
    return file.ToText();
}
