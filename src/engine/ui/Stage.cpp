// Every frame runs this: the release build optimises it for speed.
#include "engine/ui/Stage.h"

#include "engine/async/Time.h"
#include "engine/base/Faults.h"
#include "engine/scene/World.h"
#include "engine/space/PerspectiveCamera.h"
#include "engine/space/Space.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ChangedParts.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr Color LetterboxColor = Color::Hex(0x140b2e);

Rect RectOf(PixelRect pixels) {
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return {point(pixels.X, pixels.Y), point(pixels.X + pixels.Width, pixels.Y + pixels.Height)};
}

PixelRect NearestPixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lrint(value)); };
    const int left = nearest(rect.Min.X), top = nearest(rect.Min.Y);
    return {left, top, nearest(rect.Max.X) - left, nearest(rect.Max.Y) - top};
}

bool IsTransparent(const DrawList::Entry& entry) {
    return entry.State.Opacity * entry.Drawn->Alpha() <= 0 || entry.State.Clip.IsEmpty();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

} // namespace

PixelRect Stage::Letterbox(PixelRect screen) {
    const Rect all = RectOf(screen);
    const Vec2 half = CanvasSize * std::min(all.Width() / CanvasSize.X, all.Height() / CanvasSize.Y) / 2;
    return NearestPixels({all.Center() - half, all.Center() + half});
}

void Stage::Draw() {
    _sightFrame = Time::FrameCount();
    Texture::NextAheadRound();
    _fonts.Atlas().Trim(Time::UnscaledNow());
    for (const auto& [output, share] : _refilled)
        output->SetFilledShare(share);
    _refilled.clear();
    // Once a scene is gone, the pictures that only it drew are freed: this frame draws all that it shows.
    const auto& scenes = _world.Scenes();
    const bool sceneGone = std::ranges::any_of(_drawnScenes, [&](const Scene* drawn) {
        return std::ranges::none_of(scenes, [&](const auto& scene) { return scene.get() == drawn; });
    });
    _backdropsAllowed = !sceneGone;
    // In a frame that paints nothing beneath the screen's cover, what lies beneath the last frame's cover is not
    // even collected; `DrawCollected` collects it all after all if that cover has gone.
    _hidesBeneath = _skipUnchanged && _repaintWatchers == 0 && _backdropsAllowed && !_renderer.IsOpening() &&
                    !_anticipating && _hiddenSkipped + 1 < HiddenEvery;
    CollectScenes(_hidesBeneath ? _coverPlace : std::nullopt);
    _questionsFrame = -1;
    const PixelRect viewport = Letterbox(_renderer.Screen());
    const Rect area = RectOf(viewport);
    const Vec2 scale{area.Width() / CanvasSize.X, area.Height() / CanvasSize.Y};
    DrawCollected({{{scale.X, 0}, {0, -scale.Y}, {area.Min.X, area.Max.Y}}, scale.Y, viewport}, nullptr,
                  LetterboxColor);
    _drawnScenes.clear();
    for (const auto& scene : scenes)
        _drawnScenes.push_back(scene.get());
    if (sceneGone) {
        // The pixels decoded ahead for what this frame did not draw go, as the renderer lets go of its uploads.
        Texture::ForgetAheadBefore(Texture::AheadRound() + 1);
        _renderer.ReleaseUndrawn();
        // The cameras that were not drawn again may have lost their pictures with it, and gone cameras are forgotten.
        std::erase_if(_lastDrawn, [](const auto& entry) { return entry.first != nullptr; });
    }
}

void Stage::Anticipate() {
    _anticipating = true;
    Draw();
    _anticipating = false;
}

Bitmap Stage::Screenshot() {
    Invalidate();
    Draw();
    return _renderer.ReadPixels();
}

void Stage::Nest(const Texture& output) {
    if (++_nesting == _lists.size()) {
        _lists.emplace_back();
        _painters.emplace_back();
    }
    _lists[_nesting].Clear();
    // Shown smaller than its size, the output needs less detailed pictures than it could hold, unless it is filmed
    // with fewer pixels to begin with.
    const float shown = _painters[_nesting - 1].ShownShare(output) / output.FilledShare();
    _painters[_nesting].SetDetail(std::min(shown, 1.f));
}

float Stage::FilmedShare(float shown) {
    // A step that the share passes now and then, as the screen's size changes or a window zooms in, costs one
    // picture drawn whole.
    constexpr float Steps = 8;
    return std::min(std::ceil(std::min(shown, 1.f) * Steps - 0.01f) / Steps, 1.f);
}

void Stage::Refill(const std::shared_ptr<Texture>& output, bool readyOnly) {
    // In a window a camera shown smaller than its output films only as many pixels as it is shown with, rounded up,
    // into the top left part of its output, which the GPU keeps alone. From the next frame on, so that the shapes
    // that show it, painted before it is filmed, show the part that it fills.
    if (_skipUnchanged && !readyOnly && _nesting == 0) {
        const float wanted = FilmedShare(_painters[_nesting].ShownShare(*output));
        if (wanted != output->FilledShare())
            _refilled.emplace_back(output, wanted);
    }
}

