#pragma once

#include "engine/base/Owner.h"
#include "engine/render/Painter.h"
#include "engine/ui/DrawList.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

class Fonts;
class PerspectiveCamera;
class Scene;
class World;

/// Draws the world's scenes, and tells what lies under a point in the same order.
class Stage {
public:
    Stage(World& world, IRenderer& renderer, Fonts& fonts) : _world(world), _renderer(renderer), _fonts(fonts) {}

    /// Where the canvas lies on a screen: as large as fits, and centred.
    static PixelRect Letterbox(PixelRect screen);

    /// Draws the cameras and the screen; presenting is left to the caller. A headless game need not call it.
    void Draw();
    /// Goes through a frame as `Draw` does, but draws nothing: its pictures are only made ready to be drawn, as
    /// while the GPU opens. For frames that are not to be seen, before those that are.
    void Anticipate();
    /// Draws, and returns the screen.
    Bitmap Screenshot();
    /// Brings one camera's picture up to date now, even if it is disabled or inactive.
    void Film(Camera& camera) { Film(camera, false); }
    void Film(PerspectiveCamera& camera) { Film(camera, false); }

    /// From now on a target whose frame would look as the one last drawn there is not drawn again: it keeps its
    /// pixels. For a window, where a screen on which nothing moves then costs next to nothing; there a camera shown
    /// smaller than its output also films no more pixels than it is shown with.
    void SkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
    /// The next frame is drawn in full, as when the window lost its pixels.
    void Invalidate() { _lastDrawn.clear(); }
    /// Whether the last `Draw` drew the screen, which then wants presenting.
    bool DrewScreen() const { return _drewScreen; }
    /// Whether a graphic covered all of the last frame's screen, and hid what lay beneath it.
    bool CoveredScreen() const { return _coveredScreen; }
    /// The frame of the last `Draw`: the graphics that it met within sight, on the screen or in a picture that a
    /// camera filmed for it, were marked seen in it (`Graphic::SeenIn`); -1 before the first.
    int64_t SightFrame() const { return _sightFrame; }

    /// While any watcher is on, each frame drawn tells which graphics on the screen look otherwise than in the frame
    /// before, for diagnostics; nothing is spent on it while none is.
    void WatchRepaints(bool watch) { _repaintWatchers += watch ? 1 : -1; }
    /// Those of the last frame drawn while watched; a gone graphic is null.
    const std::vector<Ref<Graphic>>& Repainted() const { return _repainted; }

    /// While any hold is on, `Raycast` and `VisibleGraphics` answer from the scenes as they were collected for the
    /// first of them in this frame, rather than collecting them anew for each: for a look at the screen that asks
    /// many questions between two frames, while nothing changes. A frame stepped or drawn since collects anew.
    void HoldQuestions(bool hold);

    /// The raycast targets under a point, front to back. Masks, groups and hidden canvases are honoured.
    std::vector<Graphic*> Raycast(Vec2 point);
    /// The graphics that are not hidden, transparent, masked away or off the screen, back to front.
    std::vector<Graphic*> VisibleGraphics();

private:
    /// A target's way of looking at the world.
    struct View {
        Affine ToPixels;
        float PixelsPerUnit;
        PixelRect Viewport;
        /// For a perspective camera: from its own space to its pixels, and what it sees of depth.
        std::optional<Mat4> Perspective = std::nullopt;
        float Near = 0, Far = 0;
    };

    /// How many of the last frames drawn in part tell which shapes keep changing.
    static constexpr size_t Recent = 8;
    /// Every how many frames in a window what lies under the screen's cover is painted, to keep its pictures ready.
    static constexpr int HiddenEvery = 15;

    /// What a target was last drawn with, from the cover up: the batches count from the first shape that showed.
    struct Drawn {
        std::vector<Quad> Quads;
        std::vector<Painter::Batch> Batches;
        std::vector<uint64_t> Revisions;
        Pixel Background;
        PixelRect Viewport;
        /// The target's own, once drawn; the screen has none.
        uint64_t Revision = 0;
        /// A picture of the first shapes, those beneath the ones that keep changing (a popup's turning rays over the
        /// screen that it dims), kept as they are drawn. A frame drawn in part draws it as one shape, then only what
        /// lies over it.
        std::shared_ptr<Texture> Backdrop;
        /// Where it lies on the target, as large as it is.
        PixelRect BackdropPlace;
        /// How many shapes from the cover up it shows, and how many frames ago it was drawn whole.
        size_t BackdropQuads = 0;
        /// Where it shows more shapes than that: within each part that kept changing only higher up when it was made
        /// (the rays of the second and third of three cards lie above the first card's), as many as lie beneath
        /// that part's lowest change. The parts do not overlap.
        std::vector<std::pair<PixelRect, size_t>> Deeper;
        /// The parts of the last frame drawn over it, each with the lowest shape that changed there in the frames
        /// since its parts were last otherwise: what `Deeper` is made of.
        std::vector<std::pair<PixelRect, size_t>> Steady;
        size_t SteadyFor = 0;
        size_t SinceBackdrop = 0;
        /// The first shape that changed in each of the last frames drawn in part.
        std::array<size_t, Recent> Lowest{};
        size_t LowestCount = 0;
        /// False until the target is first drawn: then all of it is.
        bool Known = false;
    };

