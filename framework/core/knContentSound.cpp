/*
 * Has knAudio preload the effect of that name, then calls the base Load.
 */
#include "framework/core/knContentSound.h"

#include "framework/core/knAudio.h"

void knContentSound::Load() {
    knAudio::Get->Preload(GetName());
    knContent::Load();
}
