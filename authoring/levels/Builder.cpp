/*
 * Turns a level plan into a list of pieces, bottom first, and that list into the parallel arrays
 * of a layout. Objects are placed before the pile, whose size makes up the planned number of
 * cards, and merge slots come last. Places are tried in the left half and added together with
 * their mirror images, so the board stays symmetrical. The objects placed so far are kept between
 * steps to keep later ones clear of them, so a builder serves for one call of Build.
 */
#include "authoring/levels/Builder.h"

#include "engine/base/Format.h"
#include "engine/system/Random.h"

#include <algorithm>

namespace levels {

namespace {

// A card takes two cells each way, so one that starts at LastCell ends exactly on this edge.
constexpr int BoardCells = LastCell + 2;
constexpr int DeckSize = 6;
constexpr int HiddenObjectKinds = 4;

struct Piece {
    CellRect Cells;
    BoardEntityType Type = BoardEntityType::Card;
    MatchSpecialType Special = MatchSpecialType::None;
    int SpecialId = 0;
    int OffsetX = 0;
};

CellRect Mirrored(CellRect cells) {
    cells.X = BoardCells - cells.X - cells.SizeX;
    return cells;
}

int CountOverlaps(const Layer& layer, const CellRect& cells) {
    return static_cast<int>(std::ranges::count_if(layer, [&](const CellRect& card) { return card.Overlaps(cells); }));
}

/// The cells of `cells` that the layer leaves bare.
int CountBare(const Layer& layer, const CellRect& cells) {
    // Subtracting shared areas is right only while the layer's own cards do not overlap; a cell
    // under two of them would be taken off twice.
    int bare = cells.SizeX * cells.SizeY;
    for (const CellRect& card : layer) {
        if (card.Overlaps(cells))
            bare -= card.SharedWith(cells).SizeX * card.SharedWith(cells).SizeY;
    }
    return bare;
}

/// Adds the rectangle and its mirror image, or the one alone if it is its own.
bool TryAddMirrored(Layer& layer, const CellRect& cells) {
    // Only the given place is tested against the layer, so the layer must already be symmetrical
    // for the twin's place to be free too. A place that partly overlaps its own twin is refused.
    const CellRect twin = Mirrored(cells);
    if (CountOverlaps(layer, cells) > 0 || (twin != cells && twin.Overlaps(cells)))
        return false;
    layer.push_back(cells);
    if (twin != cells)
        layer.push_back(twin);
    return true;
}

/// Every place up to the middle, from the top and from the outside.
Layer LeftPlaces(int sizeX = 2, int sizeY = 2) {
    Layer places;
    for (int y = 0; y + sizeY <= BoardCells; ++y) {
        for (int x = 0; 2 * x + sizeX <= BoardCells; ++x)
            places.push_back({x, y, sizeX, sizeY});
    }
    return places;
}

int DistanceFromMiddle(const CellRect& card) {
    const int dx = card.X - LastCell / 2, dy = card.Y - LastCell / 2;
    return dx * dx + dy * dy;
}

/// The next layer of a pyramid: each card rests wholly on the layer below, across as many of its cards as it can.
Layer LayerOn(const Layer& below) {
    Layer places = LeftPlaces();
    // A card that rests wholly on a single card lies exactly on top of it. Asking for two makes
    // the cards straddle those below.
    std::erase_if(places, [&](const CellRect& at) { return CountBare(below, at) > 0 || CountOverlaps(below, at) < 2; });
    // With equal support the larger X, nearer the middle, goes first. The order matters because an
    // accepted place blocks those that overlap it.
    std::ranges::stable_sort(places, {},
                             [&](const CellRect& at) { return std::pair(-CountOverlaps(below, at), -at.X); });
    Layer layer;
    for (const CellRect& place : places)
        TryAddMirrored(layer, place);
    return layer;
}

int CountCards(const std::vector<Layer>& layers) {
    int count = 0;
    for (const Layer& layer : layers)
        count += static_cast<int>(layer.size());
    return count;
}

/// A pyramid on the shape, over as many copies of its two lowest layers as it takes, with its tip cut to size.
std::vector<Layer> PileUp(const Layer& shape, int cards, bool stacked) {
    std::vector<Layer> layers{shape};
    for (Layer next = LayerOn(shape); next.size() > 2; next = LayerOn(next))
        layers.push_back(next);
    // At least one layer of more than two cards must fit on the shape, or at(1) throws. The storey
    // is a copy, because the layers change while it is inserted.
    const std::vector storey{layers[0], layers.at(1)};
    if (stacked)
        layers.insert(layers.begin() + 1, storey[1]);
    // Whole storeys go underneath, which keeps the tip on top and may overshoot the number; the
    // loop below trims that.
    while (CountCards(layers) < cards)
        layers.insert(layers.begin(), storey.begin(), storey.end());

    // Stops at a multiple of three that is at most one above the number asked for. With 60 wanted
    // and 65 piled up, removing pairs gives 63, 61, 59 and at last 57.
    while (CountCards(layers) > cards + 1 || CountCards(layers) % 3 != 0) {
        Layer& top = layers.back();
        const CellRect outermost = std::ranges::max(top, {}, DistanceFromMiddle);
        std::erase(top, outermost);
        std::erase(top, Mirrored(outermost));
        if (top.empty())
            layers.pop_back();
    }
    return layers;
}

class BoardBuilder {
public:
    BoardBuilder(const LevelPlan& plan, Random& random) : _plan(plan), _random(random) {}

