#pragma once

#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/pipelines/RecordCodec.h"
#include "data/pipelines/StoredText.h"
#include "data/repositories/Box.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

/// One record from and to a JSON text.
class SingleSaveLoadPipeline : public ISaveLoadPipeline {
public:
    struct Setup {
        std::shared_ptr<AnyBox> Value;
        RecordCodec Codec;
        /// Stands in for a file that is missing, damaged or without keys. Without one, the box is emptied.
        std::function<AnyRecord()> InitialValueFactory;
        bool ReadOnly = false;
        StoredText DataPath;
        /// Read when there is nothing usable at `DataPath`.
        StoredText BackupPath;
    };

    explicit SingleSaveLoadPipeline(Setup setup) : _setup(std::move(setup)) {}

    bool Load() override;
    void Save() override;
    std::string ToString() const override { return _setup.DataPath.Path().Path; }

protected:
    AnyRecord InitialValue() const;

    const Setup _setup;

private:
    bool Load(const StoredText& source) const;
    AnyRecord Parse(const std::string& text) const;
};

class CachingItemPipeline final : public SingleSaveLoadPipeline, public ICachingPipeline {
public:
    CachingItemPipeline(std::string backupKey, Setup setup)
        : SingleSaveLoadPipeline(std::move(setup)), _backupKey(std::move(backupKey)) {}

    std::string ToString() const override { return _backupKey; }
    const std::string& BackupKey() const override { return _backupKey; }
    bool Write() const override { return !_setup.ReadOnly; }
    void LoadFromJsonData(const Json& value) override;
    Json GetJson() const override;

private:
    std::string _backupKey;
};
