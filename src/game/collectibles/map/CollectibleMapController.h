#pragma once

#include "game/collectibles/map/CollectibleMapWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class ChapterService;
class CollectiblesDataService;
class Library;
class ShopController;
class UiOrchestrator;

/// The album: every puzzle map, three to a row, and a tile of maps to come. A map's tile opens its puzzle board.
class CollectibleMapController final : public WiredController<CollectibleMapWindowViewData> {
public:
    static constexpr const char* EventGetMoreClicked = "GET_MORE";
    static constexpr const char* EventInfoClicked = "INFO";
    static constexpr int MAPS_COUNT_IN_ROW = 3;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::CollectibleMap; }
    /// Shows every map unlocked, for the rest of the run.
    void OverrideLock() { _overrideLock = true; }

    /// Set after a placement anywhere, so that the map rebuilds at its next frame.
    bool UpdateStates = false;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;
    void Build();
    void OnIconShown(int key);
    void OnMapItem(const CollectibleMapItemViewData& item);
    void GetMore();
    void Info();
    void CloseMap();

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _library;
    Inject<CollectiblesDataService> _collectibles;
    Inject<AlertController> _alerts;
    Inject<ChapterService> _chapterService;
    Inject<ShopController> _shop;

    CollectibleMapWindowViewData _state;
    std::vector<int> _loadedPuzzleMaps;
    int _totalPuzzleMapImages = 9;
    bool _overrideLock = false;
};
