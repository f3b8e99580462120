#include "engine/di/Inject.h"
#include "engine/di/Service.h"
#include "engine/host/Clipboard.h"
#include "platform/share/IShareSheet.h"
#include "platform/toast/IToast.h"

/// A desktop has no share sheet: the text goes to the clipboard, and a toast says so.
class DesktopShareSheet final : public IShareSheet {
public:
    void Share(std::string_view, std::string_view text) override { Share(text); }
    void Share(std::string_view text) override {
        Clipboard::Copy(text);
        _toast->Show("Copied: paste it to your friends");
    }

private:
    Inject<IToast> _toast;
};

REGISTER_SERVICE(DesktopShareSheet, IShareSheet);
