/*
 * Holds the picture addresses as defaults, so a default-constructed object is complete. Every
 * address shares the first string, "tol_goods", and the second tells the pictures apart.
 */
#pragma once

#include "assets/game/SpriteSheetAddress.h"

/// The pictures of the tree of life's goods, cars and rewards.
struct TreeOfLifeControllerSettings {
    SpriteSheetAddress IcoRubiesPath{"tol_goods", "rubies"};
    SpriteSheetAddress IcoSingleGoldBarPath{"tol_goods", "gold_bar"};
    // Differs from the single bar's address only by the final "s", so a slip here still compiles
    // and names the other picture.
    SpriteSheetAddress IcoGoldBarStackPath{"tol_goods", "gold_bars"};
    SpriteSheetAddress IcoWatermelonPath{"tol_goods", "watermelon"};
    SpriteSheetAddress IcoApplePath{"tol_goods", "apple"};
    SpriteSheetAddress IcoBananaPath{"tol_goods", "banana"};
    SpriteSheetAddress IcoPearPath{"tol_goods", "pear"};
    SpriteSheetAddress IcoPineapplePath{"tol_goods", "pineapple"};
    SpriteSheetAddress IcoUserCarPath{"tol_goods", "car_user"};
    SpriteSheetAddress IcoEnemyCarPath{"tol_goods", "car_enemy"};
    // A separate picture from both the single bar and the stack.
    SpriteSheetAddress IcoGoldPackPath{"tol_goods", "gold_pack"};
    SpriteSheetAddress TolChestEnergyPath{"tol_goods", "chest_energy"};
    SpriteSheetAddress TolChestCoinsPath{"tol_goods", "chest_coins"};
    SpriteSheetAddress IcoTornadoPath{"tol_goods", "tornado"};
    SpriteSheetAddress IcoCarSpeedupPath{"tol_goods", "car_speedup"};
};
