/*
 * Counts the car's crashes and decides how the level ends, passing the result to the level manager
 * through its iswin and isfailed flags. The third crash freezes the car and either fails the level
 * or puts up the revive panel; the manager's revive flag, polled every frame, then lets the car
 * drive on. Reaching the finish sets cir, and the per-frame update celebrates until a delayed call
 * reports the win. onStart has to run first, since it reads the mode by which the manager is
 * found.
 */
#include "game/gameplay/cardetection.h"

#include "engine/core/class_registry.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/vibration.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/gameplay/ActiveLevelManager.h"
#include "game/gameplay/GoCr.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/services/FirebaseManager.h"

namespace game {
namespace {

constexpr std::int32_t kCrashesToFail = 3;
constexpr float kRevivePanelDelay = 1.f;
constexpr float kReviveGrace = 2.f;
constexpr float kCompleteDelay = 2.5f;
constexpr float kFailVolume = 0.7f;
constexpr float kCompleteVolume = 1.f;
constexpr std::size_t kControlsPanel = 3;
constexpr std::size_t kRevivePanel = 5;

engine::FieldValue clipName(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return std::monostate{};
    return clip->name();
}

engine::FieldValue templateName(const engine::Blueprint& blueprint) {
    if (!blueprint) return std::monostate{};
    return blueprint.name;
}

// A count of 2 gives "02/03". The leading zero is fixed, so the text keeps its width only for
// counts below 10.
std::string crashCountText(std::int32_t count) {
    // Appended step by step: GCC 12 warns falsely (-Wrestrict) on "literal" + string at -O3.
    std::string text = "0";
    text += std::to_string(count);
    text += "/03";
    return text;
}

}  // namespace

// --- Scene start and contacts ----------------------------------------------------------------

void cardetection::onStart() {
    carcrashchance = 0;
    audiosound = entity().getComponentInChildren<engine::AudioSource>(true);
    // Read once: a mode stored later does not change which manager this car reports to.
    playerprefstore = engine::Prefs::getString("thisModeSelected");
}

void cardetection::onCollisionEnter(const engine::Collision& collision) {
    if (collision.collider && collision.collider->entity().compareTag("isfailed"))
        crash(collision.collider->entity());
}

void cardetection::onTriggerEnter(engine::Collider& other) {
    if (!other.entity().compareTag("Comple")) return;
    cir = true;
    setPanel(kControlsPanel, false);
}

void cardetection::crash(const engine::Entity& obstacle) {
    // A failed level stays failed: the frozen car may still be touched.
    if (reviving || carcrashchance >= kCrashesToFail) return;
    // Counts of 1 and 2 only vibrate and update the label. The count then stays at 3 until a
    // revive resets it, which keeps further contacts out.
    ++carcrashchance;
    engine::Vibration::vibrate();
    showCrashCount(crashCountText(carcrashchance));
    if (carcrashchance < kCrashesToFail) return;

    setPanel(kControlsPanel, false);
    freezeCar();
    engine::Vibration::vibrate();
    if (fail)
        entity().scene().engine().instantiate(fail, obstacle.transform().position(),
                                              obstacle.transform().rotation());
    playOnce(levelfail, kFailVolume);
    const FirebaseManager* remote = FirebaseManager::Instance;
    // The revive is offered once: revivechance becomes 1 when it is used, and nothing here sets it
    // back. A missing or switched-off remote configuration fails the level directly.
    if (revivechance != 0 || !remote || !remote->revivemepanel) {
        Delay();
        return;
    }
    invokeLater("revive", kRevivePanelDelay, [this] { revive(); });
    // Outlasts the reset of the crash count: once a revive sets that to 0, only this flag holds
    // off new crashes until revived() runs.
    reviving = true;
}

// --- Every frame -----------------------------------------------------------------------------

void cardetection::onUpdate() {
    const LevelManagerCore* level = manager();
    // The manager's flag is not cleared here, so the test of revivechance is what keeps the revive
    // from being repeated on every frame.
    if (level && level->revive && revivechance == 0) {
        revivechance = 1;
        carcrashchance = 0;
        resumegameplay();
        showCrashCount("00/03");
    }
    if (cir) celebrate();
}

// Runs on every frame while cir is set, about 150 times in the 2.5 s wait at 60 frames per second.
// The sound and fireworks are therefore guarded by once, and the completion call by isInvoking.
void cardetection::celebrate() {
    freezeCar();
    if (!once) {
        if (firej) {
            const engine::Entity* at = fireworkpos.get();
            const engine::Transform& pose = at ? at->transform() : transform();
            entity().scene().engine().instantiate(firej, pose.position(), pose.rotation());
        }
        playOnce(levelcom, kCompleteVolume);
        once = true;
    }
    if (GoCr* countdown = GoCr::_Instance)
        if (engine::Entity* buttons = countdown->uibut.get()) buttons->setActive(false);
    // One pending completion is enough: the manager takes a win once per level.
    if (!isInvoking("DelayCom")) invokeLater("DelayCom", kCompleteDelay, [this] { DelayCom(); });
}

// --- Operations ------------------------------------------------------------------------------

void cardetection::Delay() {
    // Nothing waits here despite the name: crash() calls this directly when there is no revive to
    // offer, and the level counts as failed at once.
    if (LevelManagerCore* level = manager()) level->isfailed = true;
    setPanel(kRevivePanel, false);
    setPanel(kControlsPanel, false);
}

void cardetection::revive() {
    setPanel(kControlsPanel, false);
    setPanel(kRevivePanel, true);
}

void cardetection::resumegameplay() {
    if (engine::Rigidbody* rb = body()) {
        rb->setConstraints(engine::RigidbodyConstraints::None);
        rb->setKinematic(false);
    }
    // The car can move again right away, but obstacles do not count for another 2 s, which leaves
    // time to drive clear of the one it hit.
    invokeLater("revived", kReviveGrace, [this] { revived(); });
}

void cardetection::revived() {
    reviving = false;
}

void cardetection::DelayCom() {
    // Ends the celebration. Were cir left set, the next frame would find no pending call and
    // schedule another completion.
    cir = false;
    if (LevelManagerCore* level = manager()) level->iswin = true;
}

// --- Helpers ---------------------------------------------------------------------------------

LevelManagerCore* cardetection::manager() const {
    return levelManagerForMode(playerprefstore);
}

engine::Rigidbody* cardetection::body() const {
    return entity().getComponent<engine::Rigidbody>();
}

void cardetection::freezeCar() {
    engine::Rigidbody* rb = body();
    if (!rb) return;
    // celebrate() comes through here every frame, so each value is written only when it differs.
    if (rb->constraints() != engine::RigidbodyConstraints::FreezeAll)
        rb->setConstraints(engine::RigidbodyConstraints::FreezeAll);
    if (!rb->isKinematic()) rb->setKinematic(true);
}

void cardetection::showCrashCount(const std::string& text) {
    if (LevelManagerCore* level = manager())
        if (engine::Text* label = level->CrashText.get()) label->text = text;
}

void cardetection::setPanel(std::size_t index, bool shown) {
    LevelManagerCore* level = manager();
    // A scene may have fewer panels than the fixed indices 3 and 5 expect; a missing one is passed
    // over.
    if (!level || index >= level->GameManagerpanels.size()) return;
    if (engine::Entity* panel = level->GameManagerpanels[index].get()) panel->setActive(shown);
}

void cardetection::playOnce(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
    // Needs both the source found at the start and a clip; without either, the event passes
    // silently and the rest of the sequence goes on.
    if (engine::AudioSource* source = audiosound.get(); source && clip)
        source->playOneShot(clip, volume);
}

void cardetection::registerClass() {
    using C = cardetection;
    engine::registerClass<C>("cardetection")
        .field("reviving", &C::reviving)
        .field("revivechance", &C::revivechance)
        .field("cir", &C::cir)
        .field("audiosound", &C::audiosound)
        .field("fireworkpos", &C::fireworkpos)
        .field("once", &C::once)
        .field("playerprefstore", &C::playerprefstore)
        .field("carcrashchance", &C::carcrashchance)
        // Clips and templates read as their names, none when they are not set.
        .computed("levelfail", engine::FieldKind::String,
                  [](C& c) { return clipName(c.levelfail); })
        .computed("levelcom", engine::FieldKind::String, [](C& c) { return clipName(c.levelcom); })
        .computed("firej", engine::FieldKind::String, [](C& c) { return templateName(c.firej); })
        .computed("fail", engine::FieldKind::String, [](C& c) { return templateName(c.fail); })
        .op("Delay", &C::Delay)
        .op("revive", &C::revive)
        .op("resumegameplay", &C::resumegameplay)
        .op("revived", &C::revived)
        .op("DelayCom", &C::DelayCom);
}

}  // namespace game
