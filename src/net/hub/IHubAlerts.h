#pragma once

/// What the hub's client shows the player; the alerts answer it, and the client knows no window.
class IHubAlerts {
public:
    virtual ~IHubAlerts() = default;

    /// A call that should have been answered got no envelope back.
    virtual void CallFailed() = 0;
};
