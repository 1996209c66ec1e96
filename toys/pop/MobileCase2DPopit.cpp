/*
 * Activates one randomly drawn design and leaves the rest untouched, so the designs must start
 * inactive for just one to show.
 */
#include "toys/pop/MobileCase2DPopit.h"

void MobileCase2DPopit::onStart() {
    if (mobileCase2dObjectArr.empty()) {
        cb::logLine("MobileCase2DPopit has no board designs to choose from");
        return;
    }
    const int index = world().random().range(0, int(mobileCase2dObjectArr.size()));
    if (cb::GameObject* design = mobileCase2dObjectArr[size_t(index)].get()) design->setActive(true);
}
