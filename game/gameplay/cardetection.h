#pragma once
// cardetection: the crash detector on the player's car. It turns physics contacts into the
// level's outcome and writes it into the active level manager:
//
//   - a collision with an object tagged "isfailed" counts a crash, shown as 01/03, 02/03,
//     03/03. The third freezes the car and fails the level (Delay), unless the remote flag
//     "revivemepanel" is on and this level's one revive is unused: then the revive panel
//     (the manager's panel 5) opens a second later. Once the manager reports the revive
//     paid (its `revive`), the car is freed with the count back at 00/03, and crashes count
//     again 2 s after that.
//   - entering a trigger tagged "Comple" (the bay) freezes the car, plays the celebration
//     and, 2.5 s later, raises the manager's `iswin`.
//
// Crashes are ignored while a revive is pending (`reviving`) and once the level has failed.
// The manager is GameManagerMultiLevel in the multi-level mode, otherwise GameManager; with
// neither alive the contacts are still counted but nothing is raised.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace engine {
class Rigidbody;
}

namespace game {

class LevelManagerCore;

class cardetection : public engine::Component {
  public:
    // --- State and scene content, in declaration order ---
    bool reviving = false;          // a revive is pending or ran less than 2 s ago
    std::int32_t revivechance = 0;  // 1 once this level's revive has happened
    bool cir = false;               // the car reached the bay; completion under way
    std::shared_ptr<const engine::AudioClip> levelfail;  // final-crash sound (scene)
    std::shared_ptr<const engine::AudioClip> levelcom;   // level-complete sound (scene)
    engine::Ref<engine::AudioSource> audiosound;         // the car's audio source, at start
    engine::Ref<engine::Entity> fireworkpos;             // where the celebration goes (scene)
    engine::Blueprint firej;                             // celebration effect (scene)
    engine::Blueprint fail;                              // crash effect (scene), may be empty
    bool once = false;                                   // the celebration has been played
    std::string playerprefstore;                         // "thisModeSelected", read at start
    std::int32_t carcrashchance = 0;  // crashes since the level started or the revive

    /// Fails the level at once: raises the manager's `isfailed`, hides panels 5 and 3.
    /// Bound to the revive panel's close button.
    void Delay();
    /// Opens the revive panel (1 s after the third crash).
    void revive();
    /// Frees the car after a revive; crashes count again 2 s later.
    void resumegameplay();
    /// Ends the grace time after a revive.
    void revived();
    /// Raises the manager's `iswin` (2.5 s after the car reached the bay).
    void DelayCom();

    static void registerClass();

  protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    LevelManagerCore* manager() const;
    engine::Rigidbody* body() const;
    void crash(const engine::Entity& obstacle);
    void freezeCar();
    void showCrashCount(const std::string& text);
    void setPanel(std::size_t index, bool shown);
    void playOnce(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
    void celebrate();
};

}  // namespace game
