#pragma once

#include <string_view>

/// Where one is bound, the engine's controls play their sounds through it, so that they obey the player's settings.
class IControlSounds {
public:
    virtual ~IControlSounds() = default;
    virtual void PlayControlSound(std::string_view name) = 0;
};
