#pragma once

#include "game/match/records/TileAddress.h"
#include "tests/support/TestRig.h"

class Pairtile;
struct PairtileState;

/// A player's eyes and hands on the board of a running game.
class BoardPlayer {
public:
    explicit BoardPlayer(TestRig& rig) : _rig(rig) {}

    Pairtile& Board() const;
    PairtileState& State() const;
    /// A level is on screen, and no cover is over it.
    bool IsOpen() const;
    /// The animation queue is empty. The hand may still be closing up.
    bool IsIdle() const;

    void SetLevel(int level);
    /// Launches the current level. One that is open already makes way for it, at no cost.
    void Launch();
    Vec2 MiddleOf(TileAddress address) const;
    /// Why a tap on the middle of the card would not reach it; empty if it would.
    std::string WhyUntappable(TileAddress address) const;
    /// Waits until the card can be tapped, and taps it. Throws if it never can.
    void TapCard(TileAddress address);
    /// Throws unless the cards on screen are those of the rules, each at its place and with its look.
    void CheckAgainstRules() const;

private:
    TestRig& _rig;
};