void Stage::Film(Camera& camera, bool readyOnly) {
    Texture& output = *camera.Output();
    Refill(camera.Output(), readyOnly);
    Nest(output);
    for (const SceneObject* child : camera.Object().Children())
        _lists[_nesting].Add(*child);
    const float filled = output.FilledShare();
    const Affine projection = camera.Projection(filled);
    const auto side = [&](int pixels) { return static_cast<int>(std::ceil(static_cast<float>(pixels) * filled)); };
    const View view{projection * camera.Object().LocalToWorld().Inverse(),
                    projection.AxisX.X,
                    {0, 0, side(output.Width()), side(output.Height())}};
    Faults::Guard([&] { DrawCollected(view, &output, camera.Background(), readyOnly); });
    --_nesting;
}

void Stage::Film(PerspectiveCamera& camera, bool readyOnly) {
    const Space* space = camera.OwningSpace();
    if (!space)
        return;
    Texture& output = *camera.Output();
    Refill(camera.Output(), readyOnly);
    Nest(output);
    Faults::Guard([&] {
        _lists[_nesting].AddSpace(space->Object(), camera.ViewMatrix());
        // Into the part of the output that it fills: the projection's pixels shrunk as much.
        const float filled = output.FilledShare();
        const auto side = [&](int pixels) { return static_cast<int>(std::ceil(static_cast<float>(pixels) * filled)); };
        Mat4 projection = camera.Projection();
        for (float& cell : projection.M[0])
            cell *= filled;
        for (float& cell : projection.M[1])
            cell *= filled;
        const View view{.ToPixels = {},
                        .PixelsPerUnit = 1,
                        .Viewport = {0, 0, side(output.Width()), side(output.Height())},
                        .Perspective = projection,
                        .Near = camera.Near(),
                        .Far = camera.Far()};
        DrawCollected(view, &output, camera.Background(), readyOnly);
    });
    --_nesting;
}

void Stage::CollectScenes(std::optional<std::pair<int, int>> floor) {
    _lists.front().Clear();
    _lists.front().SetSight({{}, CanvasSize});
    if (floor)
        _lists.front().SetFloor(floor->first, floor->second);
    _collectedAbove = floor;
    for (const auto& scene : _world.Scenes())
        _lists.front().Add(scene->Root());
}

