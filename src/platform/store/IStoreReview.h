#pragma once

/// The store's own rating dialog, shown inside the game.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;
    virtual bool TryShow() = 0;
};
