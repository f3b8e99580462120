#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/di/Service.h"
#include "game/spinner/reels/ReelItemType.h"

#include <variant>
#include <vector>

class EventService;
class SignalBus;
struct MainMechanicSetSignal;

/// What a strip is built for: the regular spinner, a spinner type, or an event that may change the reels.
using ReelContentFor = std::variant<std::monostate, SpinnerType, TlEventType>;

/// Which symbols a spinner's reels carry, in their order, and which picture stands for each.
class ReelContentService : public Owner, public IInitializable {
public:
    ReelContentService();
    void Initialize() override;

    /// The strip for `type`, and which kind of strip it is.
    ActiveSpinType GetReelContent(const ReelContentFor& type, std::vector<ReelInfo>& strip);
    /// The picture of a symbol. A festival's symbol needs the festival's event type. False, with the all-zero value,
    /// for a symbol that has no picture.
    static bool ConvertTypeToInfo(SpinResultType resultType, std::optional<TlEventType> type, ReelInfo& reelInfo);
    /// The symbol's place in that kind's strip: -1 when absent, 0 for a kind that is none of the four.
    int GetTypeIndex(ActiveSpinType activeSpinType, SpinResultType resultType) const;

private:
    void AddList(const std::vector<SpinResultType>& list, std::optional<TlEventType> type,
                 std::vector<ReelInfo>& strip) const;
    void OnMainMechanicSet(const MainMechanicSetSignal& signal);
    const std::vector<SpinResultType>* ListOf(ActiveSpinType type) const;

    Inject<EventService> _events;
    Inject<SignalBus> _signal;
    std::vector<SpinResultType> _regular;
    std::vector<SpinResultType> _festival;
    std::vector<SpinResultType> _withChest;
    std::vector<SpinResultType> _pyramid;
};
