#pragma once

/// What the shop, the playroom and the tutorial ask of the tree of life. The tree's service implements it.
class ITreeOfLife {
public:
    virtual ~ITreeOfLife() = default;

    virtual bool IsTreeOfLifeLocked() const = 0;
    /// The player's full fields that wait to be collected; 0 while the tree is locked.
    virtual int ClaimableResourcesCount() = 0;
    /// The tickets at which the tree unlocks.
    virtual int GetTreeOfLifeTicketCount() const = 0;
    /// Buys a speed-up priced by the field's progress and starts or lengthens the boost.
    virtual bool TryActivateBooster(float resourceProgress) = 0;
    /// Redraws every field that no car works on and every full one.
    virtual bool DoRefreshResources(bool free) = 0;

    /// Whether the player has opened the tree; false while there is no saved tree.
    virtual bool WasSeen() const = 0;
    virtual void MarkSeen() = 0;
    /// The special deal was bought, so it is offered no more.
    virtual void SpecialDealBought() = 0;
    /// Notes when the tickets first reached the tree's unlock; the village calls it whenever it pays tickets.
    virtual void SetTolUnlocking() = 0;
    /// Opens the delivery's reward when one is due. True when it opened.
    virtual bool CheckForDeliveryReward() = 0;
};
