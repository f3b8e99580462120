#pragma once

#include "engine/scene/Templates.h"
#include "ui/windows/UiBlueprintType.h"

struct UIWindow {
    Template Blueprint;
    UiBlueprintType Type = UiBlueprintType::None;
};

/// Loads the windows' templates by kind.
class UIWindowLoader {
public:
    static std::string GetUIPath(UiBlueprintType type);
    static bool IsEvent(UiBlueprintType type);

    // TODO(assets): stand on the resource cache
    std::optional<UIWindow> GetOrLoadSync(UiBlueprintType type);

private:
    Inject<Templates> _templates;
};
