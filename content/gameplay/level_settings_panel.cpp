/*
 * Lays out the settings panel in rows at fixed distances from its top edge and hands back pointers
 * to the widgets that are needed later. Small helpers build a caption, a button, a steering button
 * with its marker, or a slider. Widgets reach the level manager only through a class name and an
 * operation name, both plain strings, so these must match what the manager registers.
 * fillSettingsFields then copies the pointers into a manager, and the scene goes on owning the
 * entities.
 */
#include "content/gameplay/level_settings_panel.h"

#include "content/scenes/ui_builder.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "game/gameplay/LevelManagerCore.h"
#include "game/gameplay/SteeringMethodMarker.h"

namespace content {
namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kPanel{0.08f, 0.1f, 0.14f, 0.94f};
constexpr Vec4 kCaption{0.85f, 0.88f, 0.93f, 1.f};
constexpr Vec4 kMarker{0.2f, 0.8f, 0.35f, 1.f};
constexpr float kPanelWidth = 940.f;
constexpr float kRowLeft = 250.f;  // where a row's controls start, after its caption

// A row's caption at the left of the panel, `y` from the panel's top.
void caption(engine::Scene& scene, Entity& panel, const std::string& text, float y) {
    // The text doubles as the object's name, so "Music" gives "MusicCaption". The box is 220 wide
    // around x = 140, so it spans 30 to 250 and ends exactly at kRowLeft. Change the two together,
    // or captions and controls will overlap.
    auto& t =
        uiText(scene, text + "Caption", panel, text, {0.f, 1.f}, {220.f, 80.f}, {140.f, -y}, 38.f);
    t.color = kCaption;
    t.alignment = engine::TextAlign::MiddleLeft;
}

engine::Button& rowButton(engine::Scene& scene, Entity& panel, const std::string& name,
                          const std::string& label, float x, float y, float width,
                          const std::string& cls, const std::string& op) {
    // Here x is the button's left edge counted from kRowLeft, and half the width turns it into a
    // centre. TILT, with x = 220 and width 200, is centred at 250 + 220 + 100 = 570. Since y grows
    // upwards in the UI, the distance from the top is negated.
    return uiButton(scene, name, panel,
                    {.label = label,
                     .anchor = {0.f, 1.f},
                     .size = {width, 90.f},
                     .position = {kRowLeft + x + width * 0.5f, -y},
                     .className = cls,
                     .operation = op});
}

void methodButton(engine::Scene& scene, Entity& panel, const char* name, const char* label, float x,
                  float y, const std::string& cls, const char* op, const char* method) {
    // At 200 wide and placed at 0, 220 and 440, the three buttons leave gaps of 20 and end at 640,
    // like the hand and track rows below them.
    engine::Button& b = rowButton(scene, panel, name, label, x, y, 200.f, cls, op);
    // The stored method's button carries a green bar under it.
    Entity& marker = uiObject(scene, "Marker", b.entity(), {0.5f, 0.f}, {180.f, 12.f}, {0.f, -4.f});
    auto& bar = marker.addComponent<engine::Image>();
    bar.color = kMarker;
    // The bar touches the button's lower edge, so it stays out of pointer hit tests and leaves
    // presses there to the button.
    bar.raycastTarget = false;
    // The marker's key is separate from the operation name: BUTTONS calls btnControl, but its
    // marker carries "leftright".
    marker.addComponent<game::SteeringMethodMarker>().method = method;
}

engine::Slider& slider(engine::Scene& scene, Entity& panel, const char* name, float y, float lo,
                       float hi, const std::string& cls, const char* op) {
    // The track is 600 wide and centred 320 after kRowLeft, so it sits in the middle of the 640
    // that the button rows fill.
    Entity& e = uiObject(scene, name, panel, {0.f, 1.f}, {600.f, 30.f}, {kRowLeft + 320.f, -y});
    e.addComponent<engine::Image>().color = {0.3f, 0.33f, 0.4f, 1.f};
    auto& s = e.addComponent<engine::Slider>();
    s.minValue = lo;
    s.maxValue = hi;
    // Only the range and the callback are set here; the starting value is left to whoever holds
    // the returned slider.
    s.onValueChanged.push_back({cls, op, {}, {}});
    return s;
}

void buildMusicRows(engine::Scene& scene, Entity& panel, const std::string& cls,
                    LevelSettingsPanel& out) {
    caption(scene, panel, "Music", 570.f);
    out.MusicSlider = &slider(scene, panel, "MusicSlider", 570.f, 0.f, 1.f, cls, "Music").entity();

    caption(scene, panel, "Track", 700.f);
    rowButton(scene, panel, "PreviousMusic", "<", 0.f, 700.f, 140.f, cls, "PreviousMusic");
    // Both faces of the music switch fill the same rectangle and call the same operation,
    // StopMusic. Just one may be active at a time, so the MUSIC OFF face is hidden below and the
    // panel starts out showing MUSIC ON.
    out.PlayMusicbtn =
        &rowButton(scene, panel, "PlayMusicbtn", "MUSIC ON", 160.f, 700.f, 320.f, cls, "StopMusic")
             .entity();
    out.PauseMusicbtn = &rowButton(scene, panel, "PauseMusicbtn", "MUSIC OFF", 160.f, 700.f, 320.f,
                                   cls, "StopMusic")
                             .entity();
    out.PauseMusicbtn->setActive(false);
    rowButton(scene, panel, "NextMusic", ">", 500.f, 700.f, 140.f, cls, "NextMusic");
}

}  // namespace

