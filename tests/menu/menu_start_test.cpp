// Scene start: first-run keys, restored settings, the offer panel, and the per-frame writes.

#include "engine/audio/audio_source.h"
#include "game/shell/PlayerState.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using game::PlayerState;
namespace keys = game::keys;

using MenuStart = MenuFixture;

// The -1 default tells an absent key from a stored value, since neither 0 nor 1 could be mistaken
// for it.
TEST_F(MenuStart, FreshInstallWritesTheFirstRunKeysAndShowsCarZeroOwned) {
    game::MenuManager& menu = startMenu();
    EXPECT_EQ(engine::Prefs::getInt("carNO0", -1), 1);
    for (const char* key :
         {"unlockModernlevels", "unlockCitylevels", "unlockClassiclevels", "unlockMultilevels"})
        EXPECT_EQ(engine::Prefs::getInt(key, -1), 1) << key;
    // Indexed by car number minus 2, as the keys run from 2 to 14: number 2 needs views[0] = 2
    // videos, number 12 needs views[10] = 9 and number 14 needs views[12] = 4. Number 1 has no
    // entry.
    const int views[] = {2, 3, 3, 2, 3, 3, 4, 3, 4, 4, 9, 10, 4};
    for (int n = 2; n <= 14; ++n)
        EXPECT_EQ(engine::Prefs::getInt("totalVideosToUnlockCar" + std::to_string(n), -1),
                  views[n - 2])
            << "car number " << n;
    // The balance and the videos still to watch are not created at the start, so code that reads
    // them has to cope with absent keys.
    EXPECT_FALSE(engine::Prefs::hasKey("Winscore"));
    EXPECT_FALSE(engine::Prefs::hasKey("videosLeftToUnlockCar2"));
    EXPECT_TRUE(shown(menu.carSelectBtn) || shownSelf(menu.carSelectBtn));
    EXPECT_FALSE(shownSelf(menu.carBuyBtn));
    EXPECT_EQ(menu.nextprevbtncounter, 0);
}

// Presence decides, not value: carNO0 holds 0 and keeps it. The level counts form one group and
// the video totals another, so one existing key leaves the rest of its group unwritten.
TEST_F(MenuStart, FirstRunValuesAreWrittenOnlyWhenTheirKeysAreAbsent) {
    engine::Prefs::setInt("unlockModernlevels", 7);
    engine::Prefs::setInt("totalVideosToUnlockCar2", 5);
    engine::Prefs::setInt("carNO0", 0);
    startMenu();
    EXPECT_EQ(engine::Prefs::getInt("unlockModernlevels"), 7);
    EXPECT_FALSE(engine::Prefs::hasKey("unlockCitylevels")) << "the group is guarded as one";
    EXPECT_EQ(engine::Prefs::getInt("totalVideosToUnlockCar2"), 5);
    EXPECT_FALSE(engine::Prefs::hasKey("totalVideosToUnlockCar3"));
    EXPECT_EQ(engine::Prefs::getInt("carNO0"), 0);
}

// MusicOn is the button that mutes, and MusicOff brings the music back. musiconoff[0] is up while
// music plays and musiconoff[1] while it is muted. The choice is stored as the text "true" or
// "false", not as a number.
TEST_F(MenuStart, MusicMuteIsStoredAndRestoredAtTheNextStart) {
    // A pointer, because each startMenu() builds a new controller and a reference could not be
    // moved to it.
    game::MenuManager* menu = &startMenu();
    press("SoundSetting");
    press("MusicOn");
    EXPECT_EQ(engine::Prefs::getString("audioMute"), "true");
    EXPECT_TRUE(menu->mainmenuaudio->mute);
    EXPECT_FALSE(shownSelf(menu->musiconoff[0]));
    EXPECT_TRUE(shownSelf(menu->musiconoff[1]));

    menu = &startMenu();  // the menu again, built afresh
    EXPECT_TRUE(menu->mainmenuaudio->mute);
    EXPECT_FALSE(shownSelf(menu->musiconoff[0]));
    EXPECT_TRUE(shownSelf(menu->musiconoff[1]));

    press("SoundSetting");
    press("MusicOff");
    EXPECT_EQ(engine::Prefs::getString("audioMute"), "false");
    menu = &startMenu();
    EXPECT_FALSE(menu->mainmenuaudio->mute);
    EXPECT_TRUE(shownSelf(menu->musiconoff[0]));
}

// Pressing SoundOn mutes the clip and stores 1, but the next start comes up unmuted with the first
// icon showing, so the stored code has no say there. Music behaves differently in this respect.
TEST_F(MenuStart, SoundToggleStoresItsCodeButIsNotRestored) {
    game::MenuManager* menu = &startMenu();
    press("SoundSetting");
    press("SoundOn");
    EXPECT_EQ(engine::Prefs::getInt("Soundonff"), 1);
    EXPECT_TRUE(menu->soundclip->mute);
    EXPECT_TRUE(shownSelf(menu->soundonoff[1]));
    menu = &startMenu();
    EXPECT_FALSE(menu->soundclip->mute);
    EXPECT_TRUE(shownSelf(menu->soundonoff[0]));
}

// Stores one of the two volumes and leaves the other out, so a single start covers both sources of
// a slider's value. The restored music volume has to reach the audio source as well as the slider.
TEST_F(MenuStart, SlidersStartAtTheStoredVolumesOrTheirSceneValues) {
    engine::Prefs::setFloat("musicVol", 0.3f);
    game::MenuManager& menu = startMenu();
    EXPECT_FLOAT_EQ(menu.musicslide->value(), 0.3f);
    EXPECT_FLOAT_EQ(menu.mainmenuaudio->volume, 0.3f);
    EXPECT_FLOAT_EQ(menu.soundslider->value(), 1.f) << "no stored sound volume: the scene's";
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("SoundVol"), 1.f) << "written by the first frame";
}

