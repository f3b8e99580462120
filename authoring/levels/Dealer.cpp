/*
 * Turns a bare board into playable sublevels. The constructor does what the sublevels share: it
 * sets power-ups and frames, and ranks the faces. Deal is const and can run repeatedly with other
 * pressures: it plays the board in a random valid order, lists the triples in the order they
 * should come up, scatters their copies by pressure and writes them onto the cards in that order.
 * Birds are marked after that, and targets are counted last, from the finished layout.
 */
#include "authoring/levels/Dealer.h"

#include "engine/system/Random.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

/// Objects and power-ups have items of their own: this and their index.
constexpr int FirstOwnItem = 100;
constexpr int PowerUpsForOneUse = 3;
constexpr size_t TargetSlots = 3;
constexpr int Triple = MatchGenerator::MATCH_COUNT;

void CountTarget(std::vector<MatchItemCount>& targets, MatchItem item) {
    const auto known = std::ranges::find(targets, item, &MatchItemCount::Target);
    if (known == targets.end())
        targets.push_back({item, 1});
    else
        ++known->Count;
}

} // namespace

// _tree is built from _board, so _board must stay declared before it. The steps depend on their
// order too: UnmarkedCards offers only the cards that earlier steps left plain.
Dealer::Dealer(const Source& source, const LevelPlan& plan, PairtileLayoutData board, Random& random)
    : _source(source), _plan(plan), _board(std::move(board)), _tree(PairtileBoard(_board)) {
    PlacePowerUps(Feature::Magnet, MatchSpecialType::Magnet, random);
    PlacePowerUps(Feature::Bomb, MatchSpecialType::Bomb, random);
    PlaceFrames(Feature::Gold, MatchItem::GoldTile, random);
    PlaceFrames(Feature::Carpet, MatchItem::CarpetTile, random);
    // Has to follow the power-ups, which turn cards into pieces with an item of their own. Piece 7
    // gets item 107, while cards and merge slots keep 0 here.
    for (size_t index = 0; index < _board.X.size(); ++index) {
        if (const auto type = _board.EntityType[index]; type != BoardEntityType::Card && type != BoardEntityType::Merge)
            _board.ItemId[index] = FirstOwnItem + static_cast<int>(index);
    }
    ChooseFaces(random);
}

std::vector<int> Dealer::UnmarkedCards() const {
    std::vector<int> cards;
    for (int index = 0; index < std::ssize(_board.X); ++index) {
        if (_board.EntityType[index] == BoardEntityType::Card && _board.Specials[index] == MatchSpecialType::None &&
            !_tree.IsFullyCovered(index))
            cards.push_back(index);
    }
    return cards;
}

// The first use is earned near the top, and the last while there is still a board to use it on.
void Dealer::PlacePowerUps(Feature feature, MatchSpecialType type, Random& random) {
    const int count = _plan.CountOf(feature);
    for (int placed = 0; placed < count; ++placed) {
        std::vector<int> cards = UnmarkedCards();
        std::ranges::stable_sort(cards, {}, [&](int index) { return _board.Z[index]; });
        // Only the upper two thirds by Z are used, cut into one band for each power-up. With 60
        // cards and a count of 2, the first comes from places 0 to 19; then 59 cards are left, the
        // band is 19, and the second comes from 19 to 37.
        const int band = static_cast<int>(cards.size()) * 2 / 3 / count;
        const int index = cards.at(placed * band + random.Next(band));
        _board.EntityType[index] = BoardEntityType::PowerUp;
        _board.Specials[index] = type;
    }
}

// Gold is scattered through the pile, and carpet is a patch; both are mirrored.
void Dealer::PlaceFrames(Feature feature, int id, Random& random) {
    std::vector<int> cards = UnmarkedCards();
    random.Shuffle(cards);
    if (feature == Feature::Carpet) {
        std::ranges::stable_sort(cards, {}, [&](int index) {
            return std::abs(_board.X[index] - LastCell / 2) + std::abs(_board.Y[index] - LastCell / 2);
        });
    }
    // One is in sight from the start.
    const auto onTop = std::ranges::find(cards, 0, [&](int index) { return _board.Z[index]; });
    // Moves that one card to the front and keeps the order of the others.
    if (onTop != cards.end())
        std::rotate(cards.begin(), onTop, onTop + 1);

    int left = _plan.CountOf(feature);
    // Marks a card and its mirror image together while any are left to give; an odd remainder
    // leaves one without its twin. The test of Specials keeps a pair from being counted again when
    // its second card comes up.
    for (const int index : cards) {
        for (const int twin : cards) {
            const bool mirrors = _board.X[twin] + _board.X[index] == LastCell && _board.Y[twin] == _board.Y[index] &&
                                 _board.Z[twin] == _board.Z[index];
            if (left > 0 && (twin == index || mirrors) && _board.Specials[twin] == MatchSpecialType::None) {
                _board.Specials[twin] = MatchSpecialType::TargetTile;
                _board.SpecialId[twin] = id;
                --left;
            }
        }
    }
}

