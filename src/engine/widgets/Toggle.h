#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

/// A button that is on or off: `<Toggle on="true">`. It shows its part "On" or "Off", if it has them, and gives its
/// animator the bool "On". Of siblings with `radio="true"` at most one is on, and a click cannot switch that one off.
class Toggle : public Button {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

protected:
    void Configure(const Markup& markup) override;
    void OnCreated() override { ShowState(); }
    void Activate() override;
    void ShowState() override;

private:
    void Switch(bool on, bool notify);

    OptionalChild<SceneObject> _whenOn{"On"};
    OptionalChild<SceneObject> _whenOff{"Off"};
    bool _on = false;
    bool _radio = false;
};
