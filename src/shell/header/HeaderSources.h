#pragma once

#include "core/threading/ReactiveValue.h"
#include "ui/windows/UiBlueprintType.h"

/// What a feature's signal changes in the header: each feature files its signals under these
/// (`REGISTER_FEATURE_SIGNAL`, shell/signals/FeatureSignals.h).
enum class HeaderTopic {
    /// The player's level, name and picture.
    UserData,
    /// The trophies, on the profile picture and its bubble.
    Trophies,
};

/// The trophies, as the header's profile picture and its bubble show them. The trophies answer it.
class ITrophyNews {
public:
    virtual ~ITrophyNews() = default;
    virtual int UnlockedTrophyCount() const = 0;
    virtual bool IsAnyTrophyNew() const = 0;
    /// Holds the bubble quiet from a claim until the popups after it are done.
    virtual ReactiveValue<bool>& NotificationFreeze() = 0;
};

/// The social network's login, which a tap on the header's picture starts. The friends' login answers it.
class INetworkLogin {
public:
    virtual ~INetworkLogin() = default;
    /// Someone is logged in to the network.
    virtual bool HasFb() const = 0;
    /// From `None`, the popup on screen is taken.
    virtual void FbConnect(UiBlueprintType from) = 0;
};
