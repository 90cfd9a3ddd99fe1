// The sound of a level scene: the music source with the four procedural tracks (the menu's
// own, so the track chosen in the menu plays on) and the click of the buttons.

#include "content/gameplay/gameplay_scene_parts.h"
#include "engine/audio/procedural_clips.h"

namespace content::gameplay {

void buildAudio(GameplayScene& g) {
    engine::Entity& music = g.scene.createEntity("LevelMusic");
    auto& source = music.addComponent<engine::AudioSource>();
    source.loop = true;
    source.playOnAwake = false;
    engine::Entity& sounds = g.scene.createEntity("LevelSounds");
    auto& clicks = sounds.addComponent<engine::AudioSource>();
    clicks.playOnAwake = false;
    // Sounds of the end panels keep playing while the listener is paused for the pause panel.
    clicks.ignoreListenerPause = true;
    g.manager.mainAudio = engine::Ref<engine::AudioSource>(source);
    g.manager.soundclip = engine::Ref<engine::AudioSource>(clicks);
    for (int i = 0; i < engine::ProceduralClips::kMusicLoops; ++i)
        g.manager.Game_Music.push_back(engine::ProceduralClips::music(i));
    g.manager.impact = engine::ProceduralClips::click();
}

}  // namespace content::gameplay
