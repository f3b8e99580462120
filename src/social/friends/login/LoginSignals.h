#pragma once

/// The player chose to go on without the network account; the login window closes as for a guest.
struct ContinueGuestSignal {};

/// The player logged out of the network.
struct UserLoggedOutSignal {};

/// The other account's save has just replaced this one, before anything of it is loaded or shown.
struct AccountSaveSwitchedSignal {};
