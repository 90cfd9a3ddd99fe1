# Free drive: the car driven into one of the map's marked bays ends the drive with a win. It
# pays 300 coins once, runs the stored mode's unlock step for the menu's level number, and
# opens the complete panel after the 20 s stage (shown 1 s after the win and left behind the
# panel), the rectangle 1 s later and the buttons 1 s after that. Crashes count for nothing.
fps 30
scene 0
wait 8
pref string thisModeSelected Modern
pref int unlockModernlevels 4
pref int Winscore 1000
set field MenuManager.levelselectionnumber 4
scene FreeDrive
frames 2
expect scene 5
expect field FreeModeManager._instance /FreeModeManager
expect field FreeModeManager.CallOnce true
expect field FreeModeManager.iswin false
expect active FreeModeManager.GameManagerpanels[3] true
expect active FreeModeManager.GameManagerpanels[4] true
expect text FreeModeManager.completeCoins "300"
expect field FreeModeManager.CrashText null
expect field FreeModeManager.skipLevelBtn null

expect field FreeModeManager.FreeModeLevelPosition /FreeModeLevelPosition

# Driving about, over the kerbs and into whatever stands in the way, decides nothing.
car drive 1 0.5 0 6
expect field FreeModeManager.iswin false
expect field FreeModeManager.isfailed false
expect field FreeModeManager.CallOnce true
expect pref Winscore 1000

events clear
set field FreeModeManager.timer 83.4
car touch Comple
frames 2
expect log "Free drive: the car reached"
expect pref Winscore 1300
expect pref unlockModernlevels 5
expect text FreeModeManager.completeTimeText "00:83"
expect text FreeModeManager.CompleteTotalReward "1300"
expect field FreeModeManager.iswin false
expect field FreeModeManager.CallOnce false
expect active FreeModeManager.GameManagerpanels[3] false
expect active FreeModeManager.GameManagerpanels[4] false
expect events Modern_Level_Win_4
expect showing mobileads banner no

# Another bay, or a raised flag, pays nothing more.
set field FreeModeManager.iswin true
frames 2
expect pref Winscore 1300
expect pref unlockModernlevels 5

# The stage at 1 s, the panel at 21 s, the rectangle at 22 s, the buttons at 23 s; no
# interstitial on the way.
expect active FreeModeManager.DanceObj false
wait 0.85
expect active FreeModeManager.DanceObj false
wait 0.2
expect active FreeModeManager.DanceObj true
wait 19.8
expect active FreeModeManager.GameManagerpanels[0] false
wait 0.2
expect active FreeModeManager.GameManagerpanels[0] true
expect active FreeModeManager.DanceObj true
expect active FreeModeManager.ModernModeNameText[0] true
expect active FreeModeManager.LevelCompleteCamera true
expect active FreeModeManager.LevelCompletestars true
expect showing mobileads rectangle no
expect active FreeModeManager.CompBtns[0] false
wait 1
expect showing mobileads rectangle yes
expect active FreeModeManager.CompBtns[0] false
wait 1
expect active FreeModeManager.CompBtns[0] true
expect active FreeModeManager.CompBtns[3] true
expect shown * interstitial 0
expect ads-clear 1280x720 1920x1080

# The double coins: one video, watched to the end, doubles the balance and this manager's
# panel shows 600 and the new total.
press FreeModeManager.gamemanagerbtn Rewarded
expect pref scriptName gameManager
expect field AdsManager.currentRewardAdType DoubleCoins
frames 2
expect showing * rewarded yes
wait 40
expect pref Winscore 2600
expect text FreeModeManager.completeCoins "600"
expect text FreeModeManager.CompleteTotalReward "2600"
expect active FreeModeManager.doubleBtn false
expect no-log "Reward hook updateCoinsAfterReward skipped"
