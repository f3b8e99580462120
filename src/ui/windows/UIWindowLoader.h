/*
 * Declares what is cached for a window, its template with the kind it belongs to, and the cache
 * that fills such entries by kind.
 */
#pragma once

#include "assets/core/ResourceCacheBase.h"
#include "engine/scene/Templates.h"
#include "ui/windows/UiBlueprintType.h"

struct UIWindow {
    Template Blueprint;
    UiBlueprintType Type = UiBlueprintType::None;
};

/// Loads the windows' templates by kind.
class UIWindowLoader : public ResourceCacheBase<UIWindow, UiBlueprintType> {
public:
    // Assigned in the constructor, so static callers depend on the service having been made first.
    static inline Ref<UIWindowLoader> Instance;

    UIWindowLoader();

    static std::string GetUIPath(UiBlueprintType type);
    static bool IsEvent(UiBlueprintType type);

private:
    std::optional<KilnResourceAddress> GetAddress(const UiBlueprintType& key) override;
    std::optional<UIWindow> FillFromResponse(const IAsyncResourceResponse& response,
                                             const UiBlueprintType& key) override;
};
