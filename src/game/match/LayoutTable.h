#pragma once

#include "engine/di/Inject.h"
#include "game/match/records/LevelTables.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Resources;

/// The table "Pairtile/PairtileLayout", which is too large to parse at every start. Its file has one entry to a
/// line, and a line is parsed when its layout is asked for; only the few last asked are kept, so that playing level
/// after level does not gather every layout. A file in any other form is parsed whole, and kept.
class LayoutTable {
public:
    static constexpr size_t KeptLines = 4;

    /// Null when there is no such layout.
    std::shared_ptr<const PairtileLayoutData> Find(PairtileId id);

private:
    bool TryReadLine(PairtileId id);
    void ReadAll();

    Inject<Resources> _resources;
    /// Empty once all of it has been parsed.
    std::optional<std::string> _text;
    std::map<PairtileId, std::shared_ptr<const PairtileLayoutData>> _layouts;
    /// The layouts parsed from a line, the last asked at the back.
    std::vector<PairtileId> _lines;
};
