// TEMPORARY: see TempAudioSession.h.
#include "Platform/TempAudioSession.h"

void TempAudioPauseAll() {}
void TempAudioResumeAll() {}
