/*
 * On creation, either keeps the music object across scene loads or destroys it, depending on the
 * stored MusicMainMenu value.
 */
#include "game/shell/Music.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "game/shell/PlayerState.h"

namespace game {

void Music::onCreate() {
    _instance = this;
    engine::Engine& engine = entity().scene().engine();
    if (PlayerState::get(keys::MusicMainMenu) == 1)
        engine.destroy(entity());
    else
        engine.keepAcrossLoads(entity());
}

void Music::onDestroy() {
    // An older object may be destroyed after a newer one took over _instance, and must not clear
    // the newer one's pointer.
    if (_instance == this) _instance = nullptr;
}

void Music::registerClass() {
    engine::registerClass<Music>("Music")
        .instance([] { return _instance; })
        .staticField("_instance", &_instance);
}

}  // namespace game
