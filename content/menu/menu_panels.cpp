// The main panel, settings, exit confirmation, the pop-ups, the coin bar, the loading panel
// and the menu's sound sources.

#include "content/menu/main_menu_scene.h"
#include "content/menu/menu_scene_parts.h"
#include "content/scenes/ui_builder.h"
#include "engine/audio/procedural_clips.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace content::menu {
namespace {

using engine::Ref;

// Scene paths that the "Play" button passes as text to SetFalse and SetTrue. They repeat the
// canvas name given in buildMainMenu and the panel names given to panel(), so a change to one of
// those names has to be made here too.
constexpr const char* kMainPanelPath = "/MenuCanvas/MainPanel";
constexpr const char* kGaragePanelPath = "/MenuCanvas/GaragePanel";

engine::Text& title(MenuScene& m, engine::Entity& parent, const std::string& text,
                    engine::Vec2 anchor = {0.5f, 0.86f}, float size = 110.f) {
    // The text box grows with the font, to 1.4 times its size: 110 gives a height of 154, and 70
    // gives 98.
    engine::Text& t = uiText(m.scene, "Title", parent, text, anchor, {1400, size * 1.4f}, {}, size);
    t.color = kAccent;
    t.bold = true;
    return t;
}

// A slider from 0 to max with a fill bar, laid out by the scene.
engine::Slider& slider(MenuScene& m, engine::Entity& parent, const std::string& name,
                       engine::Vec2 anchor, engine::Vec2 size, float max, float value) {
    engine::Entity& e = uiImage(m.scene, name, parent, anchor, size, kCard).entity();
    // The fill starts with no width; the slider gets its rect through fillRect below, to draw the
    // value with.
    engine::Entity& fill = uiImage(m.scene, "Fill", e, {0.f, 0.5f}, {0, size.y}, kAccent).entity();
    auto& s = e.addComponent<engine::Slider>();
    s.minValue = 0.f;
    s.maxValue = max;
    s.fillRect = Ref<engine::RectTransform>(fill.getComponent<engine::RectTransform>());
    // The value is set after the limits, so that it is placed in the final range, and without
    // notifying, so that building the scene does not count as a change by the player.
    s.setValueWithoutNotify(value);
    return s;
}

// Two faces of one toggle at the same spot: [0] shown at first, [1] hidden.
void toggleFaces(MenuScene& m, engine::Entity& parent, const std::string& onName,
                 const std::string& onLabel, const std::string& offName,
                 const std::string& offLabel, engine::Vec2 anchor,
                 std::vector<Ref<engine::Entity>>& faces) {
    engine::Button& on =
        menuButton(m, parent, onName, onLabel, {.anchor = anchor, .size = {340, 90}});
    engine::Button& off =
        menuButton(m, parent, offName, offLabel, {.anchor = anchor, .size = {340, 90}});
    // Both faces share one anchor and size, so just one may be active at a time. Whoever switches
    // the toggle has to change both entities, or the two overlap or the spot is left empty.
    off.entity().setActive(false);
    faces = {Ref<engine::Entity>(on.entity()), Ref<engine::Entity>(off.entity())};
}

}  // namespace

// Creates separate sources for music and sounds, so that each can have its own volume and only the
// music loops. Neither plays on awake: the scene stays silent until something starts a source.
void buildMenuAudio(MenuScene& m) {
    engine::Entity& music = m.scene.createEntity("MenuMusic");
    auto& musicSource = music.addComponent<engine::AudioSource>();
    musicSource.loop = true;
    musicSource.playOnAwake = false;
    engine::Entity& sounds = m.scene.createEntity("MenuSounds");
    auto& soundSource = sounds.addComponent<engine::AudioSource>();
    soundSource.playOnAwake = false;
    m.menu.mainmenuaudio = Ref<engine::AudioSource>(musicSource);
    m.menu.soundclip = Ref<engine::AudioSource>(soundSource);
    // A track's place in Game_Music equals its loop number, from 0 to kMusicLoops - 1.
    for (int i = 0; i < engine::ProceduralClips::kMusicLoops; ++i)
        m.menu.Game_Music.push_back(engine::ProceduralClips::music(i));
    m.menu.impact = engine::ProceduralClips::click();
}