    PairtileLayoutData Build() {
        const int curtains = _plan.CountOf(Feature::Curtains), blinds = _plan.CountOf(Feature::Blinds);
        std::vector<Piece> top = PlaceObjects(curtains, MatchSpecialType::Curtain, 1, curtains == 1 ? 6 : 4, 4);
        if (blinds > 0)
            top = PlaceObjects(blinds, MatchSpecialType::Blinds, 1, blinds == 1 ? 6 : 4, 6);
        PinDown(top);
        const bool wantsDecks = _plan.CountOf(Feature::Decks) > 0;
        const bool hasDecks = wantsDecks && TryAddDecks(top);

        const int objectId = 1 + _random.Next(HiddenObjectKinds);
        // Placed after curtains and blinds to stay clear of them, yet first in the list, which
        // puts these objects at the bottom.
        _pieces = PlaceObjects(_plan.CountOf(Feature::Hidden), MatchSpecialType::Oscar, objectId, 4, 4);
        // Pins come in threes and sixes and decks add twelve, so the pile can be a multiple of
        // three by itself and the total still is one.
        const auto onTop = static_cast<int>(std::ranges::count(top, BoardEntityType::Card, &Piece::Type));
        const bool stacked = _plan.CountOf(Feature::Stacked) > 0 || (wantsDecks && !hasDecks);
        for (Layer layer : PileUp(_plan.Shape, _plan.Cards - onTop, stacked)) {
            std::ranges::sort(layer, {}, [](const CellRect& card) { return std::pair(card.Y, card.X); });
            for (const CellRect& card : layer)
                _pieces.push_back({card});
        }
        _pieces.insert(_pieces.end(), top.begin(), top.end());
        AddMergeSlots(3 * _plan.CountOf(Feature::Chain));
        return ToLayout();
    }

private:
    /// Where the shape hides them best, clear of other objects. A board may have room for fewer than `count`.
    std::vector<Piece> PlaceObjects(int count, MatchSpecialType type, int id, int sizeX, int sizeY) {
        Layer places = LeftPlaces(sizeX, sizeY);
        // The lowest pin hangs one row below its object: on a curtain 4 cells high it covers rows
        // 3 and 4, counted from 0. An object on the bottom edge would push it off the board.
        std::erase_if(places, [](const CellRect& at) { return at.Y + at.SizeY == BoardCells; });
        // Shuffling before a stable sort picks at random among equally good places. If several are
        // wanted, a middle place yields to pairs that are hidden as well.
        _random.Shuffle(places);
        std::ranges::stable_sort(places, {}, [&](const CellRect& at) {
            return std::pair(CountBare(_plan.Shape, at), count > 1 && at == Mirrored(at));
        });

        const auto first = std::ssize(_objects);
        for (const CellRect& place : places) {
            const auto placed = std::ssize(_objects) - first;
            const int copies = place == Mirrored(place) ? 1 : 2;
            // A pair counts as two, so a count of 1 can only take a middle place. The first may
            // lie half bare, 8 of 16 cells for a 4 by 4 object, but later ones by at most 2 cells.
            if (placed + copies <= count && CountBare(_plan.Shape, place) <= (placed > 0 ? 2 : sizeX * sizeY / 2))
                TryAddMirrored(_objects, place);
        }
        std::vector<Piece> objects;
        for (auto index = first; index < std::ssize(_objects); ++index)
            objects.push_back({_objects[index], BoardEntityType::HiddenObject, type, id});
        if (count > 0 && objects.empty())
            Fail("there is no room for {}", ToString(type));
        return objects;
    }

