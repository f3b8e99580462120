#include "engine/di/Service.h"
#include "platform/share/IMessengerShare.h"

/// A desktop has no messenger app, so the game never offers it.
class MessengerShare final : public IMessengerShare {
public:
    static constexpr const char* ShareText = "Let's play Pairtile together!";

    bool CanShow() const override { return false; }
    void Share(std::string_view) override {}
};

REGISTER_SERVICE(MessengerShare, IMessengerShare);
