#pragma once

#include <functional>
#include <string>

/// The sections of the main screen, from left to right.
namespace SectionIndex {
enum : int { Shop, AltBuilding, MainMechanic, Teams, Playroom };
}

/// Two complementary shares of the scroll range between the shop and the building, not of the sections past it: from
/// the building on, `Spinner` stays at its top of 0.2. It is also the signal of their change.
struct SectionScrollState {
    double Village = 0;
    double Spinner = 0;

    std::string ToString() const;
    bool operator==(const SectionScrollState&) const = default;
};

/// Where the main screen is.
struct SectionsState {
    /// In sections: 1.5 is halfway between the second and the third.
    float Position = 0;
    /// The section in front, or being scrolled to. Only `UiOrchestrator::GoToSection` writes it.
    int PositionIndex = 0;
    SectionScrollState ScrollState;
    /// Runs once, when the scroll has ended.
    std::function<void()> FinishedScrolling;

    /// How much of the section of that index is on screen, from 0 to 1, by the last reported `Position`.
    double InView(int index) const;
};

/// A drag or a section's slide begins.
struct OnSectionScrollBeginSignal {};
/// The sections have moved.
struct OnSectionScrollDragSignal {};
/// A section has come to rest.
struct OnSectionScrollDoneSignal {};

/// A section was asked for or, with (false, -1), has been reached.
struct GoingToSectionSignal {
    bool InProgress = false;
    int SectionsMoved = 0;
};

struct OnSectionActivatedSignal {
    int SectionIndex = 0;
};
