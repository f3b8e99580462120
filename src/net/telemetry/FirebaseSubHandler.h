#pragma once

/// The game's side of one service of the outside suite.
class FirebaseSubHandler {
public:
    virtual ~FirebaseSubHandler() = default;

    /// An override subscribes to its service's events here.
    virtual void OnReady() { _ready = true; }
    /// An override ends those subscriptions.
    virtual void Unsubscribe() {}
    bool ServiceAvailable() const { return _ready; }

private:
    bool _ready = false;
};
