#pragma once

/// The tuning of the tree of life.
struct TolServiceSettings {
    /// Hours after a refresh until the next one is free.
    int RefreshIntervalInHours = 6;
    /// Seconds that one car needs to grow a field from empty to full.
    int MaxDeliverySeconds = 21600;
    /// Bounds the start progress of fresh fields.
    int MinDeliverySeconds = 14400;
    /// A visitor's cars may no longer be changed this close to a full field.
    int MinEnemyCollectingThresholdSeconds = 1800;
    /// Extra pace while boosted: the pace times (1 + value).
    float CarSpeedupValue = 1.0f;
    /// Hours that one speed-up adds to the boost.
    int CarSpeedupTimeHours = 3;
    /// Tickets that unlock the tree.
    int TreeOfLifeUnlockTickets = 50;
    /// Least seconds between the recalculations of the claimable count.
    int CheckResourcesIntervalInSeconds = 10;
    /// Hours after a refresh until unworked goods go.
    int HoursForGoodsCollection = 8;
};
