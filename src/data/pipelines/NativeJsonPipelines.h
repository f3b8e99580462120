#pragma once

#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/pipelines/RecordCodec.h"
#include "data/pipelines/StoredText.h"

#include <memory>
#include <string>
#include <utility>

class AnyBox;
class RecordList;
class StructReadOnlyBaseRepository;

/// Reads shipped data in `TableFormat::EngineJson`, and never writes.
template <class Target>
class NativeJsonPipeline : public ISaveLoadPipeline {
public:
    NativeJsonPipeline(std::shared_ptr<Target> repository, RecordCodec codec, StoredText dataPath)
        : _repository(std::move(repository)), _codec(codec), _dataPath(std::move(dataPath)) {}

    std::string ToString() const override { return _dataPath.Path().Path; }

protected:
    std::shared_ptr<Target> _repository;
    RecordCodec _codec;
    StoredText _dataPath;
};

class NativeSingleSaveLoadPipeline final : public NativeJsonPipeline<AnyBox> {
public:
    using NativeJsonPipeline::NativeJsonPipeline;

    /// A missing file empties the box; a missing resource leaves it alone.
    bool Load() override;
};

class KilnNativeJsonPipeline final : public NativeJsonPipeline<RecordList> {
public:
    using NativeJsonPipeline::NativeJsonPipeline;

    /// Adds the rows once, however often it is called.
    bool Load() override;

private:
    bool _loaded = false;
};

class KilnNativeJsonStructPipeline final : public NativeJsonPipeline<StructReadOnlyBaseRepository> {
public:
    using NativeJsonPipeline::NativeJsonPipeline;

    bool Load() override;
};
