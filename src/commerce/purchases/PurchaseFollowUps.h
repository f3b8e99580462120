#pragma once

// What a purchase sets off in the features above the shop. The purchase handler calls each once the goods are granted.

/// Bought energy may make a higher bet worth announcing. The spinner's bet service implements it.
class IEnergyPurchaseListener {
public:
    virtual ~IEnergyPurchaseListener() = default;
    /// `firstOfferPurchase` when the energy came with the player's first purchase of all, and that an offer.
    virtual void OnEnergyBought(bool firstOfferPurchase) = 0;
};

/// A bought entry starts the tournament that the player chose. The classic tournament's service implements it.
class ITournamentEntryListener {
public:
    virtual ~ITournamentEntryListener() = default;
    virtual void TournamentEntryBought() = 0;
};