    /// Collects the scenes for the screen; with a floor, only what may sort at that layer and order or above it.
    void CollectScenes(std::optional<std::pair<int, int>> floor = std::nullopt);
    /// Collects the scenes for a question, unless a hold keeps those of this frame.
    void CollectForQuestions();
    /// What of the target would look otherwise than when it was last drawn: nothing, parts that do not overlap, or
    /// all of it. Then remembers what will be drawn.
    void Changes(Texture* target, const Painter& painter, Pixel background, const PixelRect& viewport,
                 std::vector<PixelRect>& changed);
    /// Draws a frame that changed in part over the target's backdrop, made or brought up to date first; false when a
    /// backdrop would not pay, and the frame is still to be drawn.
    bool DrawOverBackdrop(Texture* target, const Painter& painter, Pixel background, const PixelRect& all);
    /// The shapes of the frame from the cover up, from `from` to `to`; into a backdrop that lies at `backdrop` on the
    /// target, if given.
    void SubmitShapes(const Painter& painter, size_t from, size_t to, const PixelRect* within = nullptr,
                      const PixelRect* backdrop = nullptr);
    /// How many shapes the backdrop shows everywhere within `area`.
    static size_t BackdropDepth(const Drawn& last, const PixelRect& area);
    /// `readyOnly` films a camera whose picture nobody sees: its pictures are made ready, and its picture is left.
    void Film(Camera& camera, bool readyOnly);
    void Film(PerspectiveCamera& camera, bool readyOnly);
    /// Has a camera's output filled with as many pixels as it is shown with from the next frame on.
    void Refill(const std::shared_ptr<Texture>& output, bool readyOnly);
    /// Makes ready the list and painter of the next level of cameras within cameras, for a camera's output.
    void Nest(const Texture& output);
    /// The share of each side of its output with which a camera shown at `shown` of its size is filmed in a window.
    static float FilmedShare(float shown);
    void DrawCollected(const View& view, Texture* target, Color background, bool readyOnly = false);
    /// Which graphics drew the shapes that `Changes` found changed on the screen.
    void FindRepainted(const Painter& painter, bool whole);
    static bool Covers(const DrawList::Entry& entry, const View& view);
    /// Paints what lies within sight of the view, and marks it seen unless a cover hides it; a transparent graphic
    /// is only marked.
    void Paint(const DrawList::Entry& entry, const View& view, bool transparent, bool covered);
    void PaintInPerspective(const DrawList::Entry& entry, const View& view, bool transparent, bool covered);

    World& _world;
    IRenderer& _renderer;
    Fonts& _fonts;
    /// The screen's list and painter, then one of each for each level of cameras within cameras.
    std::deque<DrawList> _lists{1};
    std::deque<Painter> _painters{1};
    size_t _nesting = 0;
    int _questionHolds = 0;
    /// The frame whose scenes the screen's list holds for the questions under a hold; -1 for none.
    int64_t _questionsFrame = -1;
    /// The scenes of the last frame drawn.
    std::vector<const Scene*> _drawnScenes;
    bool _skipUnchanged = false;
    bool _anticipating = false;
    /// The frames since what lies under the screen's cover was last painted; as many as a paint waits while there
    /// is no cover.
    int _hiddenSkipped = HiddenEvery;
    /// Whether this frame paints nothing beneath the screen's cover, if there is one.
    bool _hidesBeneath = false;
    /// The layer and order of the screen's cover in the last frame drawn, and the floor that the screen's list was
    /// last collected from.
    std::optional<std::pair<int, int>> _coverPlace, _collectedAbove;
    /// The cameras' outputs that are to be filmed with another share of their pixels from the next frame on.
    std::vector<std::pair<std::shared_ptr<Texture>, float>> _refilled;
    bool _drewScreen = false;
    bool _coveredScreen = false;
    int64_t _sightFrame = -1;
    std::unordered_map<const Texture*, Drawn> _lastDrawn;
    /// What `Changes` gathers, kept so that a frame allocates nothing.
    std::vector<uint64_t> _revisions;
    std::vector<PixelRect> _changed;
    /// Of what `Changes` found, the first shape from the cover up that changed, and where the shapes that the
    /// backdrop shows changed.
    size_t _lowestChanged = 0;
    /// Each change that `Changes` found: the shape, and the pixels of its bounds.
    std::vector<std::pair<size_t, int64_t>> _changes;
    /// The same, with the pixels themselves.
    std::vector<std::pair<size_t, PixelRect>> _changedShapes;
    std::vector<PixelRect> _changedBeneath;
    /// The shapes drawn into a backdrop, moved to its place.
    std::vector<Quad> _moved;
    /// False in a frame in which a scene is gone: then all is drawn, so that the renderer keeps what it still shows.
    bool _backdropsAllowed = true;
    /// While watched: each graphic painted on the screen with its first shape, and those whose shapes changed.
    int _repaintWatchers = 0;
    /// Whether `Changes` remembered the frame, whose shapes are then to be kept once it is drawn.
    bool _keepsShapes = false;
    /// Whether `Changes` had nothing to compare with, and took the whole frame as changed.
    bool _comparedWhole = false;
    std::vector<std::pair<Ref<Graphic>, size_t>> _paintedFrom;
    std::vector<Ref<Graphic>> _repainted;
    std::vector<PixelRect> _watchedChanges;
};
