#pragma once

/// The server has refused the player's login.
struct ConnectionDroppedSignal {};
