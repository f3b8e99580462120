#pragma once

#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string_view>

/// Places the painter for a graphic as the stage does on a 540 by 960 screen: flat at `pixelsPerUnit`, or, with a
/// slant, in perspective as a board's tiles are.
inline void PlaceAsTheStage(Painter& painter, const Affine& to, const std::optional<Projective>& slant,
                            float pixelsPerUnit, float opacity) {
    constexpr PixelRect Screen{0, 0, 540, 960};
    if (slant)
        painter.Place(Projective{.M = {{{to.AxisX.X, to.AxisY.X, to.Origin.X},
                                        {to.AxisX.Y, to.AxisY.Y, to.Origin.Y},
                                        {slant->M[2][0], slant->M[2][1], 1}}}},
                      0.1f, opacity, Screen);
    else
        painter.Place(to, pixelsPerUnit, opacity, Screen);
}

/// What a painter repeated from what it kept is what a fresh one paints, quad for quad and batch for batch.
inline void ExpectSameShapes(const Painter& kept, const Painter& fresh, std::string_view change) {
    ASSERT_FALSE(fresh.Quads().empty()) << change;
    ASSERT_EQ(kept.Quads().size(), fresh.Quads().size()) << change;
    EXPECT_EQ(std::memcmp(kept.Quads().data(), fresh.Quads().data(), fresh.Quads().size_bytes()), 0) << change;
    ASSERT_EQ(kept.Batches().size(), fresh.Batches().size()) << change;
    for (size_t at = 0; at < fresh.Batches().size(); ++at) {
        EXPECT_EQ(kept.Batches()[at].Shared, fresh.Batches()[at].Shared) << change;
        EXPECT_EQ(kept.Batches()[at].First, fresh.Batches()[at].First) << change;
        EXPECT_EQ(kept.Batches()[at].Count, fresh.Batches()[at].Count) << change;
    }
}
