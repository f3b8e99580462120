#pragma once

class Container;

/// Opens the main scene when the loading is done. The composition root knows what the scene holds.
class IMainSceneOpener {
public:
    virtual ~IMainSceneOpener() = default;

    /// Reads what the scene is made from, which no answer of the server changes, so that opening it later only makes
    /// its objects. Whatever fails here fails again, and is reported, when the scene opens.
    virtual void PrepareMainScene(Container& project) = 0;
    virtual void OpenMainScene(Container& project) = 0;
};
