#include "ui/windows/WiredController.h"

/// Takes every touch while a store purchase is under way.
class PurchaseTouchBlockerController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PurchaseTouchBlocker; }
};

class PurchaseTouchBlockerWindow final : public WiredWindow<PurchaseTouchBlockerController> {};

REGISTER_SERVICE(PurchaseTouchBlockerController);
REGISTER_COMPONENT(PurchaseTouchBlockerWindow);
