#pragma once

/// Pieces of the album were sent to a friend.
struct CollectibleSharedSignal {};
