#include "engine/di/Service.h"
#include "platform/store/IStoreReview.h"

/// This platform has no such dialog.
class NativeStoreReview : public IStoreReview {
public:
    bool TryShow() override { return false; }
};

REGISTER_SERVICE(NativeStoreReview, IStoreReview);
