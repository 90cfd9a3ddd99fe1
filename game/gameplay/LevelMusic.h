#pragma once
// LevelMusic: the level's music settings on a level manager's scene fields: the volume
// slider, the previous and next track buttons and the stop/play button. The level-based and
// multi-level managers share it (the multi-level one does not store the track index on
// "next"); the free-drive scene has no music settings.

#include "game/gameplay/ControlsVariant.h"

namespace game {

class LevelManagerCore;

class LevelMusic {
  public:
    /// Going back from the first track lands on this one, whatever the number of tracks.
    static constexpr int kTrackBeforeFirst = 3;

    LevelMusic(LevelManagerCore& manager, ControlsVariant variant) : m_(manager), v_(variant) {}

    /// The volume slider moved: the music's volume and "musicVol".
    void volumeChanged(float volume);
    void next();
    void previous();
    /// Stops the music, or plays it again from the start of its track.
    void stopOrPlay();
    /// Plays track `index` from its start; an index outside the list plays nothing.
    void playTrack(int index);

    /// The track after `current` among `count`, wrapping to 0 after the last.
    static int nextTrack(int current, int count);
    /// The track before `current`, or kTrackBeforeFirst from the first (or from beyond the
    /// last).
    static int previousTrack(int current, int count);

  private:
    LevelManagerCore& m_;
    ControlsVariant v_;
};

}  // namespace game
