/*
 * Shows the test store's open checkout and passes the player's answer back. The buttons and Escape
 * call the store, the store raises CheckoutChanged, and the sheet then shows or hides itself by
 * what the store holds. The dialog keeps no checkout state of its own.
 */
#include "engine/input/Input.h"
#include "engine/scene/Child.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "platform/billing/TestStore.h"

/// The test store's checkout. It stands for a sheet of the system, so it is none of the game's windows.
class TestStoreDialog final : public Component {
    void Awake() override {
        _buy->Clicked.Add(this, [this] { _store->Pay(); });
        _cancel->Clicked.Add(this, [this] { _store->Cancel(); });
        _store->CheckoutChanged.Add(this, &TestStoreDialog::ShowCheckout);
    }

    void Update() override {
        // Without the first test, a press of Escape would raise CheckoutChanged with nothing open.
        if (_store->OpenCheckout() && _input->WasPressed(Key::Escape))
            _store->Cancel();
    }

    void ShowCheckout() {
        const auto& checkout = _store->OpenCheckout();
        _sheet->SetActive(checkout.has_value());
        if (!checkout)
            return;
        _name->SetText(checkout->Name);
        _price->SetText(checkout->Product.LocalizedPrice);
    }

    Inject<TestStore> _store;
    Inject<Input> _input;
    Child<SceneObject> _sheet{"Sheet"};
    Child<Label> _name{"Name"};
    Child<Label> _price{"Price"};
    Child<Button> _buy{"Buy"};
    Child<Button> _cancel{"Cancel"};
};

REGISTER_COMPONENT(TestStoreDialog);