void Stage::DrawCollected(const View& view, Texture* target, Color background, bool readyOnly) {
    DrawList& list = _lists[_nesting];
    Painter& painter = _painters[_nesting];
    painter.Clear();
    const bool watched = _repaintWatchers > 0 && !target;
    if (watched)
        _paintedFrom.clear();
    std::span<const DrawList::Entry> entries = list.Sorted();
    // What lies under the last graphic that covers the whole view is not drawn, only made ready: a loading screen
    // hides the scene that it loads.
    const auto findCover = [&] {
        const auto cover = std::ranges::find_if(entries.rbegin(), entries.rend(),
                                                [&](const DrawList::Entry& entry) { return Covers(entry, view); });
        return cover == entries.rend() ? std::nullopt : std::optional(entries.size() - 1 - (cover - entries.rbegin()));
    };
    std::optional<size_t> cover = findCover();
    if (!target) {
        // Collected from the last cover's place up, the list holds all that the frame draws only if a cover lies
        // there still: then all that was left out sorts beneath it.
        const auto placeOf = [&](size_t at) { return std::pair(entries[at].State.Layer, entries[at].State.Order); };
        if (_collectedAbove && (!cover || placeOf(*cover) < *_collectedAbove)) {
            CollectScenes(std::nullopt);
            entries = list.Sorted();
            cover = findCover();
        }
        _coverPlace = cover ? std::optional(placeOf(*cover)) : std::nullopt;
    }
    const size_t covered = cover.value_or(0);
    // Whether anything lies beneath the cover, listed or left out.
    const bool hides = covered > 0 || (cover && _collectedAbove && list.LeftOutBeneath());
    // In a window, what the cover hides on the screen is painted only every few frames, which keeps its pictures
    // ready: nobody sees it, and it would cost as much as what shows. In full while the renderer opens, in a frame
    // only anticipated and in one in which a scene is gone, which lets go of the pictures that it did not draw.
    // The first frame under a cover paints it all.
    size_t first = 0;
    if (!target && hides && _hidesBeneath) {
        ++_hiddenSkipped;
        first = covered;
    } else if (!target) {
        _hiddenSkipped = hides ? 0 : HiddenEvery;
    }
    if (!target)
        _coveredScreen = hides;
    for (size_t at = first; at < entries.size(); ++at) {
        if (at == covered)
            painter.Cover();
        Faults::Guard([&] { Paint(entries[at], view, IsTransparent(entries[at]), at < covered); });
    }
    // A camera is filmed only while its picture is shown here: one whose picture was scrolled or hidden away keeps
    // its last picture, and costs nothing.
    const auto shown = [&](auto* camera) { return camera && painter.Shows(*camera->Output()); };
    const auto showsSpace = [&](const Space* space) {
        return std::ranges::any_of(space->Cameras(), [&](const auto& camera) { return shown(camera.Get()); });
    };
    // The innermost camera draws first, so its pictures are asked for first, and those of the targets around it are
    // prepared while it draws.
    if (std::ranges::none_of(list.Cameras(), shown) && std::ranges::none_of(list.Spaces(), showsSpace))
        for (size_t level = _nesting + 1; level-- > 0;)
            _painters[level].Anticipate(_renderer);
    // One whose picture only lies under the cover is filmed only to make its pictures ready: nobody sees it.
    for (Camera* camera : list.Cameras())
        if (shown(camera))
            Film(*camera, readyOnly || painter.ShowsOnlyHidden(*camera->Output()));
    for (const Space* space : list.Spaces())
        for (size_t at = 0; at < space->Cameras().size(); ++at)
            if (PerspectiveCamera* camera = space->Cameras()[at].Get(); shown(camera))
                Film(*camera, readyOnly || painter.ShowsOnlyHidden(*camera->Output()));
    // Before the renderer is open, and in a frame only anticipated, the pictures of every camera are asked for, and
    // nothing is drawn; the next frame is drawn whole.
    if (_renderer.IsOpening() || _anticipating) {
        if (!target)
            _drewScreen = false;
        painter.Clear();
        return;
    }
    if (readyOnly) {
        painter.Cover();
        painter.Submit(_renderer);
        painter.Clear();
        return;
    }
    const Pixel clear = Premultiplied(background);
    const PixelRect all = target ? PixelRect{0, 0, target->Width(), target->Height()} : _renderer.Screen();
    std::vector<PixelRect>& changed = _changed;
    if (_skipUnchanged) {
        Changes(target, painter, clear, view.Viewport, changed);
    } else {
        // Compared only for a watcher, which then pays for it.
        if (watched)
            Changes(target, painter, clear, view.Viewport, _watchedChanges);
        changed.assign(1, all);
    }
    if (watched)
        FindRepainted(painter, _comparedWhole);
    const bool skipped = changed.empty();
    if (!skipped) {
        // A target, which keeps its pixels, is drawn again only where it changed; a screen that keeps its last frame
        // too, when that is not most of it: else a copy of the whole screen would cost more than the parts spare.
        int64_t changedArea = 0;
        for (const PixelRect& part : changed)
            changedArea += int64_t{part.Width} * part.Height;
        const bool part = target ? changed.size() != 1 || changed.front() != all
                                 : _renderer.KeepsScreen() && changedArea * 2 < int64_t{all.Width} * all.Height;
        // Over a backdrop only where the rest of the frame stays: a part that the renderer draws as all of the screen
        // gets all of the frame.
        const bool overBackdrop = part && _skipUnchanged && (target || _renderer.KeepsLastFrame());
        if (_skipUnchanged && !overBackdrop) {
            // What the backdrop showed may be anywhere now, and what changed beneath it in this frame is not in it.
            Drawn& last = _lastDrawn[target];
            last.Backdrop.reset();
            last.LowestCount = 0;
        }
        if (!overBackdrop || !DrawOverBackdrop(target, painter, clear, all)) {
            if (part)
                _renderer.BeginPart(target, clear, changed);
            else
                _renderer.Begin(target, clear);
            painter.Submit(_renderer);
        }
        if (target) {
            // Its pixels changed within the parts, and so within what holds them all.
            PixelRect drawn;
            for (const PixelRect& area : changed)
                drawn = drawn.Union(area);
            target->Touch(drawn);
            if (_skipUnchanged)
                _lastDrawn[target].Revision = target->Revision();
        }
    }
    if (!target)
        _drewScreen = !skipped;
    // Emptied, so that a camera filmed on its own later asks for none of these pictures, which may be gone by then;
    // what was compared is kept for the next frame's comparison, handed over rather than copied.
    if (std::exchange(_keepsShapes, false))
        painter.ClearInto(_lastDrawn[target].Quads);
    else
        painter.Clear();
}

