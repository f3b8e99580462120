#pragma once

#include <cstdint>
#include <span>
#include <string>

class JsonMapper;

struct NewsletterData {
    /// How many of the prompt's thresholds are used up.
    int TimesSeen = 0;
    bool Subscribed = false;
    std::string Email;
    bool Enabled = true;

    void Map(JsonMapper& m);
};

/// Kept on this device, outside the profile.
struct RateUsData {
    /// How many of the prompt's thresholds are used up.
    int Current = 0;
    bool Rated = false;

    void Map(JsonMapper& m);
};

/// Adds to `used` every unused threshold that the tickets have reached, and answers whether there was one.
bool UseUpThresholds(std::span<const int> thresholds, int64_t tickets, int& used);
