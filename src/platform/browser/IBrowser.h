#pragma once

#include <string_view>

class IBrowser {
public:
    virtual ~IBrowser() = default;
    /// Shows a web page or starts a mail, outside the game. Any other kind of address is refused.
    virtual void OpenURL(std::string_view address) = 0;
};