void Stage::Changes(Texture* target, const Painter& painter, Pixel background, const PixelRect& viewport,
                    std::vector<PixelRect>& changed) {
    // Only what this comparison remembers is kept, whatever an earlier one that was cut short by a fault left.
    _keepsShapes = false;
    Drawn& last = _lastDrawn[target];
    // What the cover hides does not show, so only what lies from the cover up is compared.
    const std::span<const Painter::Batch> batches = painter.Batches().subspan(painter.HiddenBatches());
    const size_t first = batches.empty() ? painter.Quads().size() : batches.front().First;
    const std::span<const Quad> quads = painter.Quads().subspan(first);
    // A picture that was written to, or a camera's output that was drawn again, shows something else.
    std::vector<uint64_t>& revisions = _revisions;
    revisions.clear();
    for (const Painter::Batch& batch : batches)
        revisions.push_back(batch.Shared.Source ? batch.Shared.Source->Revision() : 0);
    const PixelRect all = target ? PixelRect{0, 0, target->Width(), target->Height()} : _renderer.Screen();
    const bool sameGround = last.Known && (!target || last.Revision == target->Revision()) &&
                            last.Background == background && last.Viewport == viewport;
    _comparedWhole = !sameGround;
    if (sameGround) {
        // Shapes are paired in order: those before the first that differs with their own, those after it with the
        // ones as far from the end, so that a shape that comes or goes (a caret that blinks, a toast) changes only
        // where it is. What changed is where a pair differs, and where a shape with no pair is. A shape differs by its
        // corners, or by its picture or clip, whichever batch it falls in: a text whose glyphs now lie on another page
        // of the atlas splits into other batches, but changes only where those glyphs are. A shape whose picture
        // changed only in a part changed only where it shows that part.
        ChangedParts parts{changed};
        ChangedParts beneath{_changedBeneath};
        _changes.clear();
        _changedShapes.clear();
        const auto add = [&](size_t at, const PixelRect& area) {
            parts.Add(area);
            _changes.emplace_back(at, int64_t{area.Width} * area.Height);
            _changedShapes.emplace_back(at, area);
            if (at < last.BackdropQuads)
                beneath.Add(area);
            else
                for (const auto& [part, depth] : last.Deeper)
                    if (at < depth && !part.Intersection(area).IsEmpty())
                        beneath.Add(area.Intersection(part));
        };
        // The batch of each shape, before and now: the last that begins at or before it. Within a run alike the
        // batches are known; a shape is looked up on its own only where the frames differ.
        const auto batchOf = [](std::span<const Painter::Batch> list, size_t shape) {
            const auto after = std::ranges::upper_bound(list, shape, {}, &Painter::Batch::First);
            return static_cast<size_t>(after - list.begin()) - 1;
        };
        const auto batchWas = [&](size_t before) { return batchOf(last.Batches, before); };
        const auto batchNow = [&](size_t after) { return batchOf(batches, first + after); };
        const size_t was = last.Quads.size(), now = quads.size();
        const auto same = [&](size_t before, size_t after, size_t lastBatch, size_t batch) {
            return last.Batches[lastBatch].Shared == batches[batch].Shared &&
                   std::memcmp(&last.Quads[before], &quads[after], sizeof(Quad)) == 0;
        };
        // Where a shape shows: within its bounds, and within its clip (the rays that turn behind a card's mask change
        // only what the mask lets through).
        const auto shownBefore = [&](size_t before, size_t lastBatch) {
            return ChangedParts::Around(last.Quads[before]).Intersection(last.Batches[lastBatch].Shared.Clip);
        };
        const auto shownNow = [&](size_t after, size_t batch) {
            return ChangedParts::Around(quads[after]).Intersection(batches[batch].Shared.Clip);
        };
        // Most of a frame is as it was, at its start and at its end, and is compared a run at a time there.
        const size_t head = ChangedParts::SameAtStart(last.Batches, batches, last.Quads, quads);
        // Where the picture of a batch changed since it was drawn, asked once for each batch.
        std::optional<size_t> repaintedFor;
        PixelRect repainted;
        const auto pair = [&](size_t before, size_t after, size_t lastBatch, size_t batch) {
            if (!same(before, after, lastBatch, batch)) {
                add(after, shownBefore(before, lastBatch));
                add(after, shownNow(after, batch));
                return;
            }
            if (last.Revisions[lastBatch] == revisions[batch])
                return;
            // The same picture, so one with a source: none has no revision.
            if (repaintedFor != lastBatch) {
                repaintedFor = lastBatch;
                repainted = batches[batch].Shared.Source->ChangedSince(last.Revisions[lastBatch]);
            }
            if (!repainted.IsEmpty())
                add(after, ChangedParts::Shown(quads[after], repainted, batches[batch].Shared.Source->Bounds())
                               .Intersection(batches[batch].Shared.Clip));
        };
        // Of shapes alike, only those of a picture that was written to since can have changed. Within a run alike
        // the batches pair up one to one, `batchShift` apart, and the shapes `shapeShift` apart.
        const auto pairAlike = [&](size_t from, size_t to, ptrdiff_t batchShift, ptrdiff_t shapeShift) {
            for (size_t index = 0; index < batches.size(); ++index) {
                const size_t start = batches[index].First - first;
                const size_t begin = std::max(start, from), end = std::min(start + batches[index].Count, to);
                const auto lastIndex = static_cast<size_t>(static_cast<ptrdiff_t>(index) + batchShift);
                if (begin >= end || last.Revisions[lastIndex] == revisions[index])
                    continue;
                for (size_t at = begin; at < end; ++at)
                    pair(static_cast<size_t>(static_cast<ptrdiff_t>(at) + shapeShift), at, lastIndex, index);
            }
        };
        pairAlike(0, head, 0, 0);
        // The shapes that came or went, just after the head.
        for (size_t at = head; at < head + (was > now ? was - now : 0); ++at)
            add(head, shownBefore(at, batchWas(at)));
        for (size_t at = head; at < head + (now > was ? now - was : 0); ++at)
            add(at, shownNow(at, batchNow(at)));
        // Then the rest pair up, the last with the last: alike at the end, a run at a time, and one by one between.
        const size_t restNow = head + (now > was ? now - was : 0), restWas = head + (was > now ? was - now : 0);
        const size_t lastCount = last.Batches.size(), nowCount = batches.size();
        const size_t tail = ChangedParts::SameAtEnd(last.Batches, batches, last.Quads, quads.subspan(restNow));
        for (size_t after = restNow, before = restWas; after < now - tail; ++after, ++before)
            pair(before, after, batchWas(before), batchNow(after));
        pairAlike(now - tail, now, static_cast<ptrdiff_t>(lastCount) - static_cast<ptrdiff_t>(nowCount),
                  static_cast<ptrdiff_t>(was) - static_cast<ptrdiff_t>(now));
        // The backdrop's shapes are no longer those it showed.
        size_t deepest = last.BackdropQuads;
        for (const auto& [part, depth] : last.Deeper)
            deepest = std::max(deepest, depth);
        if (was != now && head < deepest) {
            last.Backdrop.reset();
            last.LowestCount = 0;
        }
        parts.KeepWithin(all);
        beneath.KeepWithin(all);
        if (changed.empty())
            return;
        // The backdrop may lie over what changes little: the lowest shape that matters is the lowest above which
        // three quarters of the frame's change lie at least (a character that breathes under a popup's turning rays is
        // drawn into the backdrop where it changed, and the rays over the backdrop; of three cards whose rays turn,
        // the backdrop shows what lies beneath the first card's rays).
        int64_t changedArea = 0;
        for (const PixelRect& part : changed)
            changedArea += int64_t{part.Width} * part.Height;
        std::ranges::sort(_changes);
        _lowestChanged = quads.size();
        int64_t beneathArea = 0;
        for (const auto& [at, area] : _changes) {
            _lowestChanged = at;
            if ((beneathArea += area) * 4 > changedArea)
                break;
        }
    } else {
        changed.assign(1, all);
        _lowestChanged = 0;
        _changedBeneath.assign(1, all);
        _changedShapes.clear();
    }
    // The shapes themselves are handed over once the frame is drawn (`Painter::ClearInto`).
    _keepsShapes = true;
    last.Batches.assign(batches.begin(), batches.end());
    for (Painter::Batch& batch : last.Batches)
        batch.First -= first;
    last.Revisions.swap(revisions);
    last.Background = background;
    last.Viewport = viewport;
    last.Known = true;
}

