#pragma once

/// The tuning of the tree of life that other features read.
// TODO(treeoflife): the rest of the tree's own settings
struct TolServiceSettings {
    /// Stars.
    int TreeOfLifeUnlockTickets = 50;
};
