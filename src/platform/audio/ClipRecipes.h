#pragma once
#include "platform/audio/PcmClip.h"

// How each named clip is made; the table of names is in ClipLibrary.cpp.
namespace platform::clips {

PcmClip menuTheme();
PcmClip introTheme();
PcmClip gameplayTheme();
PcmClip levelComplete();
PcmClip levelFailed();
PcmClip finishFanfare();
PcmClip checkpoint();
PcmClip buttonClick();

PcmClip explosion();
PcmClip grenade();
PcmClip carGun();
PcmClip roboGun();
PcmClip enemyGun();
PcmClip rocket();
PcmClip impact();
PcmClip transform();
PcmClip engine();
PcmClip tyreSqueal();
PcmClip wreckFire();
PcmClip sparkTick();

}  // namespace platform::clips
