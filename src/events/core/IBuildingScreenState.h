#pragma once

/// Whether the building screen is free for an event badge's animation: no decoration is being chosen or played. The
/// building screen implements it.
class IBuildingScreenState {
public:
    virtual ~IBuildingScreenState() = default;
    virtual bool IsScreenValid() const = 0;
};