namespace {

/// A backdrop pays when it stands for this many shapes at least.
constexpr size_t FewestBackdropQuads = 4;
/// Of the recent frames, this many may change beneath the backdrop: it is drawn again there.
constexpr size_t ChangesBeneathBorne = 2;
/// The side of the squares whose edges a backdrop's lie on.
constexpr int BackdropGrid = 32;

/// The squares of the grid that `area`, a part of the target, reaches into, within `all` of it.
PixelRect OnBackdropGrid(const PixelRect& area, const PixelRect& all) {
    const auto down = [](int at) { return std::max(at, 0) / BackdropGrid * BackdropGrid; };
    const int left = down(area.X), top = down(area.Y);
    const int right = down(area.X + area.Width + BackdropGrid - 1),
              bottom = down(area.Y + area.Height + BackdropGrid - 1);
    return PixelRect{left, top, right - left, bottom - top}.Intersection(all);
}

/// Where a part of the target lies on a backdrop placed at `place`.
PixelRect OnBackdrop(const PixelRect& place, const PixelRect& area) {
    return {area.X - place.X, area.Y - place.Y, area.Width, area.Height};
}

std::vector<PixelRect> OnBackdrop(const PixelRect& place, std::span<const PixelRect> areas) {
    std::vector<PixelRect> moved;
    moved.reserve(areas.size());
    for (const PixelRect& area : areas)
        moved.push_back(OnBackdrop(place, area));
    return moved;
}

} // namespace

