/*
 * Turns the music buttons and the volume slider into changes on the manager. The track index, the
 * stopped flag and the audio source all belong to the manager, so a LevelMusic can be made for a
 * single call and dropped. Going to the next or previous track first picks an index and then
 * passes it to playTrack, which checks it against the track list.
 */
#include "game/gameplay/LevelMusic.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/shell/PlayerState.h"

namespace game {
namespace {

void setShown(const engine::Ref<engine::Entity>& object, bool shown) {
    if (engine::Entity* e = object.get()) e->setActive(shown);
}

}  // namespace

// With 4 tracks, 1 gives 2 and 3 gives 0. An empty list also gives 0, which playTrack then turns
// down.
int LevelMusic::nextTrack(int current, int count) {
    return current < count - 1 ? current + 1 : 0;
}

// With 4 tracks, 2 gives 1, while 0 and an out-of-range 7 both give 3.
int LevelMusic::previousTrack(int current, int count) {
    return current > 0 && current <= count - 1 ? current - 1 : kTrackBeforeFirst;
}

void LevelMusic::volumeChanged(float volume) {
    // Without an audio source the volume is still stored.
    if (auto* music = m_.mainAudio.get()) music->volume = volume;
    PlayerState::set(keys::musicVol, volume);
}

void LevelMusic::playTrack(int index) {
    auto* music = m_.mainAudio.get();
    if (!music) return;
    if (index < 0 || static_cast<std::size_t>(index) >= m_.Game_Music.size()) {
        engine::Log::warning("The level has no music track " + std::to_string(index));
        return;
    }
    music->clip = m_.Game_Music[static_cast<std::size_t>(index)];
    music->play();
}

void LevelMusic::next() {
    m_.currentMusicIndex = nextTrack(m_.currentMusicIndex, static_cast<int>(m_.Game_Music.size()));
    playTrack(m_.currentMusicIndex);
    if (v_.nextMusicStoresIndex) PlayerState::set(keys::CurrentMusicIndex, m_.currentMusicIndex);
    engine::Log::info(std::to_string(m_.currentMusicIndex));
}

void LevelMusic::previous() {
    m_.currentMusicIndex =
        previousTrack(m_.currentMusicIndex, static_cast<int>(m_.Game_Music.size()));
    playTrack(m_.currentMusicIndex);
    PlayerState::set(keys::CurrentMusicIndex, m_.currentMusicIndex);
    engine::Log::info(std::to_string(m_.currentMusicIndex));
}

// The flag says the music was stopped: then it plays again from the start of its track.
void LevelMusic::stopOrPlay() {
    // The old state is read before the flip, because it decides the branch below.
    const bool wasStopped = m_.musicStop;
    m_.musicStop = !m_.musicStop;
    auto* music = m_.mainAudio.get();
    if (wasStopped) {
        if (music) music->play();
        setShown(m_.PauseMusicbtn, false);
        setShown(m_.PlayMusicbtn, true);
    } else {
        if (music) music->stop();
        setShown(m_.PauseMusicbtn, true);
        setShown(m_.PlayMusicbtn, false);
    }
}

}  // namespace game