// The match is exact, and whatever is not recognised falls back to left/right: an absent key and
// "Steering" with a capital S both end there.
TEST_F(MenuStart, TheMarkerOfTheStoredSteeringMethodIsShown) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool steering, tilt, leftRight;
    };
    const Case cases[] = {{"steering", true, false, false},
                          {"tilt", false, true, false},
                          {"leftright", false, false, true},
                          {nullptr, false, false, true},
                          {"Steering", false, false, true}};
    for (const Case& c : cases) {
        // The absent case has to delete the key, or it would run with the "leftright" stored by
        // the case before it.
        if (c.stored)
            engine::Prefs::setString("controlers", c.stored);
        else
            engine::Prefs::deleteKey("controlers");
        game::MenuManager& menu = startMenu();
        const std::string what = c.stored ? c.stored : "(absent)";
        EXPECT_EQ(shownSelf(menu.steeringBtn), c.steering) << what;
        EXPECT_EQ(shownSelf(menu.tiltBtn), c.tilt) << what;
        EXPECT_EQ(shownSelf(menu.leftRightBtn), c.leftRight) << what;
    }
}

TEST_F(MenuStart, ControlButtonsStoreTheMethodAndMoveTheMarker) {
    game::MenuManager& menu = startMenu();
    press("SoundSetting");
    press("leftRight");
    // The button is named leftRight but stores "leftright" in lower case, the spelling that the
    // start-up check in the test above uses.
    EXPECT_EQ(engine::Prefs::getString("controlers"), "leftright");
    EXPECT_TRUE(logged("Left Wala"));
    press("tilt");
    EXPECT_EQ(engine::Prefs::getString("controlers"), "tilt");
    EXPECT_TRUE(logged("Tilt Wala"));
    EXPECT_TRUE(shownSelf(menu.tiltBtn));
    EXPECT_FALSE(shownSelf(menu.leftRightBtn));
    pressOp("MenuManager", "SetControlLeft");
    // The side is kept under a key of its own, apart from the steering method.
    EXPECT_EQ(engine::Prefs::getString("ControlsSide"), "Left");
}

// The request is a static flag, so it can be set before the menu exists; the start has to find it
// there. Closing the panel clears it, otherwise the next start would open the offer again.
TEST_F(MenuStart, TheOfferPanelOpensWhenAskedAndItsDismissButtonFollowsTwoSecondsLater) {
    game::MenuManager::rewardedVideoPanel = true;
    game::MenuManager& menu = startMenu();
    EXPECT_TRUE(shown(menu.rewardedVidPanel));
    EXPECT_TRUE(shownAfter(menu.noThanksBtn, 2.0));
    press("rewardvidPanelClose");
    EXPECT_FALSE(shownSelf(menu.rewardedVidPanel));
    EXPECT_FALSE(game::MenuManager::rewardedVideoPanel);
}

TEST_F(MenuStart, WithoutTheRequestTheOfferPanelStaysClosed) {
    game::MenuManager& menu = startMenu();
    // Longer than the two seconds after which the dismiss button appears, so an offer that opens
    // late would also be caught.
    runFor(2.5);
    EXPECT_FALSE(shownSelf(menu.rewardedVidPanel));
}

// The volumes are written every frame; an unchanged value must leave nothing to save.
TEST_F(MenuStart, UnchangedVolumesLeaveTheStoreWithNothingToSave) {
    // Gives the store a file to save to, which the comparison with a saved state needs.
    store.open((dataDir / "prefs.txt").string());
    game::MenuManager& menu = startMenu();
    // Saving after the start takes the first-run keys and the first volume writes out of the
    // picture.
    store.save();
    ASSERT_FALSE(store.hasUnsavedChanges());
    runFor(1.0);
    EXPECT_FALSE(store.hasUnsavedChanges());
    menu.musicslide->setValue(0.25f);
    // One frame is enough to carry the slider's value to both the stored key and the audio source.
    frame();
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("musicVol"), 0.25f);
    EXPECT_FLOAT_EQ(menu.mainmenuaudio->volume, 0.25f);
}

// The key is absent at first and reads as "0". After that the balance is changed in the store
// alone, with no call to the menu, so the label must be rereading it each frame.
TEST_F(MenuStart, TheCoinLabelFollowsTheBalance) {
    game::MenuManager& menu = startMenu();
    EXPECT_EQ(menu.winscore->text, "0");
    engine::Prefs::setInt("Winscore", 1250);
    frame();
    EXPECT_EQ(menu.winscore->text, "1250");
}

// The index counts from 0, so 2 is the third track. The static index, the clip on the source and
// the playing state are checked separately, since each could be right without the others.
TEST_F(MenuStart, TheMenuMusicStartsOnTheStoredTrack) {
    engine::Prefs::setInt("CurrentMusicIndex", 2);
    game::MenuManager& menu = startMenu();
    EXPECT_EQ(game::MenuManager::currentMusicIndex, 2);
    EXPECT_EQ(menu.mainmenuaudio->clip, menu.Game_Music[2]);
    EXPECT_TRUE(menu.mainmenuaudio->isPlaying());
}

}  // namespace
}  // namespace menutest
