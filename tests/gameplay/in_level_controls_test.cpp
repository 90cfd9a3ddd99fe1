// The driving controls and in-level settings on the real driving display and settings
// panel: steering methods and their groups, the hand layouts, the wheel's size, the music
// tracks, for the level-based manager and the differences of the other two.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "content/gameplay/driving_controls.h"
#include "content/gameplay/level_settings_panel.h"
#include "content/scenes/ui_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/slider.h"
#include "game/gameplay/InLevelControls.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/gameplay/LevelMusic.h"
#include "game/shell/PlayerState.h"
#include "vehicle/vehicle_settings.h"

namespace {

using game::ControlsVariant;
using game::InLevelControls;
using game::LevelMusic;
using game::PlayerState;
namespace keys = game::keys;

// A level manager with nothing of its own: the shared fields are all the helpers read.
class BareManager : public game::LevelManagerCore {
  protected:
    // The hooks are inert and levelNumber is a constant, so any change a test sees comes from the
    // helper it called, not from a manager reacting to it.
    bool runButton(std::string_view) override { return false; }
    bool runEnding(std::string_view) override { return false; }
    void onLevelWon() override {}
    void onLevelFailed() override {}
    int levelNumber() const override { return 1; }
};

// Every test gets its own preference file, engine and scene. The pointers in controls, panel,
// manager and audio lead into the scene built last. Loading "Level" again refills them, so a
// pointer copied out before a load must not be used after it.
class InLevelControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing one file. Tests in
        // the same process do reuse the name, so a leftover file is removed before the store opens
        // it and each test starts with nothing stored.
        prefsFile = std::filesystem::temp_directory_path() /
                    ("parkade-controls-test-" + std::to_string(::getpid()) + ".txt");
        std::filesystem::remove(prefsFile);
        store.open(prefsFile.string());
        engine::Prefs::use(&store);
        // The vehicle settings are one object for the whole process and outlive the engine, so
        // they are reset here or the steering flags of the previous test would still be set.
        vehicle::VehicleSettings::instance() = {};
        // The build function runs on every load of "Level", not just this one, and so also refills
        // the fixture's pointers when a test loads the scene a second time.
        engine->setBuildList({{0, "Level", [this](engine::Scene& s) { build(s); }}});
        engine->loadSceneNow("Level");
    }
    void TearDown() override {
        // The engine goes first, while Prefs still has a live store for anything that uses it
        // during destruction. Only then is the store detached and the file deleted.
        engine.reset();
        engine::Prefs::use(nullptr);
        store.open("");
        std::filesystem::remove(prefsFile);
    }

    void build(engine::Scene& s) {
        engine::Engine::BuildScope scope(s.engine());
        engine::Entity& canvas = content::makeCanvas(s, "Canvas");
        controls = content::buildDrivingControls(s, canvas);
        panel = content::buildLevelSettingsPanel(s, canvas, "GameManager");
        manager = &s.createEntity("Manager").addComponent<BareManager>();
        // The manager receives the same objects that controls and panel hold. That is why a test
        // can act through the manager and then check the result on the fixture's own pointers.
        content::fillDrivingControlFields(*manager, controls);
        content::fillSettingsFields(*manager, panel);
        audio = &s.createEntity("Music").addComponent<engine::AudioSource>();
        manager->mainAudio = audio;
        // Four separate clip objects give the tracks 0 to 3. The wrap tests depend on that count,
        // and comparing clip pointers tells which track was chosen.
        for (int i = 0; i < 4; ++i)
            manager->Game_Music.push_back(std::make_shared<engine::AudioClip>(
                "Track" + std::to_string(i), 8000, 1, std::vector<float>(8000, 0.f)));
    }

    // The manager pointer is read at the call, so a helper made after a reload works on the new
    // scene's manager. Tests often make a new helper for each step, and the effects of one must be
    // visible to the next.
    InLevelControls controlsOf(ControlsVariant v = ControlsVariant::levelBased()) {
        return InLevelControls(*manager, v);
    }
    LevelMusic musicOf(ControlsVariant v = ControlsVariant::levelBased()) {
        return LevelMusic(*manager, v);
    }

    static engine::Vec2 centre(const engine::RectTransform* r) { return r->canvasRect().center(); }
    // Every control sits on its place of that side.
    void expectOnPlaces(const InLevelControls&, bool left) {
        // Controls and places are paired by index, so the order of the two place arrays has to
        // match that of the controls. The count of 7 is fixed here: a control added beyond it
        // would not be checked until the loop is widened.
        const auto& places = left ? controls.leftPlaces : controls.rightPlaces;
        for (std::size_t i = 0; i < 7; ++i) {
            const engine::Vec2 got = centre(controls.controls[i]);
            const engine::Vec2 want = centre(places[i]);
            EXPECT_NEAR(got.x, want.x, 0.01f) << controls.controls[i]->entity().name();
            EXPECT_NEAR(got.y, want.y, 0.01f) << controls.controls[i]->entity().name();
        }
    }
    bool shown(engine::Entity* e) const { return e->activeSelf(); }
    // Only x is read, so a change that scales the axes differently would need its own check.
    float wheelScale() const { return controls.SteeringWheel->transform().localScale().x; }

    std::filesystem::path prefsFile;
    // Declared before the engine and therefore destroyed after it.
    engine::PrefStore store;
    // No test here advances the clock or runs a frame. The effects are checked right after the
    // call, so they have to happen at once and not in a later update.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(
        engine::EngineConfig{std::make_shared<engine::SimulatedClock>(), 0.02f});
    content::DrivingControls controls;
    content::LevelSettingsPanel panel;
    BareManager* manager = nullptr;
    engine::AudioSource* audio = nullptr;
    engine::LogCapture log;
};