bool Stage::DrawOverBackdrop(Texture* target, const Painter& painter, Pixel background, const PixelRect& all) {
    Drawn& last = _lastDrawn[target];
    std::shift_left(last.Lowest.begin(), last.Lowest.end(), 1);
    last.Lowest.back() = _lowestChanged;
    last.LowestCount = std::min(last.LowestCount + 1, Recent);
    // Beneath which shape the recent frames changed, but for a few.
    std::array<size_t, Recent> lowest = last.Lowest;
    std::ranges::nth_element(lowest, lowest.begin() + ChangesBeneathBorne);
    const size_t wanted = lowest[ChangesBeneathBorne];
    if (!_backdropsAllowed || last.LowestCount < Recent || wanted < FewestBackdropQuads) {
        last.Backdrop.reset();
        return false;
    }
    // As `Painter::Submit` does.
    painter.Anticipate(_renderer);
    for (const Painter::Batch& batch : painter.Batches().first(painter.HiddenBatches()))
        _renderer.Ready(batch.Shared);
    // Each part of this frame, with the lowest shape that changed within it since the parts were last otherwise.
    std::vector<std::pair<PixelRect, size_t>> steady;
    const bool sameParts = std::ranges::equal(_changed, last.Steady, {}, {}, &std::pair<PixelRect, size_t>::first);
    for (size_t at = 0; at < _changed.size(); ++at) {
        size_t lowest = sameParts ? last.Steady[at].second : painter.Quads().size();
        for (const auto& [shape, area] : _changedShapes)
            if (!area.Intersection(_changed[at]).IsEmpty())
                lowest = std::min(lowest, shape);
        steady.emplace_back(_changed[at], lowest);
    }
    last.Steady = std::move(steady);
    last.SteadyFor = sameParts ? last.SteadyFor + 1 : 0;
    // The backdrop lies only where the frames change, a character that breathes or drops that fall, and not under
    // the rest of the screen, which stays as it was drawn: on a grid, so that what moves a pixel or two this way or
    // that stays within it. A frame that changes beyond it has it made anew over both.
    PixelRect reach;
    for (const PixelRect& part : _changed)
        reach = reach.Union(part);
    const bool holds = last.Backdrop && last.BackdropPlace.Intersection(reach) == reach;
    if (!holds || (wanted != last.BackdropQuads && last.SinceBackdrop >= Recent)) {
        const PixelRect place = OnBackdropGrid(holds || !last.Backdrop ? reach : reach.Union(last.BackdropPlace), all);
        if (!last.Backdrop || place != last.BackdropPlace) {
            last.Backdrop = Texture::Blank(place.Width, place.Height);
            last.BackdropPlace = place;
        }
        last.BackdropQuads = wanted;
        last.SinceBackdrop = 0;
        _renderer.Begin(last.Backdrop.get(), background);
        SubmitShapes(painter, 0, wanted, nullptr, &place);
        // Within a part that has changed only higher up for a while, the backdrop shows all beneath that.
        last.Deeper.clear();
        if (last.LowestCount == Recent)
            for (const auto& [part, lowest] : last.Steady)
                if (lowest >= wanted + FewestBackdropQuads && lowest < painter.Quads().size())
                    last.Deeper.emplace_back(part, lowest);
        for (const auto& [part, depth] : last.Deeper) {
            const PixelRect within = OnBackdrop(last.BackdropPlace, part);
            _renderer.BeginPart(last.Backdrop.get(), background, std::span(&within, 1));
            SubmitShapes(painter, 0, depth, nullptr, &last.BackdropPlace);
        }
    } else if (std::ranges::any_of(_changed, [&](const PixelRect& area) {
                   return std::ranges::any_of(last.Deeper, [&](const auto& deeper) {
                       const PixelRect both = deeper.first.Intersection(area);
                       return !both.IsEmpty() && both != area;
                   });
               })) {
        // A part reaches over the edge of a deeper part: there the backdrop goes back to showing as many shapes as
        // elsewhere, and what changed beneath that is drawn into it too.
        std::vector<PixelRect> deeper;
        for (const auto& [part, depth] : last.Deeper)
            deeper.push_back(part);
        last.Deeper.clear();
        _renderer.BeginPart(last.Backdrop.get(), background, OnBackdrop(last.BackdropPlace, deeper));
        SubmitShapes(painter, 0, last.BackdropQuads, nullptr, &last.BackdropPlace);
        if (!_changedBeneath.empty()) {
            _renderer.BeginPart(last.Backdrop.get(), background, OnBackdrop(last.BackdropPlace, _changedBeneath));
            SubmitShapes(painter, 0, last.BackdropQuads, nullptr, &last.BackdropPlace);
        }
    } else if (!_changedBeneath.empty()) {
        _renderer.BeginPart(last.Backdrop.get(), background, OnBackdrop(last.BackdropPlace, _changedBeneath));
        SubmitShapes(painter, 0, last.BackdropQuads, nullptr, &last.BackdropPlace);
        for (const auto& [part, depth] : last.Deeper) {
            std::vector<PixelRect> within;
            for (const PixelRect& area : _changedBeneath)
                if (const PixelRect both = area.Intersection(part); !both.IsEmpty())
                    within.push_back(both);
            if (within.empty())
                continue;
            _renderer.BeginPart(last.Backdrop.get(), background, OnBackdrop(last.BackdropPlace, within));
            SubmitShapes(painter, 0, depth, nullptr, &last.BackdropPlace);
        }
    }
    // Parts that have kept changing only higher up for a while since the backdrop was made get deeper now.
    if (last.Deeper.empty() && last.SteadyFor >= Recent) {
        for (const auto& [part, lowest] : last.Steady)
            if (lowest >= last.BackdropQuads + FewestBackdropQuads && lowest < painter.Quads().size() &&
                BackdropDepth(last, part) == last.BackdropQuads)
                last.Deeper.emplace_back(part, lowest);
        for (const auto& [part, depth] : last.Deeper) {
            const PixelRect within = OnBackdrop(last.BackdropPlace, part);
            _renderer.BeginPart(last.Backdrop.get(), background, std::span(&within, 1));
            SubmitShapes(painter, 0, depth, nullptr, &last.BackdropPlace);
        }
    }
    ++last.SinceBackdrop;
    _renderer.BeginPartOver(target, *last.Backdrop, last.BackdropPlace, background, _changed);
    if (last.Deeper.empty()) {
        SubmitShapes(painter, last.BackdropQuads, painter.Quads().size());
        return true;
    }
    // Each part gets what lies over the backdrop there.
    for (const PixelRect& part : _changed)
        SubmitShapes(painter, BackdropDepth(last, part), painter.Quads().size(), &part);
    return true;
}

