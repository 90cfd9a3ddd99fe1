# Leaving free drive through the loading bar, which loads synchronously 3 s after the button:
# "Home" shows an interstitial of the New-ads chain as soon as the bar starts and goes to the
# menu; "Next" shows the regular chain's (not offline, not in the ad-free period) and goes on
# to the stored mode's next level, or to the menu after its last one; "Restart" drives the
# map again.
fps 30
scene 0
wait 8
pref string thisModeSelected City
set field MenuManager.levelselectionnumber 12
scene FreeDrive
frames 2
set field FreeModeManager.iswin true
frames 1
wait 23.2
expect active FreeModeManager.CompBtns[1] true
ads clear
press FreeModeManager.gamemanagerbtn Home
expect pref isloading 1
expect field FreeModeManager.btnPressed Home
expect active FreeModeManager.loadingPanel true
expect shown mobileads interstitial 1
expect shown videoads interstitial 0
ads close
wait 2.5
expect text FreeModeManager.loadingText "100%"
expect scene FreeDrive
wait 0.6
expect scene MainMenu
expect field FreeModeManager._instance null
expect field MenuManager.levelselectionnumber 12

# "Next": the regular chain (the AdMob New interstitial is not its ad), then City level 13.
scene FreeDrive
frames 2
set field FreeModeManager.iswin true
frames 1
wait 23.2
wait 5
ads clear
press FreeModeManager.gamemanagerbtn Next
expect field FreeModeManager.btnPressed Next
expect field FreeModeManager.loadingTimerBool true
expect shown videoads interstitial 1
expect shown mobileads interstitial 0
ads close
wait 2.9
expect scene FreeDrive
wait 0.2
expect scene GameplayCity
expect field MenuManager.levelselectionnumber 13
expect active /Levels/#12 true

# After the mode's last level "Next" leads to the menu.
set field MenuManager.levelselectionnumber 60
scene FreeDrive
frames 2
set field FreeModeManager.iswin true
frames 1
wait 23.2
press FreeModeManager.gamemanagerbtn Next
wait 3.1
expect scene MainMenu
expect field MenuManager.levelselectionnumber 60

# Offline, and during the ad-free period, "Next" shows no interstitial.
net offline
set field MenuManager.levelselectionnumber 2
scene FreeDrive
frames 2
ads clear
call FreeModeManager.gamemanagerbtn Next
frames 2
expect shown * interstitial 0
wait 3.1
expect scene GameplayCity
expect field MenuManager.levelselectionnumber 3
net online
set field AdsManager.isAdsRemovedByReward true
scene FreeDrive
frames 2
call FreeModeManager.gamemanagerbtn Next
frames 2
expect shown * interstitial 0
set field AdsManager.isAdsRemovedByReward false

# With no level mode stored there is no next level: the menu, not an endless loading panel.
pref string thisModeSelected multiLevel
set field MenuManager.levelselectionnumber 7
scene FreeDrive
frames 2
call FreeModeManager.gamemanagerbtn Next
wait 3.1
expect scene MainMenu
expect log "Next: no level mode is stored, back to the menu"
expect field MenuManager.levelselectionnumber 7

# "Restart" from the pause panel: the New-ads chain, then the map again from its start.
pref string thisModeSelected Modern
scene FreeDrive
frames 2
press FreeModeManager.gamemanagerbtn Paused
wait 3.1
ads clear
press FreeModeManager.gamemanagerbtn Restart
expect field FreeModeManager.btnPressed Restart
expect shown mobileads interstitial 1
ads close
wait 3.1
expect scene FreeDrive
expect field FreeModeManager.CallOnce true
expect field FreeModeManager.loadingTimerBool false