TEST_F(InLevelControlsTest, AFreshInstallStartsWithTheWheelOnTheRightAtScaleOneAndAHalf) {
    // The controls are built away from their places, so the layout is seen to move them.
    for (auto* c : controls.controls) c->setAnchoredPosition(c->anchoredPosition() + 77.f);
    InLevelControls c = controlsOf();
    c.setControllers();
    c.setSteeringSize();
    const auto& s = vehicle::VehicleSettings::instance();
    EXPECT_TRUE(s.useSteeringWheel);
    EXPECT_FALSE(s.useAccelerometer);
    expectOnPlaces(c, false);
    // With the wheel method buttoncontrl is the group on show and Steeringcontrl the hidden one;
    // "leftright" turns this round. The same pairing is expected throughout these tests.
    EXPECT_TRUE(shown(controls.buttoncontrl));
    EXPECT_FALSE(shown(controls.Steeringcontrl));
    // Only the button leading to the other side is offered: on the right-hand layout that is the
    // left-hand button.
    EXPECT_TRUE(shown(panel.LeftHandControlBtn));
    EXPECT_FALSE(shown(panel.RightHandControlBtn));
    EXPECT_FLOAT_EQ(wheelScale(), 1.5f);
    EXPECT_FLOAT_EQ(panel.SteeringSlider->getComponent<engine::Slider>()->value(), 1.5f);
    EXPECT_EQ(PlayerState::get(keys::ControlsSide), "Right");
    EXPECT_TRUE(log.contains("Steering"));
}

TEST_F(InLevelControlsTest, TiltKeepsTheGroupsAndTheButtonsSwapThem) {
    InLevelControls c = controlsOf();
    // Choosing the wheel first puts the groups in a known state, so it can be seen that tilt does
    // not touch them.
    c.chooseMethod("steering");
    c.chooseMethod("tilt");
    // This is a reference to the shared settings, so the checks after the next method change read
    // the new flags through it.
    const auto& s = vehicle::VehicleSettings::instance();
    EXPECT_TRUE(s.useAccelerometer);
    EXPECT_FALSE(s.useSteeringWheel);
    EXPECT_TRUE(shown(controls.buttoncontrl)) << "tilt leaves the groups as they were";
    EXPECT_FALSE(shown(controls.Steeringcontrl));
    c.chooseMethod("leftright");
    // The buttons have no flag of their own: "leftright" is the state in which both the tilt and
    // the wheel flag are off.
    EXPECT_FALSE(s.useAccelerometer);
    EXPECT_FALSE(s.useSteeringWheel);
    EXPECT_FALSE(shown(controls.buttoncontrl));
    EXPECT_TRUE(shown(controls.Steeringcontrl));
    EXPECT_EQ(PlayerState::get(keys::controlers), "leftright");
}

TEST_F(InLevelControlsTest, TheMultiLevelMethodsLogOnlyTheButtonsMethod) {
    InLevelControls multi = controlsOf(ControlsVariant::multiLevel());
    multi.chooseMethod("steering");
    multi.chooseMethod("tilt");
    // The level-based variant logs "Steering" for the same choice, so these two checks pin down a
    // difference between the variants.
    EXPECT_FALSE(log.contains("Steering"));
    EXPECT_FALSE(log.contains("Tilt"));
    EXPECT_TRUE(shown(controls.buttoncontrl));
    multi.chooseMethod("leftright");
    EXPECT_TRUE(log.contains("Left Right"));
    EXPECT_FALSE(shown(controls.buttoncontrl));
    EXPECT_TRUE(shown(controls.Steeringcontrl));
    // Its wheel groups come before the layout: the same groups in the end.
    multi.chooseMethod("steering");
    EXPECT_TRUE(shown(controls.buttoncontrl));
    EXPECT_FALSE(shown(controls.Steeringcontrl));
    // No side is stored in this test, so the right-hand places apply.
    expectOnPlaces(multi, false);
}

