#pragma once

#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/pipelines/RecordCodec.h"
#include "data/pipelines/StoredText.h"
#include "data/pipelines/TableFormat.h"
#include "data/repositories/RecordList.h"

#include <memory>
#include <string>
#include <utility>

/// A list from and to the text of a table.
class SaveLoadPipeline : public ISaveLoadPipeline {
public:
    struct Setup {
        std::shared_ptr<RecordList> Repository;
        RecordCodec Codec;
        TableFormat Format = TableFormat::JsonList;
        /// Shipped data: never saved, and not read again once the list has rows.
        bool IsDataFile = false;
        StoredText DataPath;
        /// Read when there is nothing at `DataPath`.
        StoredText BackupPath;
    };

    explicit SaveLoadPipeline(Setup setup) : _setup(std::move(setup)) {}

    bool Load() override;
    void Save() override;
    std::string ToString() const override { return _setup.DataPath.Path().Path; }

protected:
    void AddAll(std::vector<AnyRecord> records) const;

    const Setup _setup;
};

class CachingListPipeline final : public SaveLoadPipeline, public ICachingPipeline {
public:
    CachingListPipeline(std::string backupKey, Setup setup)
        : SaveLoadPipeline(std::move(setup)), _backupKey(std::move(backupKey)) {}

    std::string ToString() const override { return _backupKey; }
    const std::string& BackupKey() const override { return _backupKey; }
    bool Write() const override { return !_setup.IsDataFile; }
    void LoadFromJsonData(const Json& value) override;
    Json GetJson() const override;

private:
    std::string _backupKey;
};
