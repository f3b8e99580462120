#include "engine/di/Inject.h"
#include "engine/di/Service.h"
#include "engine/host/Clipboard.h"
#include "platform/share/IShareSheet.h"
#include "platform/toast/IToast.h"

#include <string>

/// A desktop has no share sheet: the text goes to the clipboard, and a toast says so and shows the message, as a
/// sheet would, so that a code in it can be read off the screen too.
class DesktopShareSheet final : public IShareSheet {
public:
    void Share(std::string_view, std::string_view text) override { Share(text); }
    void Share(std::string_view text) override {
        Clipboard::Copy(text);
        // The first line is what a friend reads, with the code in it; the link below it is for their device.
        _toast->Show("Copied for your friends: " + std::string(text.substr(0, text.find('\n'))));
    }

private:
    Inject<IToast> _toast;
};

REGISTER_SERVICE(DesktopShareSheet, IShareSheet);
