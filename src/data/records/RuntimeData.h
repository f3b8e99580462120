#pragma once

/// What is known about the player for this run only.
struct RuntimeData {
    /// The server has just created this user, so an invitation link counts as bringing a new player.
    bool EntitledToFirebaseReward = false;
};
