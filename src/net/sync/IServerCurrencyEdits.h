#pragma once

#include "engine/system/DateTime.h"

class Json;

/// What the server did to the wallet while the player was away. The wallet applies it; the sync only hands it on.
class IServerCurrencyEdits {
public:
    virtual ~IServerCurrencyEdits() = default;

    /// To the loaded profile, which must have a wallet, from the answer's "DataEdits". Edits from before
    /// `lastVerified` have been applied already. False, with nothing changed, when they cannot be read.
    virtual bool ApplyCurrencyEdits(const Json& dataEdits, DateTime lastVerified) = 0;
};
