#pragma once

#include <string>

namespace server {

struct Backend;

/// The push provider: devices register for a token, and fetch what was sent to them.
namespace Push {

/// Sends a message to every registered device, as a campaign does.
void SendToAll(Backend& backend, const std::string& title, const std::string& body);

} // namespace Push
} // namespace server