void buildCoinBar(MenuScene& m) {
    // Anchored to the canvas's upper right corner, so the negative offsets move the bar left and
    // down into the screen. Its parent is the canvas and not a panel, which lets one bar serve
    // several screens.
    engine::Entity& bar =
        uiImage(m.scene, "CoinBar", m.canvas, {1.f, 1.f}, {360, 90}, kCard, {-200, -60}).entity();
    coinIcon(m, bar, 64.f, {50, 0});
    engine::Text& balance =
        uiText(m.scene, "Winscore", bar, "0", {0.6f, 0.5f}, {240, 80}, {}, 52.f);
    m.menu.winscore = Ref<engine::Text>(balance);
}

void buildMainPanel(MenuScene& m) {
    // The main panel is built shown, as the screen the menu opens on; the other panels here leave
    // that argument out.
    engine::Entity& p = panel(m, "MainPanel", kBackdrop, true);
    m.menu.MainmenuPanels[game::MenuManager::kMainPanel] = Ref<engine::Entity>(p);
    title(m, p, "PARKADE");
    // Between the title and "Play", clear of the native ad card on the left and of the
    // banner: shown while the save file cannot be read.
    engine::Image& notice =
        uiImage(m.scene, "SaveNotice", p, {0.5f, 0.74f}, {900, 50}, {0.f, 0.f, 0.f, 0.55f});
    uiText(m.scene, "Text", notice.entity(), kSaveNoticeText, {0.5f, 0.5f}, {900, 50}, {}, 28.f)
        .color = {1.f, 0.85f, 0.4f, 1.f};
    // Decided once, while the scene is built. The text is a child of the notice, so it is hidden
    // along with its dark strip.
    notice.entity().setActive(!engine::Prefs::store().keepsProgress());
    // "Play" leads on to the garage.
    engine::Button& play =
        menuButton(m, p, "Play", "PLAY", {.anchor = {0.5f, 0.62f}, .size = {560, 140}});
    // These calls come on top of the "Play" command that menuButton has already wired to the
    // click. "GARAGE" below has no such bindings and relies on its "CarSetting" command alone.
    play.bind("MenuManager", "SetFalse", kMainPanelPath);
    play.bind("MenuManager", "SetTrue", kGaragePanelPath);
    menuButton(m, p, "CarSetting", "GARAGE", {.anchor = {0.5f, 0.49f}, .size = {560, 110}});
    menuButton(m, p, "SoundSetting", "SETTINGS", {.anchor = {0.34f, 0.37f}, .size = {300, 90}});
    menuButton(m, p, "dailyReward", "DAILY REWARD", {.anchor = {0.5f, 0.37f}, .size = {300, 90}});
    menuButton(m, p, "QuitSetting", "QUIT", {.anchor = {0.66f, 0.37f}, .size = {300, 90}});
    menuButton(m, p, "RateUs", "RATE US", {.anchor = {0.1f, 0.21f}, .size = {280, 70}});
    menuButton(m, p, "MoreGames", "MORE GAMES", {.anchor = {0.26f, 0.21f}, .size = {280, 70}});
    menuButton(m, p, "Privcypolicy", "PRIVACY", {.anchor = {0.42f, 0.21f}, .size = {280, 70}});
    // The promoted games: two rows of three tiles in the lower right corner, each wide
    // enough for the longest name. The bottom strip stays clear for the banner ad.
    const char* games[] = {"Brannoc", "Yarrowind", "Pellinor", "Quenstead", "Haldrum", "Corvessa"};
    for (int i = 0; i < 6; ++i) {
        // One name makes the entity name, the label and the handler: "Haldrum" gives
        // "PromoHaldrum" and "AD_Haldrum". A new entry therefore needs a MenuManager handler of
        // that name, and the loop's count must follow the table. It is a std::string because two
        // character pointers cannot be joined with +.
        const std::string game = games[i];
        // The column is i % 3 and the row changes at 3: tile 4 falls in the middle column of the
        // lower row, at 0.64 + 0.12 = 0.76 across and 0.205 up.
        const engine::Vec2 anchor{0.64f + 0.12f * static_cast<float>(i % 3),
                                  i < 3 ? 0.275f : 0.205f};
        engine::Button& tile =
            menuOp(m, p, "Promo" + game, game, "AD_" + game, {.anchor = anchor, .size = {210, 62}});
        tile.entity().getComponent<engine::Image>()->color = kCalm;
        labelSize(tile, 30.f);
    }
}

