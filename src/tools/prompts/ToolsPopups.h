#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class NewsletterController;
class PopupChain;

/// The newsletter's prompt among the popups at the pauses of play.
class ToolsPopups final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    Inject<PopupChain> _chain;
    Inject<NewsletterController> _newsletter;
};
