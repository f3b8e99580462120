#pragma once

#include <string>

class ConnectionService;
class Library;
class SignalBus;

namespace Renaming {

/// Gives the player their chosen name, tells the screens, and connects to the realtime hub again, which learns names
/// only when a connection opens.
void Apply(const std::string& name, Library& library, SignalBus& signals, ConnectionService& connection);

} // namespace Renaming