// The settings sit in the left part and the lower right corner: the rectangle ad the panel
// shows takes the upper right, and the banner the bottom strip.
void buildSettingsPanel(MenuScene& m) {
    engine::Entity& p = panel(m, "SettingsPanel", kBackdrop);
    m.menu.MainmenuPanels[game::MenuManager::kSettingsPanel] = Ref<engine::Entity>(p);
    title(m, p, "SETTINGS", {0.29f, 0.9f}, 90.f);

    uiText(m.scene, "MusicLabel", p, "Music", {0.07f, 0.76f}, {220, 60}, {}, 44.f);
    // Both volume sliders run from 0 to 1 and are built full; a saved volume is not read here.
    m.menu.musicslide =
        Ref<engine::Slider>(slider(m, p, "MusicSlider", {0.24f, 0.76f}, {340, 40}, 1.f, 1.f));
    uiText(m.scene, "SoundLabel", p, "Sound", {0.07f, 0.66f}, {220, 60}, {}, 44.f);
    m.menu.soundslider =
        Ref<engine::Slider>(slider(m, p, "SoundSlider", {0.24f, 0.66f}, {340, 40}, 1.f, 1.f));
    toggleFaces(m, p, "MusicOn", "MUSIC ON", "MusicOff", "MUSIC OFF", {0.45f, 0.76f},
                m.menu.musiconoff);
    toggleFaces(m, p, "SoundOn", "SOUND ON", "SoundOff", "SOUND OFF", {0.45f, 0.66f},
                m.menu.soundonoff);

    // Music tracks: previous, stop/play (two faces), next.
    menuOp(m, p, "PreviousTrack", "< TRACK", "PreviousMusic",
           {.anchor = {0.1f, 0.54f}, .size = {240, 80}});
    // Both faces call StopMusic with the same arguments, so the handler cannot tell from the click
    // which one was pressed and has to know by itself whether music is playing. As with the other
    // toggles, one face is active at a time.
    engine::Button& playing = menuOp(m, p, "PlayMusicbtn", "STOP MUSIC", "StopMusic",
                                     {.anchor = {0.27f, 0.54f}, .size = {300, 80}});
    engine::Button& paused = menuOp(m, p, "PauseMusicbtn", "PLAY MUSIC", "StopMusic",
                                    {.anchor = {0.27f, 0.54f}, .size = {300, 80}});
    paused.entity().setActive(false);
    m.menu.PlayMusicbtn = Ref<engine::Entity>(playing.entity());
    m.menu.PauseMusicbtn = Ref<engine::Entity>(paused.entity());
    menuOp(m, p, "NextTrack", "TRACK >", "NextMusic",
           {.anchor = {0.44f, 0.54f}, .size = {240, 80}});

    // Steering method, each button with the marker shown for the chosen one.
    uiText(m.scene, "ControlsLabel", p, "Steering", {0.27f, 0.44f}, {600, 60}, {}, 44.f);
    engine::Button& steering =
        menuButton(m, p, "steering", "WHEEL", {.anchor = {0.1f, 0.35f}, .size = {300, 100}});
    engine::Button& tilt =
        menuButton(m, p, "tilt", "TILT", {.anchor = {0.27f, 0.35f}, .size = {300, 100}});
    engine::Button& leftRight =
        menuButton(m, p, "leftRight", "BUTTONS", {.anchor = {0.44f, 0.35f}, .size = {300, 100}});
    // Despite their names, these three references hold the markers and not the buttons:
    // deactivating tiltBtn hides the dot on "TILT" and leaves the button usable. The builder does
    // not pick the chosen method, so the markers have to be set from the current setting before
    // the panel is seen.
    m.menu.steeringBtn = Ref<engine::Entity>(marker(m, steering.entity(), "steeringBtn"));
    m.menu.tiltBtn = Ref<engine::Entity>(marker(m, tilt.entity(), "tiltBtn"));
    m.menu.leftRightBtn = Ref<engine::Entity>(marker(m, leftRight.entity(), "leftRightBtn"));

    uiText(m.scene, "SideLabel", p, "Controls side", {0.78f, 0.3f}, {600, 60}, {}, 40.f);
    engine::Button& left = menuOp(m, p, "LeftSide", "LEFT", "SetControlLeft",
                                  {.anchor = {0.71f, 0.22f}, .size = {240, 80}});
    engine::Button& right = menuOp(m, p, "RightSide", "RIGHT", "SetControlRight",
                                   {.anchor = {0.85f, 0.22f}, .size = {240, 80}});
    // As with the steering markers, which side is marked is not decided here.
    m.menu.leftSideMarker = Ref<engine::Entity>(marker(m, left.entity(), "leftSideMarker"));
    m.menu.rightSideMarker = Ref<engine::Entity>(marker(m, right.entity(), "rightSideMarker"));
    menuButton(m, p, "Backtruckselect", "BACK", {.anchor = {0.08f, 0.92f}, .size = {220, 80}});
}

