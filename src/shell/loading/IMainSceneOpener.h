#pragma once

class Container;

/// Opens the main scene when the loading is done. The composition root knows what the scene holds.
class IMainSceneOpener {
public:
    virtual ~IMainSceneOpener() = default;

    virtual void OpenMainScene(Container& project) = 0;
};
