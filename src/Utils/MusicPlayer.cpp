/*
 * Owns the track objects and keeps at most one of them as the current track. Load fills the array,
 * after which Update, called repeatedly, starts the next track whenever the current one has ended,
 * and PlayTrack forces a particular one. Both go through StopCurrent and then Start, which share
 * the current index and the volume. Before Load, or after Free, the array holds nulls and starting
 * a track leaves no current track.
 */
#include "Utils/MusicPlayer.h"
#include "Game/theGameState.h"
#include "House/Daylight.h"
#include "Utils/SoundTable.h"
#include "core/vyoLog.h"
#include "sound/vyoSoundTrack.h"

namespace {

constexpr i32 c_iNoTrack = -1;
constexpr i32 c_iNumSongs = eMusicTrack_NumberOf - 1;

// Owned here: created by Load, deleted and set back to null by Free.
vyoSoundTrack* g_apTracks[eMusicTrack_NumberOf] = {};
i32 g_iCurrent = c_iNoTrack;
f32 g_fVolume = 1.0f;

bool IsTrack(i32 iTrack) { return iTrack >= 0 && iTrack < eMusicTrack_NumberOf; }

bool IsPlaying(i32 iTrack) { return IsTrack(iTrack) && g_apTracks[iTrack] && g_apTracks[iTrack]->IsPlaying(); }

// The player's switches live in the game record; without a game state
// every track counts as switched on, as in a new game.
bool IsSwitchedOn(i32 iTrack)
{
    // Indexes the switches unchecked, so callers pass a valid track only.
    return !theGameState::Exists() || theGameState::Instance()->Wide().musicSwitches[iTrack] != 0;
}

void StopCurrent()
{
    if (IsTrack(g_iCurrent) && g_apTracks[g_iCurrent])
        g_apTracks[g_iCurrent]->Stop();
}

void Start(i32 iTrack)
{
    // A track that is not loaded leaves no current track, so the next Update chooses afresh.
    g_iCurrent = g_apTracks[iTrack] ? iTrack : c_iNoTrack;
    if (g_iCurrent == c_iNoTrack)
        return;
    // SetVolume reaches only the current track, so another one may still have an older level; it
    // is brought up to date before it plays.
    g_apTracks[iTrack]->SetVolume(g_fVolume);
    g_apTracks[iTrack]->Play();
}

// The song after iPrevious: song 4 when the house is entered at night,
// else the next switched-on song in the order 1-4, coming round to
// iPrevious itself last.
i32 NextSong(i32 iPrevious)
{
    const bool bEntering = iPrevious == c_iNoTrack || iPrevious == eMusicTrack_Menu;
    if (bEntering && !CDaylight::IsDayOrDusk() && IsSwitchedOn(eMusicTrack_Song4))
        return eMusicTrack_Song4;
    // Song 4, the menu track and no track at all lead to song 1.
    const i32 iFirst = iPrevious >= eMusicTrack_Song1 && iPrevious < eMusicTrack_Song4 ? iPrevious + 1
                                                                                       : eMusicTrack_Song1;
    for (i32 k = 0; k < c_iNumSongs; ++k) {
        // After song 2, iFirst is 3 and the loop tries 3, 4, 1 and 2. With every song switched off
        // it finds none.
        const i32 iSong = eMusicTrack_Song1 + (iFirst - eMusicTrack_Song1 + k) % c_iNumSongs;
        if (IsSwitchedOn(iSong))
            return iSong;
    }
    return c_iNoTrack;
}

} // namespace

void CMusicPlayer::Load()
{
    for (i32 i = 0; i < eMusicTrack_NumberOf; ++i) {
        // Keeps a track that exists, so a second Load neither leaks nor interrupts it.
        if (g_apTracks[i])
            continue;
        const char* szFile = CSoundTable::GetMusicFile(i);
        g_apTracks[i] = new vyoSoundTrack(szFile);
        if (!g_apTracks[i]->IsReadable())
            vyoLog::Instance()->Write("Music track %d (%s) cannot be read; it plays silence", i, szFile);
    }
}

void CMusicPlayer::Free()
{
    // The current track is stopped while its object still exists, and the index is cleared before
    // the pointers go.
    Stop();
    for (vyoSoundTrack*& pTrack : g_apTracks) {
        delete pTrack;
        pTrack = nullptr;
    }
}

void CMusicPlayer::Stop()
{
    StopCurrent();
    g_iCurrent = c_iNoTrack;
}

void CMusicPlayer::Update(bool bMenu)
{
    // This comes before the menu test, so a song still playing when the menu opens is heard to its
    // end.
    if (IsPlaying(g_iCurrent))
        return;
    if (bMenu) {
        if (IsPlaying(eMusicTrack_Menu))
            return;
        StopCurrent();
        Start(eMusicTrack_Menu);
        return;
    }
    // The current track has ended: stopping it lets go of its queue.
    const i32 iPrevious = g_iCurrent;
    StopCurrent();
    const i32 iNext = NextSong(iPrevious);
    if (iNext == c_iNoTrack)
        g_iCurrent = c_iNoTrack;
    else
        Start(iNext);
}

void CMusicPlayer::PlayTrack(i32 iTrack)
{
    // IsPlaying goes first because it rejects -1, which IsSwitchedOn would use as an index. The
    // current index is kept, so Update below moves on from this song.
    if (IsPlaying(g_iCurrent) && !IsSwitchedOn(g_iCurrent))
        g_apTracks[g_iCurrent]->Stop();
    if (!IsTrack(iTrack)) {
        Update(false);
        return;
    }
    if (IsPlaying(iTrack))
        return;
    StopCurrent();
    Start(iTrack);
}

bool CMusicPlayer::IsTrackCurrent(i32 iTrack) { return IsTrack(iTrack) && iTrack == g_iCurrent; }

void CMusicPlayer::SetVolume(f32 fVolume)
{
    g_fVolume = fVolume;
    if (IsTrack(g_iCurrent) && g_apTracks[g_iCurrent])
        g_apTracks[g_iCurrent]->SetVolume(fVolume);
}

f32 CMusicPlayer::GetVolume() { return g_fVolume; }
