// A writing game reduced to its saves: commits one frame's writes after another, as fast as
// it can, until it is killed. Usage: robocar_store_probe STORE
#include <iostream>

#include "ProbeKeys.h"
#include "game/PreferenceKeys.h"
#include "garage/GarageStore.h"
#include "platform/store/PreferenceStore.h"

namespace {

void purchase(platform::PreferenceStore& store) {
    const int purchases = probe::startCash - store.getInt(game::keys::UserCash, probe::startCash);
    const int index = purchases % probe::cycleLength;  // this purchase's place in the cycle
    if (index == 0)
        for (int n = 0; n < probe::cycleLength; ++n)
            store.setInt(game::keys::busStatus(probe::firstVehicle + n), 0);
    game::addCash(store, -probe::purchasePrice);
    store.setInt(game::keys::busStatus(probe::firstVehicle + index), 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: robocar_store_probe STORE\n";
        return 2;
    }
    auto store = platform::PreferenceStore::openFile(argv[1]);
    if (!store->has(game::keys::UserCash)) {
        store->setInt(game::keys::UserCash, probe::startCash);
        store->commit();
    }
    for (int frame = store->getInt(probe::frameA, 0) + 1;; ++frame) {
        store->setInt(probe::frameA, frame);
        store->setInt(probe::frameB, frame);
        if (frame % probe::purchaseEvery == 0) purchase(*store);
        store->commit();
    }
}
