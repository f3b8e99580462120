#pragma once

#include "data/Library.h"
#include "data/pipelines/RecordCodec.h"
#include "data/pipelines/StoredText.h"
#include "data/pipelines/TableFormat.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ISaveLoadPipeline;

/// All that is needed to read one shipped table, from wherever it lies.
struct TableType {
    TypeId KeyType;
    RecordCodec Codec;
    TableFormat Format;
    std::function<std::shared_ptr<Repository>()> MakeRepository;

    /// `repository` is one that `MakeRepository` made.
    std::shared_ptr<ISaveLoadPipeline> MakePipeline(const std::shared_ptr<Repository>& repository,
                                                    StoredText source) const;
};

/// A table that a test group may swap for another. They are all bound under this type.
struct ReplaceableTable {
    /// What the configuration manifest calls it.
    std::string Setting;
    TableType Type;

    /// A new repository to `Patch` into the library, or nothing when the source is missing. Throws when it is
    /// malformed.
    std::optional<Library::LibraryEntry> Load(StoredText source) const;
};
