#pragma once

#include "assets/records/DecorData.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "game/altbuilding/config/AnimatorParams.h"

/// The two locations of every chapter.
namespace LocationNumber {
enum : int { Room = 1, Character };
}

/// One slot. Change the setting, then call `Dirtied.Invoke()`.
struct AltDecorViewData {
    DecorViewSetting DecorView;
    Event<> Dirtied;
};

/// `Next` is the first task for which no token is left.
NAMED_ENUM(DecorButtonState, None = 0, NotAvailable, Available, Built, Next);

struct AltDecorButtonViewData {
    TaskAddress Address;
    StringHash ButtonName;
    DecorButtonState ButtonState = DecorButtonState::None;
    bool ShowTarget = false;
};

/// All that a room, or a figure, shows. Several views may share one.
struct AltDecorViewGroupData {
    LocationAddress Location;
    std::vector<std::shared_ptr<AltDecorViewData>> Decors;
    std::vector<AltDecorButtonViewData> ButtonViewDatas;
    ::AnimatorParams AnimatorParams = ::AnimatorParams::None;
    int CharacterId = 0;
    bool DecorButtonsDisabled = true;
    Event<> Dirtied;

    AltDecorViewGroupData() = default;
    /// Of two settings for one slot, the first is kept.
    explicit AltDecorViewGroupData(LocationAddress location, const std::vector<DecorViewSetting>& settings = {});

    std::shared_ptr<AltDecorViewData> FindDecor(const DecorAddress& address) const;
    const AltDecorButtonViewData* FindButton(const StringHash& name) const;
};
