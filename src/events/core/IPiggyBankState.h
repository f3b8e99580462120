#pragma once

/// Whether the piggy bank runs, as the event popups ask it. The piggy bank's service implements it.
class IPiggyBankState {
public:
    virtual ~IPiggyBankState() = default;
    virtual bool IsPiggyBankActive() = 0;
};
