/*
 * Holds the data and views of the header's counters for coins, tickets, build tokens, gems and
 * lives. Each view reads one data struct, whose owner sets the fields first and then invokes
 * Dirtied, as HeaderController does for the counters it fills. The views differ in how they stand
 * out over a popup: coins carry a layer, and tickets and build tokens share a plain highlight
 * flag.
 */
#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/animation/Animator.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/RefreshUIView.h"

class AudioController;

// The header's counters, each for a <CounterPill>. With a `Canvas`, one can stay lit while a popup dims the rest.

enum class CoinOverrideLayer { None, Popup, Subpopup, BoardABGroup };

struct CoinsViewData {
    int64_t Count = 0;
    bool OverrideSorting = false;
    // HeaderController updates this just while OverrideSorting is true, so otherwise it may hold
    // the layer of an earlier highlight.
    CoinOverrideLayer OverrideLayer = CoinOverrideLayer::None;
    bool EnableCountingAnimation = false;
    Event<> Dirtied;
};

class CoinsView final : public RefreshUIView<CoinsViewData> {
    void Render() override;

    Inject<AudioController> _audioController;
    Child<Label> _text{"Value"};
    OptionalChild<Canvas> _canvas;
    OptionalChild<Animator> _animator{"Icon"};
};

struct HighlightedCountViewData {
    int64_t Count = 0;
    bool Highlight = false;
    Event<> Dirtied;
};

class TicketsView : public RefreshUIView<HighlightedCountViewData> {
    void Render() override;

    Child<Label> _text{"Value"};
    OptionalChild<Canvas> _canvas;
};

// Adds nothing but a type of its own, so that HeaderWindow can hold it beside the tickets as a
// different child.
class BuildTokenHeaderView final : public TicketsView {};

struct HeaderGemsViewData {
    PlayerCurrency Gems;
    bool OverrideSorting = false;
    Event<> Dirtied;
};

/// Its button sends "GO TO SHOP GEMS".
class HeaderGemsView final : public RefreshUIView<HeaderGemsViewData> {
    void OnCreated() override;
    void Render() override;

    Child<Label> _cost{"Value"};
    OptionalChild<Canvas> _canvas;
};

struct EnergyHeaderViewData {
    DateTime NextEnergyTime;
    int64_t Count = 0;
    int64_t Max = 0;
    bool Unlimited = false;
    DateTime UnlimitedLivesExpire;
    bool Highlight = false;
    Event<> Dirtied;
};

/// The lives, with the time until the next one, or until unlimited lives end.
class EnergyHeaderView final : public ObjectUIView<EnergyHeaderViewData> {
    void Update() override;
    void Render() override;
    // With a maximum of 5, 3 lives count down and 5 do not. Unlimited lives count down at any
    // number.
    bool IsCountingDown() const { return State->Unlimited || State->Count < State->Max; }
    void RenderCountdown();

    Child<Label> _amountText{"Amount"};
    Child<Label> _text{"Value"};
    Child<SceneObject> _heartIco{"Icon"};
    Child<SceneObject> _heartIcoUnlimited{"Unlimited"};
    OptionalChild<Canvas> _canvas;
    int64_t _lastSecond = 0;
};
