#pragma once

#include "ui/views/ObjectUIView.h"

class SignalBus;

struct SectionViewData {
    /// A bit for each active section.
    int CurrentPos = 0;
    bool GoingToSection = false;
    int FocusedIndex = 0;

    bool operator==(const SectionViewData&) const = default;
};

/// One section of the main screen, `index="2"`. It tells the windows in it whether they have the focus.
class SectionView final : public UIView<SectionViewData> {
public:
    /// Also reaches windows that were made since the last change.
    void Refresh() { Render(); }

private:
    void Configure(const Markup& markup) override;
    void Render() override;

    Inject<SignalBus> _signal;
    int _position = 0;
    bool _wasActive = false;
};

struct SectionActivationViewData {
    int Active = 0;
    /// A jump over more than one section is under way.
    bool GoingToSection = false;
    int FocusedIndex = 0;
    Event<> UpdateState;
};

/// Hands its record to the sections that are its children.
class SectionActivationView final : public ObjectUIView<SectionActivationViewData> {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override;
    void Refresh();

private:
    void OnCreated() override;
    void UpdateState() override;
    void Render() override {}

    std::vector<Ref<SectionView>> _sectionViews;
};

struct SectionPositionViewData {
    int Position = 0;

    bool operator==(const SectionPositionViewData&) const = default;
};

/// Moves its object sideways to a position.
class SectionPositionView final : public UIView<SectionPositionViewData> {
    void Render() override;
};
