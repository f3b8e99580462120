#include "platform/toast/DesktopToast.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

REGISTER_SERVICE(DesktopToast, IToast);

void DesktopToast::Show(std::string_view message) {
    Log::Info("Toast: {}", message);
    _message = message;
    Changed.Invoke();
}

void DesktopToast::Hide() {
    _message.clear();
    Changed.Invoke();
}

/// Shows the toast's message for a few seconds. It stands for the system's, so it is none of the game's windows.
class ToastSheet final : public Component {
    // Long enough to read a friend code off it.
    static constexpr double ShownSeconds = 4;

    void Awake() override {
        _toast->Changed.Add(this, &ToastSheet::Show);
        Show();
    }

    void Show() {
        const std::string& message = _toast->Message();
        _bubble->SetActive(!message.empty());
        if (message.empty())
            return;
        _text->SetText(message);
        HideLater(++_shown);
    }

    Async<> HideLater(int shown) {
        co_await Delay(ShownSeconds);
        if (shown == _shown)
            _toast->Hide();
    }

    Inject<DesktopToast> _toast;
    Child<SceneObject> _bubble{"Bubble"};
    Child<Label> _text{"Text"};
    int _shown = 0;
};

REGISTER_COMPONENT(ToastSheet);
