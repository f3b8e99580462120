#pragma once

#include "engine/di/Inject.h"
#include "game/match/records/LevelTables.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class Resources;

/// The table "Pairtile/PairtileLayout", which is too large to parse at every start. Its file has one entry to a
/// line, and a line is parsed when its layout is first asked for. A file in any other form is parsed whole.
class LayoutTable {
public:
    /// Null when there is no such layout.
    std::shared_ptr<const PairtileLayoutData> Find(PairtileId id);

private:
    bool TryReadLine(PairtileId id);
    void ReadAll();

    Inject<Resources> _resources;
    /// Empty once all of it has been parsed.
    std::optional<std::string> _text;
    std::map<PairtileId, std::shared_ptr<const PairtileLayoutData>> _layouts;
};
