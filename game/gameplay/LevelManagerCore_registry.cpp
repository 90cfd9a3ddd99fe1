// LevelManagerCore: what every level manager shares, registered once; each manager takes it
// over with inherit<LevelManagerCore>, so the console and the scene's buttons reach the shared
// fields and operations as "GameManager.iswin" or "GameManager.revived".

#include "engine/core/class_registry.h"
#include "game/gameplay/LevelManagerCore.h"

namespace game {

// The strings, not the C++ names, are what callers look up: a member can be renamed as long as its
// string stays, while a changed string cuts off whoever uses the old one. Case counts as well:
// adLoadingPanel and AdLoadingPanel are two fields, and so are leftcontrollerbtn and
// leftControllerbtn. Some of these fields are also the link to the car: cardetection writes iswin
// and isfailed and looks at revive on every update, so a value set by name acts on the car as one
// set in C++ does.
void LevelManagerCore::registerClass() {
    using C = LevelManagerCore;
    // One chain fills the whole table: fields bind straight to members, while "playercars" is
    // computed on each read and answers with one null per template, so three templates read as a
    // list of three nulls. Its entries can be counted but not followed to an object.
    // currentMusicIndex and musicStop are listed here for every manager that inherits the table,
    // although the operations that change them are not. applyHandLayout has no name here, so it is
    // reached from C++ unless a manager registers it. A new shared member needs its own line in
    // this chain before it can be found by name.
    engine::registerClass<C>("LevelManagerCore")
        .computed("playercars", engine::FieldKind::ObjectList,
                  [](C& m) {
                      // Templates are not objects of the scene: the list reads as its length.
                      return engine::FieldValue(
                          std::vector<engine::Entity*>(m.playercars.size(), nullptr));
                  })
        .field("soundclip", &C::soundclip)
        .field("adoptiveadimg", &C::adoptiveadimg)
        .field("GameManagerpanels", &C::GameManagerpanels)
        .field("LevelCompleteCamera", &C::LevelCompleteCamera)
        .field("mainAudio", &C::mainAudio)
        .field("SteeringWheel", &C::SteeringWheel)
        .field("completeTimeText", &C::completeTimeText)
        .field("completeCoins", &C::completeCoins)
        .field("CompleteTotalReward", &C::CompleteTotalReward)
        .field("timer", &C::timer)
        .field("iswin", &C::iswin)
        .field("isfailed", &C::isfailed)
        .field("CallOnce", &C::CallOnce)
        .field("car", &C::car)
        .field("completeTexts", &C::completeTexts)
        .field("LevelCompletestars", &C::LevelCompletestars)
        .field("failBtns", &C::failBtns)
        .field("CompBtns", &C::CompBtns)
        .field("pauseBtns", &C::pauseBtns)
        .field("panelDelayRoutine", &C::panelDelayRoutine)
        .field("settingsPanel", &C::settingsPanel)
        .field("loadingPanel", &C::loadingPanel)
        .field("loadingTimer", &C::loadingTimer)
        .field("progress", &C::progress)
        .field("loadingTimerBool", &C::loadingTimerBool)
        .field("sliderBar", &C::sliderBar)
        .field("loadingText", &C::loadingText)
        .field("noOfAdsLeft", &C::noOfAdsLeft)
        .field("noInternetPanel", &C::noInternetPanel)
        .field("adsControlPanel", &C::adsControlPanel)
        .field("btnPressed", &C::btnPressed)
        .field("confirmationPanel", &C::confirmationPanel)
        .field("confirmationText", &C::confirmationText)
        .field("doubleBtn", &C::doubleBtn)
        .field("skipLevelBtn", &C::skipLevelBtn)
        .field("adControlCloseBtn", &C::adControlCloseBtn)
        .field("adLoadingPanel", &C::adLoadingPanel)
        .field("LevelFailedPopUp", &C::LevelFailedPopUp)
        .field("Racebtn", &C::Racebtn)
        .field("gasebtn", &C::gasebtn)
        .field("steeringbtn", &C::steeringbtn)
        .field("gearbtn", &C::gearbtn)
        .field("controllerbtn", &C::controllerbtn)
        .field("rightControllerbtn", &C::rightControllerbtn)
        .field("leftcontrollerbtn", &C::leftcontrollerbtn)
        .field("leftRace", &C::leftRace)
        .field("leftGase", &C::leftGase)
        .field("leftSteering", &C::leftSteering)
        .field("leftGear", &C::leftGear)
        .field("leftControllerbtn", &C::leftControllerbtn)
        .field("leftRightbtnController", &C::leftRightbtnController)
        .field("leftLeftbtnController", &C::leftLeftbtnController)
        .field("rightRace", &C::rightRace)
        .field("rightGase", &C::rightGase)
        .field("rightSteering", &C::rightSteering)
        .field("rightGear", &C::rightGear)
        .field("rightController", &C::rightController)
        .field("rightRightbtnController", &C::rightRightbtnController)
        .field("rightLeftbtnController", &C::rightLeftbtnController)
        .field("Steeringcontrl", &C::Steeringcontrl)
        .field("buttoncontrl", &C::buttoncontrl)
        .field("LeftHandControlBtn", &C::LeftHandControlBtn)
        .field("RightHandControlBtn", &C::RightHandControlBtn)
        .field("ResetCarbtnPressed", &C::ResetCarbtnPressed)
        .field("currentMusicIndex", &C::currentMusicIndex)
        .field("musicStop", &C::musicStop)
        .field("PauseMusicbtn", &C::PauseMusicbtn)
        .field("PlayMusicbtn", &C::PlayMusicbtn)
        .field("SteeringSlider", &C::SteeringSlider)
        .field("CrashText", &C::CrashText)
        .field("showAdOnce", &C::showAdOnce)
        .field("AdLoadingPanel", &C::AdLoadingPanel)
        .field("revive", &C::revive)

        .op("gamemanagerbtn", &C::gamemanagerbtn)
        .op("LoadFuncAfterLoading", &C::LoadFuncAfterLoading)
        .op("panelDelay", true,
            [](C& m, const std::string& name) {
                // What panelDelay returns has to be handed to startRoutine on the same manager,
                // which is why this operation has a lambda where the others bind their member
                // directly. Bound directly, the routine would be made but not passed to
                // startRoutine. The lambda does not set panelDelayRoutine itself, so code that
                // relies on that field must not expect this line to fill it.
                m.startRoutine(m.panelDelay(name));
                // The answer is true for any name, so it tells the caller that the request was
                // taken, not that the name matched a panel or that a panel has come up.
                return true;
            })
        .op("updateCoinsAfterReward", &C::updateCoinsAfterReward)
        .op("revived", &C::revived)
        .op("RemoveAdsOnWatchAds", &C::RemoveAdsOnWatchAds)
        .op("ChangeGearOnRevive", &C::ChangeGearOnRevive)
        .op("ResetCar", &C::ResetCar)
        .op("SetBool", &C::SetBool)
        .op("adsControlExit", &C::adsControlExit)
        .op("setAdControlCloseBtn", &C::setAdControlCloseBtn)
        .op("noInternetAvailable", &C::noInternetAvailable)
        .op("noInternetExit", &C::noInternetExit)
        .op("HideAdaptive", &C::HideAdaptive)
        .op("hideadoptiveBanner", &C::hideadoptiveBanner)
        .op("PlaySound", &C::PlaySound)
        .op("EnableAudioListener", &C::EnableAudioListener)
        .op("allLevelCompletePanelRateUs", &C::allLevelCompletePanelRateUs)
        .op("allLevelCompletePanelMoreGames", &C::allLevelCompletePanelMoreGames)
        .op("confirmationClose", &C::confirmationClose)
        .op("AD_Brannoc", &C::AD_Brannoc)
        .op("AD_Tolvane", &C::AD_Tolvane)
        .op("AD_Merrowick", &C::AD_Merrowick)
        .op("AD_Quenstead", &C::AD_Quenstead)
        .op("AD_Haldrum", &C::AD_Haldrum)
        .op("AD_Corvessa", &C::AD_Corvessa)
        // The driving controls and the settings panel; the steering-wheel size and the music
        // are registered by the managers whose scenes have them.
        .op("setControllers", &C::setControllers)
        .op("steeringControl", &C::steeringControl)
        .op("TiltControl", &C::TiltControl)
        .op("btnControl", &C::btnControl)
        .op("LeftHandControls", &C::LeftHandControls)
        .op("RightHandControls", &C::RightHandControls)
        .op("settingsBtn", &C::settingsBtn)
        .op("settingOK", &C::settingOK);
}

}  // namespace game
