/*
 * Enters the game's classes into the engine's class registry by calling each one's static
 * registerClass(), with one widget class of the sdk at the end. What a class exposes is decided
 * inside its own registerClass(), while this list decides which classes take part and in what
 * order. It keeps no state and returns nothing, so a caller gets no sign of how a registration
 * went.
 */
#include "game/register_game.h"

#include "game/ads/AdmobBanner.h"
#include "game/ads/AdoptiveAd.h"
#include "game/ads/AdsCalling.h"
#include "game/ads/AdsControlPanel.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ChangeBannerPosition.h"
#include "game/ads/NativeAdManager.h"
#include "game/ads/SetRewardType.h"
#include "game/ads/adInitialize.h"
#include "game/gameplay/CameraAngles.h"
#include "game/gameplay/CameraMove.h"
#include "game/gameplay/CarSpecsGamePlay.h"
#include "game/gameplay/DayAndNightHandler.h"
#include "game/gameplay/FreeDriveBay.h"
#include "game/gameplay/FreeModeManager.h"
#include "game/gameplay/GamPlayUIHandler.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameManagerMultiLevel.h"
#include "game/gameplay/GoCr.h"
#include "game/gameplay/HeadLightHandler.h"
#include "game/gameplay/PlanerReflectionManager.h"
#include "game/gameplay/Revive.h"
#include "game/gameplay/VectorLerp.h"
#include "game/gameplay/animationControl.h"
#include "game/gameplay/cardetection.h"
#include "game/gameplay/changeSpeed.h"
#include "game/gameplay/playMyAnim.h"
#include "game/gameplay/player.h"
#include "game/gameplay/roa.h"
#include "game/gameplay/rot.h"
#include "game/gameplay/sampleScript.h"
#include "game/menu/CarSpecs.h"
#include "game/menu/GetImageFromURL.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuManager.h"
#include "game/services/FirebaseManager.h"
#include "game/shell/AAA.h"
#include "game/shell/LoadScene.h"
#include "game/shell/Music.h"
#include "sdk/widgets/color_picker.h"

namespace game {

// Runs straight through without a condition, so the order of the lines is the order of
// registration. A new class needs its header included above and a line here, placed after any
// class whose registration it builds on.
void registerGameClasses() {
    LoadScene::registerClass();
    Music::registerClass();
    AAA::registerClass();
    AdsManager::registerClass();
    AdmobBanner::registerClass();
    NativeAdManager::registerClass();
    AdsCalling::registerClass();
    AdoptiveAd::registerClass();
    AdsControlPanel::registerClass();
    ChangeBannerPosition::registerClass();
    adInitialize::registerClass();
    SetRewardType::registerClass();
    // Walks the remote flag table while registering, so a flag added to that table reaches the
    // registry with no change here.
    FirebaseManager::registerClass();
    MenuManager::registerClass();
    MainMenu::registerClass();
    GetImageFromURL::registerClass();
    CameraAngles::registerClass();
    CameraMove::registerClass();
    GameManager::registerClass();
    FreeModeManager::registerClass();  // after GameManager, which registers the shared core
    FreeDriveBay::registerClass();
    GameManagerMultiLevel::registerClass();
    cardetection::registerClass();
    Revive::registerClass();
    GoCr::registerClass();
    GamPlayUIHandler::registerClass();
    changeSpeed::registerClass();
    CarSpecs::registerClass();
    CarSpecsGamePlay::registerClass();
    roa::registerClass();
    rot::registerClass();
    DayAndNightHandler::registerClass();
    HeadLightHandler::registerClass();
    PlanerReflectionManager::registerClass();
    VectorLerp::registerClass();
    animationControl::registerClass();
    playMyAnim::registerClass();
    player::registerClass();
    sampleScript::registerClass();
    // Lives outside the game namespace, hence the qualified name.
    sdk::widgets::ColorPicker::registerClass();
}

}  // namespace game
