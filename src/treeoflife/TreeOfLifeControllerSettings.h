#pragma once

#include "assets/game/SpriteSheetAddress.h"

/// The pictures of the tree of life's goods, cars and rewards.
struct TreeOfLifeControllerSettings {
    SpriteSheetAddress IcoRubiesPath{"treeoflife", "rubies"};
    SpriteSheetAddress IcoSingleGoldBarPath{"treeoflife", "gold_bar"};
    SpriteSheetAddress IcoGoldBarStackPath{"treeoflife", "gold_bars"};
    SpriteSheetAddress IcoWatermelonPath{"treeoflife", "watermelon"};
    SpriteSheetAddress IcoApplePath{"treeoflife", "apple"};
    SpriteSheetAddress IcoBananaPath{"treeoflife", "banana"};
    SpriteSheetAddress IcoPearPath{"treeoflife", "pear"};
    SpriteSheetAddress IcoPineapplePath{"treeoflife", "pineapple"};
    SpriteSheetAddress IcoUserCarPath{"treeoflife", "car_user"};
    SpriteSheetAddress IcoEnemyCarPath{"treeoflife", "car_enemy"};
    SpriteSheetAddress IcoGoldPackPath{"treeoflife", "gold_pack"};
    SpriteSheetAddress TolChestEnergyPath{"treeoflife", "chest_energy"};
    SpriteSheetAddress TolChestCoinsPath{"treeoflife", "chest_coins"};
    SpriteSheetAddress IcoTornadoPath{"treeoflife", "tornado"};
    SpriteSheetAddress IcoCarSpeedupPath{"treeoflife", "car_speedup"};
};