size_t Stage::BackdropDepth(const Drawn& last, const PixelRect& area) {
    // A part of the frame lies within one deeper part of the backdrop, or beside them all: the parts of a frame that
    // reach into a deeper part are the same as those that made it, or redrawn there into the backdrop.
    for (const auto& [part, depth] : last.Deeper)
        if (part.Intersection(area) == area)
            return depth;
    return last.BackdropQuads;
}

void Stage::FindRepainted(const Painter& painter, bool whole) {
    _repainted.clear();
    const std::span<const Painter::Batch> batches = painter.Batches().subspan(painter.HiddenBatches());
    const size_t first = batches.empty() ? painter.Quads().size() : batches.front().First;
    const auto add = [&](const Ref<Graphic>& graphic) {
        if (std::ranges::find(_repainted, graphic) == _repainted.end())
            _repainted.push_back(graphic);
    };
    if (whole) {
        // All of the frame is new: every graphic that drew something from the cover up.
        for (size_t at = 0; at < _paintedFrom.size(); ++at) {
            const size_t end = at + 1 < _paintedFrom.size() ? _paintedFrom[at + 1].second : painter.Quads().size();
            if (end > std::max(_paintedFrom[at].second, first))
                add(_paintedFrom[at].first);
        }
        return;
    }
    // A shape belongs to the last graphic that began drawing at or before it.
    for (const auto& [at, area] : _changes) {
        const size_t shape = first + at;
        if (shape >= painter.Quads().size())
            continue;
        const auto after = std::ranges::upper_bound(_paintedFrom, shape, {}, &std::pair<Ref<Graphic>, size_t>::second);
        if (after != _paintedFrom.begin())
            add(std::prev(after)->first);
    }
}

void Stage::SubmitShapes(const Painter& painter, size_t from, size_t to, const PixelRect* within,
                         const PixelRect* backdrop) {
    const std::span<const Painter::Batch> batches = painter.Batches().subspan(painter.HiddenBatches());
    if (batches.empty())
        return;
    const size_t first = batches.front().First;
    for (const Painter::Batch& batch : batches) {
        const size_t begin = std::max(batch.First, first + from), end = std::min(batch.First + batch.Count, first + to);
        if (begin >= end)
            continue;
        Material material = batch.Shared;
        if (within && (material.Clip = material.Clip.Intersection(*within)).IsEmpty())
            continue;
        const std::span<const Quad> quads = painter.Quads().subspan(begin, end - begin);
        if (!backdrop || (backdrop->X == 0 && backdrop->Y == 0)) {
            _renderer.Draw(material, quads);
            continue;
        }
        // Moved by whole pixels, a shape covers the same pixels of the backdrop as it would of the target.
        if ((material.Clip = material.Clip.Intersection(*backdrop)).IsEmpty())
            continue;
        material.Clip = OnBackdrop(*backdrop, material.Clip);
        _moved.assign(quads.begin(), quads.end());
        const auto dx = static_cast<float>(backdrop->X), dy = static_cast<float>(backdrop->Y);
        for (Quad& quad : _moved)
            for (Vertex& corner : quad) {
                corner.X -= dx;
                corner.Y -= dy;
            }
        _renderer.Draw(material, _moved);
    }
}

