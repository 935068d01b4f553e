/*
 * A silent music player: PlayTrack and SetVolume record their latest argument in the
 * MusicPlayerStandin state, and the other methods do nothing.
 */
#include "Utils/MusicPlayer.h"
#include "Utils/MusicPlayerStandin.h"

void CMusicPlayer::Load() {}
void CMusicPlayer::Free() {}
void CMusicPlayer::PlayTrack(i32 iTrack) { MusicPlayerStandin::State().iLastTrack = iTrack; }
void CMusicPlayer::Update(bool) {}
bool CMusicPlayer::IsTrackCurrent(i32) { return false; }
void CMusicPlayer::Stop() {}
void CMusicPlayer::SetVolume(f32 fVolume) { MusicPlayerStandin::State().fVolume = fVolume; }