void Dealer::ChooseFaces(Random& random) {
    std::vector<Face> onBoard, spare;
    const int merges = _plan.CountOf(Feature::Merge), chains = _plan.CountOf(Feature::Chain);
    if (merges + chains > 0) {
        const int base = _source.RecipeBases[(_plan.Number + random.Next(2)) % _source.RecipeBases.size()];
        _faces = {base};
        // The merged item's face is included, so that the plain faces differ from it as well.
        onBoard = {_source.Faces.at(base), _source.Faces.at(base + 1)};
        _recipe = chains > 0 ? MatchItemCount{MatchItem::Recipe(base + 2), chains}
                             : MatchItemCount{MatchItem::Recipe(base + 1), merges};
        // A chain uses three triples of the base, nine cards, which matches the three merge slots
        // that the builder adds for it.
        _recipeTriples = chains > 0 ? Triple * chains : merges;
    }
    if (_plan.CountOf(Feature::Bird) > 0)
        onBoard.push_back(_source.Faces.at(BirdItem));
    for (int item = 1; _source.Faces.contains(item); ++item)
        spare.push_back(_source.Faces.at(item));
    random.Shuffle(spare);

    constexpr int lookAlike = 1000;
    // Sharing a colour costs 10 and an outline 1 for each face on the board. Sharing both with the
    // same face rules a candidate out, which also stops a face from being chosen twice.
    const auto likeness = [&](const Face& face) {
        int sum = 0;
        for (const Face& other : onBoard) {
            const bool colour = other.Colour == face.Colour, outline = other.Outline == face.Outline;
            sum += colour && outline ? lookAlike : colour * 10 + outline;
        }
        return sum;
    };
    // Likeness changes with each face added, so the minimum is searched afresh every time. Ties go
    // to the first in the shuffled order.
    for (auto best = std::ranges::min_element(spare, {}, likeness); best != spare.end() && likeness(*best) < lookAlike;
         best = std::ranges::min_element(spare, {}, likeness)) {
        _faces.push_back(best->Item);
        onBoard.push_back(*best);
        spare.erase(best);
    }
}

std::vector<int> Dealer::RandomOrderOfTaps(Random& random) const {
    MatchBoardLogicalState tree = _tree;
    std::vector<int> order;
    // The reference follows the tree's own list, which shrinks and grows with each Remove. Pieces
    // other than cards are removed too, to free what lies below, but get no turn.
    for (const auto& free = tree.GetClickableCards(); !free.empty();) {
        const int index = free[random.Next(static_cast<int>(free.size()))];
        tree.Remove(index, TileChangeReason::TapOnCard);
        if (_board.EntityType[index] == BoardEntityType::Card)
            order.push_back(index);
    }
    return order;
}

// The item of each triple, in the order of play. Every kind is spread over the whole game, and the first target
// lasts to its end.
std::vector<int> Dealer::Triples(int count, int kinds, Random& random) const {
    const int birds = _plan.CountOf(Feature::Bird) / Triple;
    const int plain = count - birds - _recipeTriples;
    // The recipe's base and the bird count among the kinds: with both, 8 kinds leave 6 plain
    // faces. Deal asks for at least 3 kinds, so one plain face always remains and the loop below
    // can end.
    std::vector<int> round(_faces.begin() + _recipe.has_value(), _faces.begin() + kinds - (birds > 0));
    std::vector<int> triples;
    while (std::ssize(triples) < plain) {
        triples.insert(triples.end(), round.begin(), round.end());
        random.Shuffle(round);
    }
    triples.resize(plain);

    // Adding `copy` makes up for the copies already inserted. Two copies among 6 others go to
    // places 0 and 4.
    const auto spread = [&](int item, int copies) {
        const int others = static_cast<int>(triples.size());
        for (int copy = 0; copy < copies; ++copy)
            triples.insert(triples.begin() + others * copy / copies + copy, item);
    };
    spread(BirdItem, birds);
    // Comes after the birds to take place 0, which the reversal turns into the last triple of the
    // game.
    spread(_faces[0], _recipeTriples);
    std::ranges::reverse(triples);
    return triples;
}

