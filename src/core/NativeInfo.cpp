/*
 * Stores one process-wide API level, 0 until Load sets it.
 */
#include "core/NativeInfo.h"

namespace {

int androidApiLevel = 0;

} // namespace

void NativeInfo::Load(int apiLevel) {
    androidApiLevel = apiLevel;
}

int NativeInfo::GetAndroidApiLevel() {
    return androidApiLevel;
}
