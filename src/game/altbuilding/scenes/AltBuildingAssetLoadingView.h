#pragma once

#include "ui/views/ObjectUIView.h"

class EventQueue;
class UniversalRefHolder;

struct AltBuildingAssetLoadingViewData : ObjectViewData {
    /// -1 for none.
    int CurrentChapter = -1;
};

/// Covers a scene while a chapter's art is loading, and reports how long that took. Its piece is <ChapterLoading>.
class AltBuildingAssetLoadingView final : public ObjectUIView<AltBuildingAssetLoadingViewData> {
    enum class Stage { NoChapter, Locations, Decorations, Loaded };

    void Render() override;
    void Update() override;
    Stage LoadingStage() const;
    void ShowStage(Stage stage);

    Inject<UniversalRefHolder> _universalRefHolder;
    Inject<EventQueue> _eventQueue;
    Child<SceneObject> _loadingScreenView{"Cover"};
    Child<SceneObject> _loadingTextView{"Notice"};
    int _loadedChapter = -1;
    float _seconds = 0;
};
