#pragma once

#include "engine/base/Event.h"
#include "platform/browser/IBrowser.h"

/// Hands addresses to the desktop's own browser, without a shell. A game without a window opens nothing.
class DesktopBrowser : public IBrowser {
public:
    void OpenURL(std::string_view address) override;

    Event<std::string_view> Opened;
};
