#pragma once

enum class TolResources;

/// The tree of life's own wallet, as the player's wallet reaches it; the tree answers it. Each count is null while
/// the tree's record is not loaded, and must not be kept across a signal.
class ITreeWallet {
public:
    virtual ~ITreeWallet() = default;
    virtual int* TornadoTokens() = 0;
    /// With `create`, a good that the tree has never held is added at 0; otherwise such a good is null.
    virtual int* Goods(TolResources good, bool create) = 0;
};
