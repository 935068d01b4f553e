#pragma once
// A music track streamed from its ".mp3" file in buffers of half a second.
// A track plays once; repeating is the caller's business. A file that
// cannot be read gives a silent track that never reports playing.
#include "core/vyoTypes.h"

class vyoSoundTrackImpl;

class vyoSoundTrack {
public:
    // szName is the music table's file name; its last three characters are
    // replaced by "mp3" ("song1.ogg" is read as "song1.mp3").
    explicit vyoSoundTrack(const char* szName);
    ~vyoSoundTrack();
    vyoSoundTrack(const vyoSoundTrack&) = delete;
    vyoSoundTrack& operator=(const vyoSoundTrack&) = delete;

    // Starts from the beginning.
    void Play();
    void Stop();
    // True while playing and not at its end; once the end has been played
    // the track lets go of its queue and reports false.
    bool IsPlaying();
    void SetVolume(f32 fVolume);
    // False when the file could not be opened: the track is silent.
    bool IsReadable() const;

    // Mutes (true) or restores every track; broadcasts eNotify_MusicMute
    // only when the state changes.
    static void SetAllMuted(bool bMuted);
    static bool IsAllMuted();

    // Audio session only.
    void Suspend();
    void Resume();
    void Refill();

private:
    vyoSoundTrackImpl* m_pImpl;
};
