#pragma once

#include <string>

/// The player's own link identifier, from the server's last full answer.
struct DeepLink {
    std::string Link;
};
