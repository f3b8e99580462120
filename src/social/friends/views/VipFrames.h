#pragma once

#include <cstdint>
#include <optional>

/// What a picture's frame shows of the VIP ladder. The VIP service answers.
class IVipLevels {
public:
    struct Look {
        int Level = 0;
        /// 0 for none.
        int FrameId = 0;
    };

    virtual ~IVipLevels() = default;
    /// None below the first level.
    virtual std::optional<Look> LookOf(int64_t vipExperience) const = 0;
};
