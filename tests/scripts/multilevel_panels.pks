# The multi-storey car park's end panels and their timings (every step 1 s of real time):
# the complete panel opens 2 s after the win is seen and its buttons 2 s later; after an
# even level from 4 on the ad-control panel follows the buttons (its close button 2 s after
# it), after level 5 it does not, nor while the ads are off. The failed panel opens at once
# (its pop-up hidden), its buttons 2 s later; the pause panel 1 s after the press, its
# buttons 2 s after that, while game time nearly stands still until "Resume". The fifth
# rewarded view starts the ad-free day.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected multiLevel
set field MenuManager.multilevelselectionnumber 4
scene multiLevel
frames 2
pref int WatchAds 2
set field GameManagerMultiLevel.iswin true
frames 1
expect active GameManagerMultiLevel.GameManagerpanels[3] false
expect active GameManagerMultiLevel.GameManagerpanels[4] false
# The panel at 2 s (each step may end a frame late: 0.03 s at 30 frames a second).
wait 1.85
expect active GameManagerMultiLevel.GameManagerpanels[0] false
wait 0.3
expect active GameManagerMultiLevel.GameManagerpanels[0] true
expect active GameManagerMultiLevel.LevelCompleteCamera true
expect active GameManagerMultiLevel.LevelCompletestars true
expect active GameManagerMultiLevel.CompBtns[0] false
expect active GameManagerMultiLevel.adsControlPanel false
# The buttons at 4 s, and with them the ad-control panel; its close button 2 s later.
wait 1.7
expect active GameManagerMultiLevel.CompBtns[0] false
wait 0.35
expect active GameManagerMultiLevel.CompBtns[0] true
expect active GameManagerMultiLevel.CompBtns[3] true
expect active GameManagerMultiLevel.adsControlPanel true
expect text GameManagerMultiLevel.noOfAdsLeft "WATCH ADS 2/5"
expect active GameManagerMultiLevel.adControlCloseBtn false
wait 1.7
expect active GameManagerMultiLevel.adControlCloseBtn false
wait 0.4
expect active GameManagerMultiLevel.adControlCloseBtn true
press GameManagerMultiLevel.adsControlExit
expect active GameManagerMultiLevel.adsControlPanel false

# Level 5 (odd): the buttons but no ad-control panel.
set field MenuManager.multilevelselectionnumber 5
scene multiLevel
frames 2
set field GameManagerMultiLevel.iswin true
frames 1
wait 4.2
expect active GameManagerMultiLevel.CompBtns[0] true
expect active GameManagerMultiLevel.adsControlPanel false

# Level 6 while the ads are off: none either.
set field AdsManager.isAdsRemovedByReward true
set field MenuManager.multilevelselectionnumber 6
scene multiLevel
frames 2
set field GameManagerMultiLevel.iswin true
frames 1
wait 4.2
expect active GameManagerMultiLevel.CompBtns[0] true
expect active GameManagerMultiLevel.adsControlPanel false
set field AdsManager.isAdsRemovedByReward false

# A failure: the failed panel at once with its pop-up hidden, the buttons 2 s later.
set field MenuManager.multilevelselectionnumber 2
scene multiLevel
frames 2
events clear
set field GameManagerMultiLevel.isfailed true
frames 1
expect events multiLevel_Level_Failed_2
expect field GameManagerMultiLevel.isfailed false
expect field GameManagerMultiLevel.CallOnce false
expect active GameManagerMultiLevel.GameManagerpanels[1] true
expect active GameManagerMultiLevel.GameManagerpanels[3] false
expect active GameManagerMultiLevel.LevelFailedPopUpscr false
expect active GameManagerMultiLevel.failBtns[0] false
wait 1.85
expect active GameManagerMultiLevel.failBtns[0] false
wait 0.25
expect active GameManagerMultiLevel.failBtns[0] true
expect active GameManagerMultiLevel.failBtns[1] true
expect pref unlockMultilevels absent

# The pause panel 1 s after the press; the buttons 3 s after it, with the sound paused.
set field MenuManager.multilevelselectionnumber 2
scene multiLevel
frames 2
press GameManagerMultiLevel.gamemanagerbtn Paused
set field GameManagerMultiLevel.timer 0
wait 0.9
expect active GameManagerMultiLevel.GameManagerpanels[2] false
wait 0.2
expect active GameManagerMultiLevel.GameManagerpanels[2] true
expect active GameManagerMultiLevel.pauseBtns[0] false
wait 1.75
expect active GameManagerMultiLevel.pauseBtns[0] false
wait 0.25
expect active GameManagerMultiLevel.pauseBtns[0] true
# Game time nearly stood still meanwhile.
expect range GameManagerMultiLevel.timer 0 0.001
press GameManagerMultiLevel.gamemanagerbtn Resume
wait 1
expect range GameManagerMultiLevel.timer 0.9 1.1
expect active GameManagerMultiLevel.GameManagerpanels[2] false
expect active GameManagerMultiLevel.pauseBtns[0] false

# The fifth rewarded view of the ad-control panel starts the ad-free day from this manager,
# which says so in the log as well.
set field MenuManager.multilevelselectionnumber 4
scene multiLevel
frames 2
pref int WatchAds 3
call GameManagerMultiLevel.RemoveAdsOnWatchAds
expect pref WatchAds 4
expect text GameManagerMultiLevel.noOfAdsLeft "WATCH ADS 4/5"
events clear
call GameManagerMultiLevel.RemoveAdsOnWatchAds
expect events Remove_Ads_For_24_Hours
expect log "Ads Are Removed For 24 Hours"
expect field AdsManager.isAdsRemovedByReward true
expect active GameManagerMultiLevel.confirmationPanel true
expect text GameManagerMultiLevel.confirmationText "Enjoy Ads Free Game Now For 24 Hrs"
set field AdsManager.isAdsRemovedByReward false
