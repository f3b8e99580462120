#pragma once

/// What the reference holder asks of the building event about its art. The event answers from its own folder.
class IBuildingEventArt {
public:
    virtual ~IBuildingEventArt() = default;
    /// A state of the event is saved, whether it runs or not.
    virtual bool HasSavedState() const = 0;
};