// The question and its answers sit right of the middle: the rectangle ad the exit shows takes
// the upper left.
void buildExitPanel(MenuScene& m) {
    engine::Entity& p = panel(m, "ExitPanel", kBackdrop);
    m.menu.MainmenuPanels[game::MenuManager::kExitPanel] = Ref<engine::Entity>(p);
    title(m, p, "Leave the car park?", {0.71f, 0.62f}, 80.f);
    // The answers reach MainMenubtn as "Tick" and "Cross"; "YES" and "NO" are only labels and can
    // be reworded freely.
    menuButton(m, p, "Tick", "YES", {.anchor = {0.62f, 0.42f}, .size = {260, 110}});
    menuButton(m, p, "Cross", "NO", {.anchor = {0.8f, 0.42f}, .size = {260, 110}});
}

void buildModeCompletePanels(MenuScene& m) {
    // The order of the pushes matters: modeComp[0] announces one finished mode and modeComp[1]
    // announces that all are finished. Both "OK" buttons call modeCompPanalOff with the same
    // arguments, so the click does not say which of the two panels it came from.
    for (int i = 1; i <= 2; ++i) {
        engine::Entity& p = panel(m, "ModeComplete" + std::to_string(i), kBackdrop);
        title(m, p, i == 1 ? "Every level of this mode is done!" : "Every mode is done!",
              {0.5f, 0.6f}, 70.f);
        menuOp(m, p, "Close", "OK", "modeCompPanalOff",
               {.anchor = {0.5f, 0.4f}, .size = {260, 100}});
        m.menu.modeComp.push_back(Ref<engine::Entity>(p));
    }
}

void buildRewardedOffer(MenuScene& m) {
    engine::Entity& p = panel(m, "RewardedVideoPanel", kBackdrop);
    title(m, p, "Watch a video for a reward?", {0.5f, 0.62f}, 70.f);
    menuButton(m, p, "Rewarded", "WATCH", {.anchor = {0.5f, 0.44f}, .size = {360, 120}});
    engine::Button& noThanks = menuButton(m, p, "rewardvidPanelClose", "NO THANKS",
                                          {.anchor = {0.5f, 0.28f}, .size = {300, 80}});
    // Renamed only after menuButton has wired the click, which therefore still sends
    // "rewardvidPanelClose". Passing "NoThanks" to menuButton instead would change the command as
    // well.
    noThanks.entity().setName("NoThanks");
    // Hidden separately from its panel: showing rewardedVidPanel does not bring this button up, so
    // noThanksBtn has to be activated too before the player can decline with it.
    noThanks.entity().setActive(false);
    m.menu.rewardedVidPanel = Ref<engine::Entity>(p);
    m.menu.noThanksBtn = Ref<engine::Entity>(noThanks.entity());
}

// The title right of the middle and the bar below the middle: loading bars show the rectangle
// ad at the upper left.
void buildLoadingPanel(MenuScene& m) {
    // Fully opaque, so that the screens drawn before it do not show through during loading.
    engine::Entity& p = panel(m, "LoadingPanel", {0.05f, 0.06f, 0.09f, 1.f});
    m.menu.MainmenuPanels[game::MenuManager::kLoadingPanel] = Ref<engine::Entity>(p);
    title(m, p, "PARKADE", {0.71f, 0.62f}, 120.f);
    // This bar counts in percent, from 0 to 100, unlike the volume sliders: half done is 50, while
    // a fraction such as 0.5 would fill only a two-hundredth of it.
    engine::Slider& bar = slider(m, p, "LoadingBar", {0.5f, 0.34f}, {1000, 40}, 100.f, 0.f);
    // The bar only displays progress, so the player must not be able to drag it.
    bar.interactable = false;
    m.menu.sliderBar = Ref<engine::Slider>(bar);
    // The text is not tied to the bar. It starts at "0%" to agree with the bar's 0, and whatever
    // moves one must update the other.
    m.menu.loadingText = Ref<engine::Text>(
        uiText(m.scene, "LoadingText", p, "0%", {0.5f, 0.26f}, {400, 70}, {}, 52.f));
}

}  // namespace content::menu
