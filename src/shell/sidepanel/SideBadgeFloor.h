#pragma once

#include "engine/scene/Component.h"

class SideBadges;

/// Marks a screen's controls, or the footer: while they show, the side panel's columns stand above them.
class SideBadgeFloor final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Inject<SideBadges> _badges;
};