TEST_F(InLevelControlsTest, APanelWithoutTheSizeAndMusicRows) {
    // This build function fills panel and nothing else. The other fixture pointers still belong to
    // the scene loaded in SetUp, so after the load the test reads only panel and looks objects up
    // by path.
    engine->setBuildList({{0, "FreeDrive", [this](engine::Scene& s) {
                               engine::Engine::BuildScope scope(s.engine());
                               engine::Entity& canvas = content::makeCanvas(s, "Canvas");
                               panel = content::buildLevelSettingsPanel(
                                   s, canvas,
                                   content::LevelSettingsPanelDef{.managerClass = "FreeModeManager",
                                                                  .steeringSizeRow = false,
                                                                  .musicRows = false});
                           }}});
    engine->loadSceneNow("FreeDrive");
    // A row that is left out leaves its pointers null, which is how code using the struct can tell
    // that the row is absent.
    EXPECT_EQ(panel.SteeringSlider, nullptr);
    EXPECT_EQ(panel.MusicSlider, nullptr);
    EXPECT_EQ(panel.PlayMusicbtn, nullptr);
    EXPECT_EQ(engine->findPath("/Canvas/settingsPanel/NextMusic"), nullptr);
    // The hand buttons, OK and the steering methods do not depend on either row option and must
    // remain.
    ASSERT_NE(panel.LeftHandControlBtn, nullptr);
    EXPECT_NE(engine->findPath("/Canvas/settingsPanel/OK"), nullptr);
    EXPECT_NE(engine->findPath("/Canvas/settingsPanel/TiltMethod"), nullptr);
}

TEST_F(InLevelControlsTest, AnUnknownMethodChangesNothing) {
    // The value is written straight to the store, as chooseMethod is not what is tested. The left
    // side and the cleared wheel flag are chosen to expose a fallback: applying the layout would
    // move the controls off the right, and falling back to the wheel would set the flag.
    PlayerState::set(keys::controlers, "joystick");
    PlayerState::set(keys::ControlsSide, "Left");
    vehicle::VehicleSettings::instance().useSteeringWheel = false;
    const engine::Vec2 before = centre(controls.controls[0]);
    controlsOf().setControllers();
    EXPECT_FALSE(vehicle::VehicleSettings::instance().useSteeringWheel);
    EXPECT_EQ(centre(controls.controls[0]), before);
    EXPECT_TRUE(shown(controls.buttoncontrl));
    EXPECT_FALSE(shown(controls.Steeringcontrl));
}

TEST_F(InLevelControlsTest, TheHandSwitchMovesEveryControlAndIsFlushedAtOnce) {
    InLevelControls c = controlsOf();
    // Taken before the switch, because the places may differ in size from the controls and only
    // their positions may be taken over.
    const engine::Vec2 wheelSize = controls.controls[2]->canvasRect().size();
    c.leftHandControls();
    expectOnPlaces(c, true);
    EXPECT_EQ(controls.controls[2]->canvasRect().size(), wheelSize) << "only positions change";
    EXPECT_FALSE(shown(panel.LeftHandControlBtn));
    EXPECT_TRUE(shown(panel.RightHandControlBtn));
    EXPECT_EQ(PlayerState::get(keys::ControlsSide), "Left");
    EXPECT_FALSE(store.hasUnsavedChanges());
    // The wheel went to the right, the pedals to the left.
    EXPECT_GT(centre(controls.controls[2]).x, centre(controls.controls[0]).x);
    // The arrows keep their order: left of right.
    EXPECT_LT(centre(controls.controls[6]).x, centre(controls.controls[5]).x);

    PlayerState::set(keys::musicVol, 0.3f);  // something unsaved
    c.rightHandControls();
    expectOnPlaces(c, false);
    // The flush covers the whole store: the pending music volume is written along with the side.
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(PlayerState::get(keys::ControlsSide), "Right");
    EXPECT_LT(centre(controls.controls[2]).x, centre(controls.controls[0]).x);
}

TEST_F(InLevelControlsTest, TheStoredSideIsTheLayoutOfTheNextLevel) {
    // This helper stores the side and moves only the controls of the old scene. The new scene
    // starts on the right again, so the left layout seen at the end can come only from the stored
    // value.
    controlsOf().leftHandControls();
    engine->loadSceneNow("Level");  // a fresh scene, built on the right
    controlsOf().setControllers();
    expectOnPlaces(controlsOf(), true);
}

