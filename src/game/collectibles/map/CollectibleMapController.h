#pragma once

/// The album's map of puzzles.
class CollectibleMapController {
public:
    /// Set after a placement anywhere, so that the map rebuilds at its next frame.
    bool UpdateStates = false;
};