bool Stage::Covers(const DrawList::Entry& entry, const View& view) {
    if (view.Perspective)
        return false;
    const Graphic& graphic = *entry.Drawn;
    if (!graphic.IsOpaque() || entry.State.Opacity < 1)
        return false;
    const Affine toPixels = view.ToPixels * graphic.Object().LocalToWorld();
    const bool isTurned = toPixels.AxisX.Y != 0 || toPixels.AxisY.X != 0;
    const Rect viewport = RectOf(view.Viewport);
    return !isTurned && Encloses(toPixels.Bounds(graphic.Object().LocalRect()), viewport) &&
           (entry.State.Clip == DrawState::Unclipped || Encloses(view.ToPixels.Bounds(entry.State.Clip), viewport));
}

void Stage::Paint(const DrawList::Entry& entry, const View& view, bool transparent, bool covered) {
    if (view.Perspective)
        return PaintInPerspective(entry, view, transparent, covered);
    if (transparent && (covered || entry.State.Clip.IsEmpty()))
        return;
    PixelRect clip = view.Viewport;
    if (entry.State.Clip != DrawState::Unclipped)
        clip = NearestPixels(view.ToPixels.Bounds(entry.State.Clip).Intersection(RectOf(clip)));
    const Affine toPixels = view.ToPixels * entry.Drawn->Object().LocalToWorld();
    // What shows nothing is not asked for its bounds, which may cost a text's shaping: its rectangle tells.
    const Rect bounds = transparent ? entry.Drawn->Object().LocalRect() : entry.Drawn->PaintBounds();
    if (!toPixels.Bounds(bounds).Overlaps(RectOf(clip)))
        return;
    if (!covered)
        entry.Drawn->MarkSeen(_sightFrame);
    if (transparent)
        return;
    Painter& painter = _painters[_nesting];
    if (_repaintWatchers > 0 && _nesting == 0)
        _paintedFrom.emplace_back(entry.Drawn, painter.Quads().size());
    painter.Place(toPixels, view.PixelsPerUnit, entry.State.Opacity, clip, entry.State.Grey);
    entry.Drawn->Paint(painter);
}

void Stage::PaintInPerspective(const DrawList::Entry& entry, const View& view, bool transparent, bool covered) {
    if (entry.Distance > view.Far || (transparent && (covered || entry.State.Clip.IsEmpty())))
        return;
    const Projective toPixels = (*view.Perspective * _lists[_nesting].Placement(entry)).PlaneMap();
    // What lies wholly ahead of the camera and beside its picture is not drawn; what reaches behind it is left to
    // the painter, which drops the shapes that do.
    const Rect bounds = entry.Drawn->PaintBounds();
    const Vec2 corners[] = {bounds.Min, {bounds.Min.X, bounds.Max.Y}, bounds.Max, {bounds.Max.X, bounds.Min.Y}};
    if (std::ranges::all_of(corners, [&](Vec2 corner) { return toPixels.W(corner) >= view.Near; })) {
        Rect shown{toPixels * corners[0], toPixels * corners[0]};
        for (const Vec2 corner : corners)
            shown = shown.Including(toPixels * corner);
        if (!shown.Overlaps(RectOf(view.Viewport)))
            return;
    }
    if (!covered)
        entry.Drawn->MarkSeen(_sightFrame);
    if (transparent)
        return;
    Painter& painter = _painters[_nesting];
    painter.Place(toPixels, view.Near, entry.State.Opacity, view.Viewport, entry.State.Grey);
    entry.Drawn->Paint(painter);
}

void Stage::HoldQuestions(bool hold) {
    _questionHolds += hold ? 1 : -1;
    if (_questionHolds == 0)
        _questionsFrame = -1;
}

void Stage::CollectForQuestions() {
    if (_questionHolds > 0 && _questionsFrame == Time::FrameCount())
        return;
    CollectScenes();
    _questionsFrame = _questionHolds > 0 ? Time::FrameCount() : -1;
}

std::vector<Graphic*> Stage::Raycast(Vec2 point) {
    CollectForQuestions();
    std::vector<Graphic*> hits;
    for (const DrawList::Entry& entry : _lists.front().Sorted()) {
        const bool reachable = entry.State.BlocksRaycasts && entry.State.Clip.Contains(point);
        if (reachable && entry.Drawn->IsRaycastTarget() && entry.Drawn->Object().ContainsPoint(point))
            hits.push_back(entry.Drawn);
    }
    std::ranges::reverse(hits);
    return hits;
}

std::vector<Graphic*> Stage::VisibleGraphics() {
    CollectForQuestions();
    std::vector<Graphic*> visible;
    for (const DrawList::Entry& entry : _lists.front().Sorted()) {
        const Rect bounds = entry.Drawn->Object().LocalToWorld().Bounds(entry.Drawn->PaintBounds());
        if (!IsTransparent(entry) && bounds.Overlaps(entry.State.Clip.Intersection({{}, CanvasSize})))
            visible.push_back(entry.Drawn);
    }
    return visible;
}
