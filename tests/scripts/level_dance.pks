# The dance celebration: with "danceobj" on it starts 2 s after the win is seen, its skip
# button shows 5 s later and the level-complete panel opens 22 s after the win unless the
# player skips. Skipping on an even level from 4 on offers the ad-control panel (its close
# button 2 s later); on levels 2 and 5 it does not.
fps 30
net offline
scene 0
frames 2
set field FirebaseManager.danceobj true
pref string thisModeSelected Modern
pref int WatchAds 2
set field MenuManager.levelselectionnumber 3
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 1.9
expect active GameManager.DanceObj false
wait 0.2
expect active GameManager.DanceObj true
expect active GameManager.SkipButton false
wait 4.8
expect active GameManager.SkipButton false
wait 0.2
expect active GameManager.SkipButton true
expect active GameManager.GameManagerpanels[0] false
wait 14.8
expect active GameManager.GameManagerpanels[0] false
expect active GameManager.DanceObj true
wait 0.2
expect active GameManager.GameManagerpanels[0] true
expect active GameManager.DanceObj false
expect active GameManager.SkipButton false
expect active GameManager.adsControlPanel false
wait 2.1
expect active GameManager.CompBtns[0] true

# The skip on level 4 with two views counted.
set field MenuManager.levelselectionnumber 4
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 7.1
press GameManager.StopCouroutineComplete
expect field GameManager.panelDelayRoutine 0
expect active GameManager.DanceObj false
expect active GameManager.SkipButton false
expect active GameManager.GameManagerpanels[0] true
expect active GameManager.CompBtns[0] true
expect active GameManager.adsControlPanel true
expect text GameManager.noOfAdsLeft "WATCH ADS 2/5"
expect active GameManager.adControlCloseBtn false
wait 1.9
expect active GameManager.adControlCloseBtn false
wait 0.2
expect active GameManager.adControlCloseBtn true
press GameManager.adsControlExit
expect active GameManager.adsControlPanel false
expect active GameManager.adControlCloseBtn false
# The stopped routine does not come back to show the dance or the panel's steps again.
wait 15
expect active GameManager.DanceObj false
expect active GameManager.adsControlPanel false

# Levels 5 and 2: the skip offers nothing.
set field MenuManager.levelselectionnumber 5
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 7.1
press GameManager.StopCouroutineComplete
expect active GameManager.GameManagerpanels[0] true
expect active GameManager.adsControlPanel false
set field MenuManager.levelselectionnumber 2
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 7.1
press GameManager.StopCouroutineComplete
expect active GameManager.adsControlPanel false

# During the ad-free period the panel is not offered either.
set field AdsManager.isAdsRemovedByReward true
set field MenuManager.levelselectionnumber 6
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 7.1
press GameManager.StopCouroutineComplete
expect active GameManager.adsControlPanel false
set field AdsManager.isAdsRemovedByReward false
