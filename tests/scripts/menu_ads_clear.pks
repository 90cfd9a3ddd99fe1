# No button, slider or text a player needs lies under a banner or rectangle ad, on every
# menu panel and loading bar, with every ad the menu shows filled, at 1280x720 and 1920x1080.
fps 30
pref int unlockModernlevels 12
pref int unlockCitylevels 60
pref int unlockMultilevels 10
scene 0
wait 4
scene MainMenu
wait 3
expect showing mobileads banner yes
expect ads-clear 1280x720 1920x1080
# The main page's line that progress is not kept, shown while the save cannot be read.
call MenuManager.SetTrue /MenuCanvas/MainPanel/SaveNotice
expect ads-clear 1280x720 1920x1080
call MenuManager.SetFalse /MenuCanvas/MainPanel/SaveNotice

# The exit confirmation shows the rectangle at top-left.
press MenuManager.MainMenubtn QuitSetting
wait 2
expect showing mobileads rectangle yes
expect ads-clear 1280x720 1920x1080
press MenuManager.MainMenubtn Cross

# Settings: the rectangle moves to top-right.
press MenuManager.MainMenubtn SoundSetting
wait 2
expect showing mobileads rectangle yes
expect ads-clear 1280x720 1920x1080
press MenuManager.MainMenubtn Backtruckselect

press MenuManager.MainMenubtn dailyReward
wait 1
expect ads-clear 1280x720 1920x1080
press MenuManager.SetFalse /MenuCanvas/DailyRewardPanel

# The garage, on a locked car with its price and unlock buttons, and its pop-ups.
press MenuManager.MainMenubtn CarSetting
wait 1
expect ads-clear 1280x720 1920x1080
press MenuManager.MainMenubtn Next
wait 1
expect active MenuManager.carBuyBtn true
expect ads-clear 1280x720 1920x1080
press MenuManager.buyThisCar
wait 1
expect active MenuManager.carUnlockWithCoinsUnsuccessfullPanel true
expect ads-clear 1280x720 1920x1080
wait 3
expect ads-clear 1280x720 1920x1080
call MenuManager.carUnlockWithCoinsUnsuccessfullPanelClose
call MenuManager.MainMenubtn Prev

# Mode selection passes through the loading bar, which shows the rectangle.
press MenuManager.ModeSelection
wait 1
expect active MenuManager.MainmenuPanels[4] true
expect ads-clear 1280x720 1920x1080
wait 5
expect active MenuManager.modeSelection true
expect ads-clear 1280x720 1920x1080

# The level lists: Modern and multi-level at once, City through the loading bar.
press MenuManager.MainMenubtn Modern
wait 2
expect ads-clear 1280x720 1920x1080
press MenuManager.MainMenubtn BackLevelselect
press MenuManager.MainMenubtn multiLevel
wait 2
expect ads-clear 1280x720 1920x1080
press MenuManager.MainMenubtn BackLevelselect
press MenuManager.MainMenubtn City
wait 1
expect ads-clear 1280x720 1920x1080
wait 5
expect active MenuManager.cityLevelPanel true
expect ads-clear 1280x720 1920x1080

# A level's loading bar, with the rectangle.
press MenuManager.levelselection 3
wait 1
expect ads-clear 1280x720 1920x1080
wait 1
expect ads-clear 1280x720 1920x1080

# Back in the menu after a level: the rewarded offer, then "Play" through its loading bar.
remote startbtnloading true
set field MenuManager.rewardedVideoPanel true
scene MainMenu
wait 3
expect active MenuManager.rewardedVidPanel true
expect active MenuManager.noThanksBtn true
expect ads-clear 1280x720 1920x1080
press MenuManager.MainMenubtn rewardvidPanelClose
press MenuManager.MainMenubtn Play
wait 1
expect active MenuManager.MainmenuPanels[4] true
expect ads-clear 1280x720 1920x1080
wait 5
# The garage's way back runs the loading bar too.
press MenuManager.MainMenubtn GarageBack
wait 1
expect ads-clear 1280x720 1920x1080
wait 5
call MenuManager.SetTrue /MenuCanvas/ModeComplete1
expect ads-clear 1280x720 1920x1080
press MenuManager.modeCompPanalOff
call MenuManager.SetTrue /MenuCanvas/ModeComplete2
expect ads-clear 1280x720 1920x1080
press MenuManager.modeCompPanalOff