    /// Curtains and blinds lie on the pile in plain sight, held by three cards or by a column of six.
    static void PinDown(std::vector<Piece>& drapes) {
        using Pins = std::vector<CardOffset>;
        const Pins curtainPins{{-1, 3}, {1, 3}, {0, 2}};
        const Pins blindsPins{{0, 0}, {0, 2}, {0, 4}, {0, 1}, {0, 3}, {0, 5}};
        // Loops over a copy, because the pins are appended to the same vector.
        for (const Piece& drape : std::vector(drapes)) {
            const int middle = drape.Cells.X + drape.Cells.SizeX / 2 - 1;
            for (const auto [x, y] : drape.Special == MatchSpecialType::Blinds ? blindsPins : curtainPins)
                drapes.push_back({{middle + x, drape.Cells.Y + y}});
        }
    }

    /// Two face-down decks that fan inwards from the bottom corners.
    bool TryAddDecks(std::vector<Piece>& pieces) const {
        // Testing the left corner is enough as long as the shape and the pieces are symmetrical.
        const CellRect fan{0, LastCell, 4, 2};
        if (CountOverlaps(_plan.Shape, fan) > 0 ||
            std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.Cells.Overlaps(fan); }))
            return false;
        for (int card = 0; card < DeckSize; ++card) {
            pieces.push_back({.Cells = {0, LastCell}, .OffsetX = card});
            pieces.push_back({.Cells = {LastCell, LastCell}, .OffsetX = -card});
        }
        return true;
    }

    /// Beside the shape, from the bottom corners up.
    void AddMergeSlots(int count) {
        // Upper layers rest wholly on those below, so a slot clear of the shape is clear of the
        // whole pile. New places are appended behind the shape's own cards, and the slots are read
        // from there.
        Layer taken = _plan.Shape;
        Layer places = LeftPlaces();
        std::ranges::stable_sort(places, {}, [](const CellRect& at) { return -at.Y; });
        for (const CellRect& place : places)
            TryAddMirrored(taken, place);
        if (std::ssize(taken) - std::ssize(_plan.Shape) < count)
            Fail("there is no room for {} merge slots", count);
        for (int slot = 0; slot < count; ++slot)
            _pieces.push_back({taken[_plan.Shape.size() + slot], BoardEntityType::Merge});
    }

    PairtileLayoutData ToLayout() const {
        PairtileLayoutData layout;
        for (const Piece& piece : _pieces) {
            layout.X.push_back(piece.Cells.X);
            layout.Y.push_back(piece.Cells.Y);
            layout.OffsetX.push_back(piece.OffsetX);
            layout.EntityType.push_back(piece.Type);
            layout.Specials.push_back(piece.Special);
            layout.SpecialId.push_back(piece.SpecialId);
            layout.TileSize.push_back(
                {static_cast<uint8_t>(piece.Cells.SizeX), static_cast<uint8_t>(piece.Cells.SizeY)});
        }
        layout.Z = layout.OffsetY = layout.ItemId = std::vector<int>(_pieces.size());
        // Runs from the top down, so that the Z values above are final when they are read. Three
        // cards in a stack get 2, 1 and 0 from the bottom up.
        for (size_t index = _pieces.size(); index-- > 0;) {
            for (size_t above = index + 1; above < _pieces.size(); ++above) {
                if (_pieces[above].Cells.Overlaps(_pieces[index].Cells))
                    layout.Z[index] = std::max(layout.Z[index], layout.Z[above] + 1);
            }
        }
        return layout;
    }

    const LevelPlan& _plan;
    Random& _random;
    Layer _objects;
    /// Bottom first.
    std::vector<Piece> _pieces;
};

} // namespace

PairtileLayoutData BuildBoard(const LevelPlan& plan, Random& random) {
    return BoardBuilder(plan, random).Build();
}

} // namespace levels