LevelSetup Dealer::Deal(DifficultyType steering, double pressure, Random& random) const {
    const std::vector<int> order = RandomOrderOfTaps(random);
    const int cards = static_cast<int>(order.size());
    const double spread = std::clamp(pressure, 0.0, 1.0);
    // Pressure between 0 and 1 adds no kinds; 2.5 adds 6, and -1 takes away 4.
    const int extraKinds = static_cast<int>((pressure - spread) * 4);
    const int kinds = std::clamp(_plan.Kinds + extraKinds, Triple, static_cast<int>(_faces.size()));

    std::vector<std::pair<double, int>> items;
    for (const int item : Triples(cards / Triple, kinds, random)) {
        const auto place = static_cast<double>(items.size());
        // Places are 3 apart, so at a spread of 0 the triples stay whole, each within one unit of
        // its place. At 1, with 90 cards, a copy can move back by up to 73. The number of cards
        // must be a multiple of three, or the items run short.
        for (int copy = 0; copy < Triple; ++copy)
            items.emplace_back(place + random.NextDouble() * (1 + spread * cards * 0.8), item);
    }
    std::ranges::sort(items);

    LevelSetup setup{.Layout = _board, .Recipes = _source.Recipes};
    PairtileLayoutData& layout = setup.Layout;
    for (int turn = 0; turn < cards; ++turn)
        layout.ItemId[order[turn]] = items[turn].second;
    // Must come before Targets, which counts the marks set here.
    MarkBirds(layout, order);
    setup.Level.Targets = Targets(layout);

    const int faceDown = static_cast<int>(_tree.GetInvisibleCards().size());
    setup.Difficulty = {steering, steering == DifficultyType::Easy ? faceDown : faceDown / 2};
    for (const MatchSpecialType type : {MatchSpecialType::Magnet, MatchSpecialType::Bomb}) {
        if (std::ranges::count(layout.Specials, type) > 0)
            setup.Specials.push_back({type, PowerUpsForOneUse});
    }
    return setup;
}

// A bird that fell on a face-down or framed card changes places with the nearest card that can carry it.
void Dealer::MarkBirds(PairtileLayoutData& layout, const std::vector<int>& order) const {
    const auto turnOf = [&](int index) { return std::ranges::find(order, index) - order.begin(); };
    std::vector<int> perches = UnmarkedCards();
    std::vector<int> strays;
    for (const int index : order) {
        // A bird on a suitable card takes it off the list, so no stray can be swapped onto it.
        if (layout.ItemId[index] == BirdItem && std::erase(perches, index) == 0)
            strays.push_back(index);
    }
    for (const int stray : strays) {
        // Nearest means in turns, not on the board, so the swap disturbs the planned order little.
        const int perch = std::ranges::min(perches, {}, [&](int at) { return std::abs(turnOf(at) - turnOf(stray)); });
        std::swap(layout.ItemId[stray], layout.ItemId[perch]);
        std::erase(perches, perch);
    }
    for (const int index : order) {
        if (layout.ItemId[index] == BirdItem) {
            layout.Specials[index] = MatchSpecialType::TargetTile;
            layout.SpecialId[index] = MatchItem::BirdTile;
        }
    }
}

std::vector<MatchItemCount> Dealer::Targets(const PairtileLayoutData& layout) const {
    // The level window shows a recipe only when it is the one target.
    if (_recipe)
        return {*_recipe};

    std::vector<MatchItemCount> specials;
    for (size_t index = 0; index < layout.X.size(); ++index) {
        const int id = layout.SpecialId[index];
        switch (layout.Specials[index]) {
        case MatchSpecialType::Oscar: CountTarget(specials, MatchItem::HiddenObject(id)); break;
        case MatchSpecialType::Curtain: CountTarget(specials, MatchItem::Curtains(id)); break;
        case MatchSpecialType::Blinds: CountTarget(specials, MatchItem::Blinds(id)); break;
        case MatchSpecialType::TargetTile: CountTarget(specials, MatchItem::ObjectTile(id)); break;
        default: break;
        }
    }
    std::vector<MatchItemCount> targets;
    // Without special targets three faces are asked for, otherwise only the first, which leaves
    // room for the specials.
    for (size_t face = 0; face < (specials.empty() ? TargetSlots : 1); ++face)
        targets.push_back(
            {MatchItem::Card(_faces[face]), static_cast<int>(std::ranges::count(layout.ItemId, _faces[face]))});
    targets.insert(targets.end(), specials.begin(), specials.end());
    return targets;
}

} // namespace levels
