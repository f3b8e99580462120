/*
 * Hands out pointers straight into the tree's saved record, so a write through one changes the
 * profile itself. Null means no record, or a good not held when create is false.
 */
#include "treeoflife/TreeWallet.h"

#include "data/Library.h"
#include "engine/di/Service.h"
#include "treeoflife/TolCache.h"

REGISTER_SERVICE(TreeWallet, ITreeWallet);

int* TreeWallet::TornadoTokens() {
    const auto tree = _data->Get<TolCache>();
    return tree ? &tree->Currencies.TornadoTokens : nullptr;
}

int* TreeWallet::Goods(TolResources good, bool create) {
    const auto tree = _data->Get<TolCache>();
    if (!tree)
        return nullptr;
    auto& goods = tree->Currencies.Resources;
    if (create)
        return &goods[good];
    const auto held = goods.find(good);
    return held != goods.end() ? &held->second : nullptr;
}