LevelSettingsPanel buildLevelSettingsPanel(engine::Scene& scene, Entity& parent,
                                           const std::string& managerClass) {
    return buildLevelSettingsPanel(scene, parent,
                                   LevelSettingsPanelDef{.managerClass = managerClass});
}

LevelSettingsPanel buildLevelSettingsPanel(engine::Scene& scene, Entity& parent,
                                           const LevelSettingsPanelDef& def) {
    const std::string& cls = def.managerClass;
    LevelSettingsPanel out;
    Entity& panel = scene.createEntity("settingsPanel", &parent);
    panel.addComponent<engine::RectTransform>().stretch(30.f, 30.f, 0.f, 30.f);
    auto* rt = panel.getComponent<engine::RectTransform>();
    // Moving the right anchor to the parent's left edge turns the horizontal stretch into a fixed
    // width. The right offset of 30 + 940 = 970, less the left margin of 30, gives kPanelWidth,
    // while the height still follows the parent.
    rt->anchorMax = {0.f, 1.f};
    rt->setOffsetMax({30.f + kPanelWidth, -30.f});
    panel.addComponent<engine::Image>().color = kPanel;
    out.settingsPanel = &panel;

    uiText(scene, "Title", panel, "SETTINGS", {0.5f, 1.f}, {600.f, 90.f}, {0.f, -70.f}, 64.f).bold =
        true;

    caption(scene, panel, "Steering", 190.f);
    methodButton(scene, panel, "SteeringMethod", "WHEEL", 0.f, 190.f, cls, "steeringControl",
                 "steering");
    methodButton(scene, panel, "TiltMethod", "TILT", 220.f, 190.f, cls, "TiltControl", "tilt");
    methodButton(scene, panel, "ButtonsMethod", "BUTTONS", 440.f, 190.f, cls, "btnControl",
                 "leftright");

    caption(scene, panel, "Hand", 320.f);
    // Both hand buttons fill the same rectangle, and unlike the music pair neither is hidden here.
    out.LeftHandControlBtn = &rowButton(scene, panel, "LeftHandControlBtn", "SWITCH TO LEFT HAND",
                                        0.f, 320.f, 640.f, cls, "LeftHandControls")
                                  .entity();
    out.RightHandControlBtn =
        &rowButton(scene, panel, "RightHandControlBtn", "SWITCH TO RIGHT HAND", 0.f, 320.f, 640.f,
                   cls, "RightHandControls")
             .entity();

    if (def.steeringSizeRow) {
        caption(scene, panel, "Wheel size", 450.f);
        out.SteeringSlider =
            &slider(scene, panel, "SteeringSlider", 450.f, 0.5f, 1.5f, cls, "SteeringSize")
                 .entity();
    }
    if (def.musicRows) buildMusicRows(scene, panel, cls, out);

    uiButton(scene, "OK", panel,
             {.label = "OK",
              .anchor = {0.5f, 0.f},
              .size = {300.f, 100.f},
              .position = {0.f, 90.f},
              .className = cls,
              .operation = "settingOK"});
    panel.setActive(false);

    return out;
}

// Copies null for a row that was left out, replacing whatever the manager held. MusicSlider is not
// among the fields handed over, so a caller that needs it must take it from the panel struct.
void fillSettingsFields(game::LevelManagerCore& m, const LevelSettingsPanel& p) {
    m.settingsPanel = p.settingsPanel;
    m.LeftHandControlBtn = p.LeftHandControlBtn;
    m.RightHandControlBtn = p.RightHandControlBtn;
    m.SteeringSlider = p.SteeringSlider;
    m.PauseMusicbtn = p.PauseMusicbtn;
    m.PlayMusicbtn = p.PlayMusicbtn;
}

}  // namespace content
