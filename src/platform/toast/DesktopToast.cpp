#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "platform/toast/IToast.h"

/// On a desktop the phone's toast goes to the log.
class AndroidToast : public IToast {
public:
    void Show(std::string_view message) override { Log::Info("Toast: {}", message); }
};

REGISTER_SERVICE(AndroidToast, IToast);