TEST_F(InLevelControlsTest, TheSizeSliderScalesTheWheelAndIsFlushed) {
    // One call scales the wheel, stores the value, flushes it and logs it.
    controlsOf().steeringSizeChanged(0.8f);
    EXPECT_FLOAT_EQ(wheelScale(), 0.8f);
    EXPECT_FLOAT_EQ(PlayerState::get(keys::SteeringSize), 0.8f);
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(log.contains("0.8"));
    // The multi-level manager stores a value outside 0.5..1.5 but leaves the wheel.
    controlsOf(ControlsVariant::multiLevel()).steeringSizeChanged(1.8f);
    EXPECT_FLOAT_EQ(PlayerState::get(keys::SteeringSize), 1.8f);
    EXPECT_FLOAT_EQ(wheelScale(), 0.8f);
    // The level-based variant has no such range: the same 1.8 that left the wheel at 0.8 a moment
    // ago now scales it.
    controlsOf().steeringSizeChanged(1.8f);
    EXPECT_FLOAT_EQ(wheelScale(), 1.8f);
}

TEST_F(InLevelControlsTest, TracksWrapBothWaysAndTheMultiLevelNextIsNotStored) {
    LevelMusic m = musicOf();
    // With four tracks, going back from 0 gives 3, and going on from 3 gives 0. Both steps store
    // the new index.
    manager->currentMusicIndex = 0;
    m.previous();
    EXPECT_EQ(manager->currentMusicIndex, 3);
    EXPECT_EQ(audio->clip, manager->Game_Music[3]);
    EXPECT_EQ(PlayerState::get(keys::CurrentMusicIndex), 3);
    m.next();
    EXPECT_EQ(manager->currentMusicIndex, 0);
    EXPECT_EQ(audio->clip, manager->Game_Music[0]);
    EXPECT_EQ(PlayerState::get(keys::CurrentMusicIndex), 0);
    musicOf(ControlsVariant::multiLevel()).next();
    EXPECT_EQ(manager->currentMusicIndex, 1);
    // The manager has moved on to track 1 while the store still holds the 0 written by the
    // level-based step.
    EXPECT_EQ(PlayerState::get(keys::CurrentMusicIndex), 0);
    // Beyond the last track, back lands on track 3 too.
    EXPECT_EQ(LevelMusic::previousTrack(7, 4), 3);
    // Inside the range it is a plain step back, from 2 to 1.
    EXPECT_EQ(LevelMusic::previousTrack(2, 4), 1);
}

TEST_F(InLevelControlsTest, StopTwiceStopsThenPlaysTheSameTrackFromItsStart) {
    LevelMusic m = musicOf();
    m.playTrack(2);
    EXPECT_TRUE(audio->isPlaying());
    m.stopOrPlay();
    EXPECT_FALSE(audio->isPlaying());
    // The same call both stops and plays; musicStop records which of the two states the music is
    // in.
    EXPECT_TRUE(manager->musicStop);
    // PauseMusicbtn is on show while the music is stopped and PlayMusicbtn while it plays, so the
    // shown button tells the current state.
    EXPECT_TRUE(shown(panel.PauseMusicbtn));
    EXPECT_FALSE(shown(panel.PlayMusicbtn));
    m.stopOrPlay();
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(audio->clip, manager->Game_Music[2]);
    EXPECT_EQ(audio->time(), 0.f);
    EXPECT_FALSE(shown(panel.PauseMusicbtn));
    EXPECT_TRUE(shown(panel.PlayMusicbtn));
}

TEST_F(InLevelControlsTest, TheMusicSliderSetsTheVolumeAndStoresIt) {
    // The source's volume and the stored value change in the same call, with no scaling between
    // them.
    musicOf().volumeChanged(0.25f);
    EXPECT_FLOAT_EQ(audio->volume, 0.25f);
    EXPECT_FLOAT_EQ(PlayerState::get(keys::musicVol), 0.25f);
}

TEST_F(InLevelControlsTest, TheSettingsPanelOpensAndCloses) {
    for (ControlsVariant v : {ControlsVariant::levelBased(), ControlsVariant::multiLevel(),
                              ControlsVariant::freeDrive()}) {
        // A different helper closes the panel than the one that opened it, so whether it is open
        // has to live in the panel object itself.
        controlsOf(v).openSettings();
        EXPECT_TRUE(shown(panel.settingsPanel));
        controlsOf(v).closeSettings();
        EXPECT_FALSE(shown(panel.settingsPanel));
    }
}

}  // namespace
