#pragma once

#include "data/records/PuzzleIds.h"
#include "engine/base/Math.h"
#include "ui/views/ObjectUIView.h"

#include <vector>

class ButtonDelegate;

/// What can be done with one puzzle piece.
struct InfoPanelViewData : ObjectViewData {
    PuzzleID ID;
    bool CanUseGoldenPiece = false;
    bool CanUse = false;
    bool CanShare = false;
    bool CanRequest = false;
    /// A golden piece is being put in its place.
    bool GoldenInUse = false;
    Vec3 Position;
};

/// The panel of one piece, above it: use, share, request or put a golden piece in, each locked while it cannot be
/// done. Every button sends the panel's state. `hide-while-golden` lists the parts that a golden piece in use hides.
class InfoPanelView final : public ObjectUIView<InfoPanelViewData> {
public:
    static constexpr const char* EventUse = "USE_PUZZLE_PIECE";
    static constexpr const char* EventShare = "SHARE_PUZZLE_PIECE";
    static constexpr const char* EventRequest = "REQUEST_PUZZLE_PIECE";
    static constexpr const char* EventClose = "CLOSE_INFO_PANEL";
    static constexpr const char* EventUseGolden = "USE_GOLDEN_PIECE";
    /// The panel's height within its parent, whatever the piece's.
    static constexpr float Height = -200;

private:
    void Configure(const Markup& markup) override;
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<ButtonDelegate> _use{"Use"};
    Child<ButtonDelegate> _share{"Share"};
    Child<ButtonDelegate> _request{"Request"};
    Child<ButtonDelegate> _close{"ClosePanel"};
    Child<ButtonDelegate> _useGolden{"UseGolden"};
    Child<SceneObject> _goldenPart{"GoldenPart"};
    Child<SceneObject> _goldenLocked{"GoldenLocked"};
    Child<SceneObject> _useLocked{"UseLocked"};
    Child<SceneObject> _shareLocked{"ShareLocked"};
    Child<SceneObject> _requestLocked{"RequestLocked"};
    std::vector<Ref<SceneObject>> _hiddenWhileGolden;
};
