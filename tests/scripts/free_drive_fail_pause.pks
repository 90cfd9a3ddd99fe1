# The free-drive manager's failure and pause flows (nothing in the map fails a drive; the flag
# is raised here by hand). Failure: the failed pop-up 1 s after the flag is seen, shown for
# 3 s before the failed panel with the time and the balance, the menu small banner 1 s later,
# the buttons 1 s after that, and no interstitial. Pause: game time nearly stops at once, the
# panel shows after 1 s, the rectangle after 2 s, the buttons after 3 s.
fps 30
scene 0
wait 8
pref string thisModeSelected City
pref int unlockCitylevels 9
pref int Winscore 750
set field MenuManager.levelselectionnumber 9
scene FreeDrive
frames 2
events clear
ads clear
set field FreeModeManager.timer 125.2
set field FreeModeManager.isfailed true
frames 1
expect field FreeModeManager.isfailed false
expect field FreeModeManager.CallOnce false
expect active FreeModeManager.GameManagerpanels[3] false
expect text FreeModeManager.failedTimeText "01:25"
expect text FreeModeManager.failedTotalReward "750"
expect events City_Level_Failed_9
expect pref unlockCitylevels 9
expect pref Winscore 750
expect showing mobileads banner no

# Handled once: a later win pays nothing.
set field FreeModeManager.iswin true
frames 2
expect pref Winscore 750

wait 0.85
expect active FreeModeManager.LevelFailedPopUp false
wait 0.2
expect active FreeModeManager.LevelFailedPopUp true
expect text /GameCanvas/LevelFailedPopUp/Title "DRIVE OVER"
wait 2.8
expect active FreeModeManager.LevelFailedPopUp true
expect active FreeModeManager.GameManagerpanels[1] false
wait 0.2
expect active FreeModeManager.LevelFailedPopUp false
expect active FreeModeManager.GameManagerpanels[1] true
expect active FreeModeManager.CityModeNameText[1] true
expect showing mobileads banner no
wait 1
expect showing mobileads banner yes
expect active FreeModeManager.failBtns[0] false
wait 1
expect active FreeModeManager.failBtns[0] true
expect active FreeModeManager.failBtns[1] true
expect shown * interstitial 0
expect ads-clear 1280x720 1920x1080

# Pause.
scene FreeDrive
frames 2
ads clear
press FreeModeManager.gamemanagerbtn Paused
set field FreeModeManager.timer 0
expect showing mobileads banner no
wait 0.9
expect active FreeModeManager.GameManagerpanels[2] false
wait 0.2
expect active FreeModeManager.GameManagerpanels[2] true
expect active FreeModeManager.CityModeNameText[2] true
expect showing mobileads rectangle no
wait 1
expect showing mobileads rectangle yes
expect active FreeModeManager.pauseBtns[0] false
wait 1
expect active FreeModeManager.pauseBtns[0] true
expect range FreeModeManager.timer 0 0.001
expect shown * interstitial 0
expect ads-clear 1280x720 1920x1080
press FreeModeManager.gamemanagerbtn Resume
expect active FreeModeManager.GameManagerpanels[2] false
expect active FreeModeManager.pauseBtns[0] false
expect showing mobileads rectangle no
wait 1
expect range FreeModeManager.timer 0.9 1.1
expect field FreeModeManager.CallOnce true

# A resume before the panel opened ends the pause routine with it.
press FreeModeManager.gamemanagerbtn Paused
wait 0.5
call FreeModeManager.gamemanagerbtn Resume
wait 3
expect active FreeModeManager.GameManagerpanels[2] false

# The settings panel: the rectangle moves to the top right and shows while it is open; the
# panel has no wheel-size or music rows (this scene has neither).
press FreeModeManager.settingsBtn
frames 2
expect active FreeModeManager.settingsPanel true
expect showing mobileads rectangle yes
expect field FreeModeManager.SteeringSlider null
expect ads-clear 1280x720 1920x1080
press FreeModeManager.btnControl
expect pref controlers leftright
expect active FreeModeManager.Steeringcontrl true
expect active FreeModeManager.buttoncontrl false
press FreeModeManager.settingOK
frames 2
expect active FreeModeManager.settingsPanel false
expect showing mobileads rectangle no
