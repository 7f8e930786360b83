#pragma once
#include "Engine/Audio.h"

namespace Tolvaran::Audio {

// The game's music and interface sounds, made by code so nothing has to be shipped or fetched.
// Each music clip is a seamless loop: a soft pad over a chord progression, a bass line and a
// gentle arpeggio, with a mood per run phase.
Engine::ClipRef MakeBootMusic();
Engine::ClipRef MakePhase1Music();
Engine::ClipRef MakePhase2Music();
Engine::ClipRef MakeClickSound();

}  // namespace Tolvaran::Audio
