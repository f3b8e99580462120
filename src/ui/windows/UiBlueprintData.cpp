/*
 * Builds the lookup sets and the popup order of the window kinds from their registrations. The
 * constructor first checks them all, collecting them by type and by rank, and only then fills the
 * sets through `Add`, and `Popups` from the ranks. A clash throws before any set is filled.
 */
#include "ui/windows/UiBlueprintData.h"

#include "engine/base/Format.h"
#include "engine/di/Container.h"
#include "ui/windows/WindowKinds.h"

#include <map>
#include <stdexcept>

REGISTER_SERVICE(UiBlueprintData);

namespace {

/// From the source folder on, wherever the build was made.
std::string PlaceOf(const RegisteredWindowKind& kind) {
    const std::string_view file = kind.File;
    // The last match counts: /src/game/src/ui/A.cpp becomes src/ui/A.cpp.
    const size_t source = file.rfind("src/");
    return Format("{}:{}", source == std::string_view::npos ? file : file.substr(source), kind.Line);
}

} // namespace

UiBlueprintData::UiBlueprintData() : UiBlueprintData(WindowKinds::All()) {}

UiBlueprintData::UiBlueprintData(std::span<const RegisteredWindowKind> kinds) {
    // Both maps point into `kinds`, which has to last only as long as the constructor runs. Being
    // ordered, they make the result independent of the order of registration.
    std::map<UiBlueprintType, const RegisteredWindowKind*> byType;
    std::map<int, const RegisteredWindowKind*> byRank;
    for (const RegisteredWindowKind& kind : kinds) {
        if (const auto [first, added] = byType.emplace(kind.Type, &kind); !added)
            throw std::logic_error(Format("The window kind {} is registered twice, at {} and at {}",
                                          ToString(kind.Type), PlaceOf(*first->second), PlaceOf(kind)));
        const int rank = kind.Settings.PopupRank;
        if (rank < 0)
            throw std::logic_error(Format("The window kind {} has the popup rank {} at {}; ranks start at 1",
                                          ToString(kind.Type), rank, PlaceOf(kind)));
        // Rank 0 marks a kind that isn't in the popup order, so any number of kinds may share it.
        if (rank == 0)
            continue;
        if (const auto [first, added] = byRank.emplace(rank, &kind); !added)
            throw std::logic_error(Format("The window kinds {} and {} both take the popup rank {}, at {} and at {}",
                                          ToString(first->second->Type), ToString(kind.Type), rank,
                                          PlaceOf(*first->second), PlaceOf(kind)));
    }
    for (const auto& [type, kind] : byType)
        Add(type, kind->Settings);
    // Gaps between ranks don't matter: 10, 3 and 7 come out as 3, 7, 10.
    for (const auto& [rank, kind] : byRank)
        Popups.push_back(kind->Type);
}

void UiBlueprintData::Add(UiBlueprintType type, const WindowKind& kind) {
    const auto addIf = [type](bool member, std::set<UiBlueprintType>& set) {
        if (member)
            set.insert(type);
    };
    addIf(kind.HighPriority, HighPriorityPopups);
    addIf(kind.SubPopup, SubPopups);
    addIf(kind.Section, Sections);
    addIf(kind.ScreenPiece, UndefinedBlueprints);
    // This flag and the next two are stored inverted: the set holds the kinds that lack the
    // ability.
    addIf(!kind.BackCloses, NonBackClosable);
    addIf(!kind.TapOutsideCloses, NonBackgroundClosable);
    addIf(!kind.Dimmed, WithoutBackground);
    addIf(kind.StaysOnAccountSwitch, AccountSwitchUnclosable);
    addIf(kind.HoldsBackKey, BackKeyHolders);
    addIf(kind.BackClosesBeforePopups, BackClosesBeforePopups);
    addIf(kind.SectionKeepsBackKey, SectionsKeepingBackKey);
    addIf(kind.HidesHeader, HeaderHiding);
    addIf(kind.ClaimsChests, ChestClaims);
    addIf(kind.EventSpinner, EventSpinners);
    addIf(kind.Place == WindowPlace::MainMechanicSection, InMainMechanicSection);
    addIf(kind.Place == WindowPlace::Canvas, OnCanvas);
    addIf(kind.HighlightsHeader, HeaderHighlighting);
    // A kind without a group gets no entry, which `UiOrchestrator::IsExceptionPopup` reads as
    // false.
    if (kind.FullScreenInGroup)
        FullScreenInGroup[type] = kind.FullScreenInGroup;
}
