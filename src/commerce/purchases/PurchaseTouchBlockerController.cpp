/*
 * Defines a window without logic of its own. ShopData opens it before asking the store and closes
 * it on failure; after a grant PurchaseHandler closes it.
 */
#include "ui/windows/WiredController.h"

#include "ui/windows/WindowKinds.h"

/// Takes every touch while a store purchase is under way.
class PurchaseTouchBlockerController final : public WiredController<> {
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PurchaseTouchBlocker; }
};

class PurchaseTouchBlockerWindow final : public WiredWindow<PurchaseTouchBlockerController> {};

REGISTER_SERVICE(PurchaseTouchBlockerController);
// Back must not dismiss it mid-purchase.
REGISTER_WINDOW_KIND(PurchaseTouchBlocker, {.ScreenPiece = true, .BackCloses = false, .HoldsBackKey = true});
REGISTER_COMPONENT(PurchaseTouchBlockerWindow);
