#pragma once

#include "engine/system/DateTime.h"

/// Counts the holders of an asset. One that never had any may be unloaded at once.
class ReferenceCounter {
public:
    int64_t GetReferenceCount() const { return _referenceCount; }
    bool CanBeUnloaded(DateTime now) const { return _unloadAt <= now; }

    void BorrowReference() {
        ++_referenceCount;
        _unloadAt = DateTime::MaxValue();
    }

    /// False, and no change, when none is held.
    bool ReturnReference(DateTime unloadAt) {
        if (_referenceCount < 1)
            return false;
        if (--_referenceCount == 0)
            _unloadAt = unloadAt;
        return true;
    }

private:
    int64_t _referenceCount = 0;
    DateTime _unloadAt;
};
