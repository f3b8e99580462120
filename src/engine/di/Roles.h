#pragma once

/// A service that is bound with its interfaces joins the container's list for each of these roles that it has.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Runs when the container ends, while all its services still exist.
    virtual void Dispose() = 0;
};

class IEarlyInitializable {
public:
    virtual ~IEarlyInitializable() = default;
    virtual void EarlyInitialize() = 0;
};

class IOnFirstFrame {
public:
    virtual ~IOnFirstFrame() = default;
    virtual void OnFirstFrame() = 0;
};
