/*
 * Assembles the album's state from the map records, the player's piece counts and the latest
 * chapter, and answers the window's clicks. Opening, closing and a raised UpdateStates flag all go
 * through Build, which remakes every row and hands the whole state to the window. The tiles report
 * back through a callback when their icons show.
 */
#include "game/collectibles/map/CollectibleMapController.h"

#include "commerce/shop/window/ShopController.h"
#include "data/Library.h"
#include "data/records/CollectibleData.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "game/collectibles/popups/PuzzlePopupControllers.h"
#include "game/collectibles/puzzle/CollectiblePuzzleController.h"
#include "shell/alerts/AlertController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>
#include <climits>

REGISTER_SERVICE(CollectibleMapController);
REGISTER_WINDOW_KIND(CollectibleMap, {.PopupRank = 35, .BackCloses = false, .TapOutsideCloses = false});

void CollectibleMapController::OnWindowBound() {
    _loadedPuzzleMaps.clear();
    _state = {};
    On(EventGetMoreClicked, &CollectibleMapController::GetMore);
    On(EventInfoClicked, &CollectibleMapController::Info);
    On("CLOSE", &CollectibleMapController::CloseMap);
    On(CollectibleMapItem::EventPressed, &CollectibleMapController::OnMapItem);
}

void CollectibleMapController::OnOpen() {
    Build();
    UpdateStates = true;
}

void CollectibleMapController::OnUpdate() {
    // The flag is lowered before the rebuild, so many placements between two frames cost one
    // Build, and a flag raised during Build is kept for the next frame.
    if (!std::exchange(UpdateStates, false))
        return;
    Build();
}

void CollectibleMapController::OnClose() {
    UpdateStates = false;
    _collectibles->ResetUnseenPuzzlePieces();
}

void CollectibleMapController::CloseMap() {
    // This hand-over moves the list back to the top before the window goes. Build lowers RefreshUi
    // afterwards, so ordinary rebuilds leave the scroll position alone.
    _state.RefreshUi = true;
    _state.Position = 0;
    Build();
    Dismiss();
}

void CollectibleMapController::Build() {
    _state.PuzzleCollection.clear();
    const std::vector<std::shared_ptr<CollectibleData>> maps = _library->GetAll<CollectibleData>().ToList();
    // With no chapter unlocked, INT_MIN keeps maps locked unless the override is on.
    const int chapter = _chapterService->GetLatestUnlockedChapterId().value_or(INT_MIN);
    std::vector<CollectibleMapItemViewData> tiles;
    for (const std::shared_ptr<CollectibleData>& map : maps) {
        const int key = map->AlbumKey();
        const int unused = _collectibles->UnusedPuzzlePiecesCountById(key);
        const int placed = _collectibles->GetCollectibleAmountById(key);
        CollectibleMapItemViewData tile;
        tile.ID = key;
        tile.Locked = chapter < map->UnlocksAt && !_overrideLock;
        // For a map of 9 pieces, 6 placed and 3 unused can be completed; 9 placed and 0 unused is
        // already finished and cannot.
        tile.CanComplete = unused + placed == map->Pieces && unused != 0;
        tile.CollectedAmount = placed;
        tile.MaxAmount = map->Pieces;
        tile.Title = Localize(map->Name);
        tile.UnlocksAtText = Localize("UnlocksAtDestination", map->UnlocksAt);
        // With 6 of 9 placed, 2 unused pieces give the number 2, but 3 give 0, because the map can
        // then be completed.
        tile.NotificationData = MenuNotificationViewData(unused + placed == map->Pieces ? 0 : unused, unused == 0);
        tile.Callback = [this](int shown) { OnIconShown(shown); };
        tiles.push_back(std::move(tile));
    }
    CollectibleMapItemViewData comingSoon;
    comingSoon.ComingSoon = true;
    comingSoon.ID = static_cast<int>(maps.size());
    tiles.push_back(std::move(comingSoon));
    // Seven maps and the coming-soon tile make rows of 3, 3 and 2; the minimum stops the last row
    // at the final tile.
    for (size_t first = 0; first < tiles.size(); first += MAPS_COUNT_IN_ROW) {
        CollectibleMapRowItemViewData row;
        for (size_t i = first; i < std::min(first + MAPS_COUNT_IN_ROW, tiles.size()); ++i)
            row.MapItems.push_back(tiles[i]);
        _state.PuzzleCollection.push_back(std::move(row));
    }
    _totalPuzzleMapImages = 9;
    _state.LoaderViewData.Disabled = true;
    SetState(_state);
    _state.RefreshUi = false;
}

void CollectibleMapController::OnIconShown(int key) {
    // A tile asks for its icon again after being hidden, so a key may be reported more than once
    // but is counted once.
    if (std::ranges::find(_loadedPuzzleMaps, key) == _loadedPuzzleMaps.end())
        _loadedPuzzleMaps.push_back(key);
    if (static_cast<int>(_loadedPuzzleMaps.size()) == _totalPuzzleMapImages) {
        _state.LoaderViewData.Disabled = true;
        SetState(_state);
    }
}

void CollectibleMapController::OnMapItem(const CollectibleMapItemViewData& item) {
    // This test comes first because the coming-soon tile's ID is just the number of maps and must
    // not be used to open a board.
    if (item.ComingSoon) {
        _alerts->ShowAlert(Localize("PuzzleLocationMore"), AlertType::Error);
        return;
    }
    if (item.Locked) {
        const std::shared_ptr<CollectibleData> map = _collectibles->Map(item.ID);
        _alerts->ShowAlert(Localize("PuzzleLocationLocked", map ? map->UnlocksAt : 0), AlertType::Error);
        return;
    }
    _orchestrator->Open<CollectiblePuzzleController>(item.ID);
}

void CollectibleMapController::GetMore() {
    Dismiss();
    _orchestrator->GoToSection(0, SectionChangeType::Click, BlueprintType());
    _shop->FocusOn(ShopGroupItem::Chests, ShopFocusType::autoFocus, ShopTabType::Deals, 0);
}

void CollectibleMapController::Info() {
    _orchestrator->Open<PuzzleInfoController>();
}
