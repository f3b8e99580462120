#pragma once

#include "engine/system/DateTime.h"

struct ServerUpdates;

/// What the server did to the wallet while the player was away. The wallet applies it; the sync only hands it on.
class IServerCurrencyEdits {
public:
    virtual ~IServerCurrencyEdits() = default;

    /// To the loaded profile, which must have a wallet. Edits from before `lastVerified` have been applied already.
    virtual void ApplyCurrencyEdits(const ServerUpdates& updates, DateTime lastVerified) = 0;
};
