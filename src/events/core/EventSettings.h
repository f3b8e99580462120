#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/kinds/TlEventType.h"
#include "events/core/EventRewardImages.h"
#include "events/core/Points.h"
#include "events/core/TlEventDescriptor.h"
#include "ui/windows/UiBlueprintType.h"

#include <string>
#include <unordered_map>
#include <vector>

/// How an event behaves among the others, and which window tells about it.
struct EventInfo {
    TlEventDescriptor Descriptor = TlEventDescriptor::Undescribed;
    /// The window of the event's information popup.
    UiBlueprintType EventBlueprintType = UiBlueprintType::None;
    /// The badge code treats the badge as a special case.
    bool SpecialBadgeCase = false;
    /// The spin sequence that the event imposes while it runs; values above 1 override.
    int SpinSequenceIndex = 0;
    /// How many stages the reward window checks for a claim of several.
    int MultipleClaimTierCount = 9;
    bool HasProgress = false;
    /// The event stays valid after its end.
    bool InfiniteTime = false;
    /// Smaller sorts first among the active events.
    int Priority = 300;
    /// The badge is `BadgeBlueprintPath` in place of the default, and has low priority.
    bool UsesDifferentBadgePath = false;
    std::string BadgeBlueprintPath;
    /// The sprite of a badge that has no asset of its own.
    SpriteSheetAddress NonAssetBadgeVis;
};

struct EventPanelVisual {
    Color BadgeBackgroundColor;
};

struct EventVillageCompleteSettings {
    Color SmallerBackgroundColor;
};

/// One event type as the windows present it.
struct EventDescription {
    /// The title's text key. Its {0} and {1} open the two colours when `ColoredTitle` is set, and are empty otherwise.
    std::string LocalizationKey;
    bool ColoredTitle = false;
    Color TextColor1;
    Color TextColor2;
    TlEventType Type = TlEventType::None;
    EventPanelVisual PanelVisual;
    /// Points for what a spin shows; festivals read them.
    ::Points Rewards;
    EventVillageCompleteSettings AdditionalSettings;
    EventInfo Info;
};

/// The description of every event type, and the icons of their rewards.
struct EventSettings {
    EventRewardImages EventRewardImages = EventRewardImages::Default();
    std::vector<EventDescription> Descriptions;
    /// The side panel's badge, unless the event names its own.
    std::string DefaultEventBadgePath = "Blueprints/Windows/SidePanels/EventBadge";
    /// The icon of a travel add-on that has none.
    SpriteSheetAddress DefaultTravelAddIcon;

    /// With the game's own descriptions.
    EventSettings();

    /// Null for a type without description.
    const EventDescription* GetDescription(TlEventType type) const;
    SpriteSheetAddress ConvertRewardToAdress(CurrencyType type) const {
        return EventRewardImages.ConvertRewardToAdress(type);
    }
    /// Again after `Descriptions` has changed. Of two descriptions of a type, the later is used.
    void ParseDescriptions();

private:
    /// Indexes into `Descriptions`.
    std::unordered_map<TlEventType, size_t> _descriptions;
};
