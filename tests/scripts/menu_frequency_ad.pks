# The main-menu interstitial counter with MainMenuAdFrequency = 2 over six presses: presses 1,
# 2, 4 and 5 count, presses 3 and 6 start the counter again and ask the ad manager's main-menu
# chain for an interstitial, which it shows.
fps 30
net online
remote MainMenuAdFrequency 2
scene 0
wait 12
expect field FirebaseManager.isVariablesFetched true
scene MainMenu
frames 2
expect field FirebaseManager.mainMenuAds true
expect field FirebaseManager.MainMenuAdFrequency 2
expect field MenuManager.AdCount 0
# Time for the networks to load their interstitials.
wait 3
ads clear

press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 1
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 2
expect shown * interstitial 0
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 0
expect shown * interstitial 1
expect showing * interstitial yes
# The ad closes by itself; the chain loads the next one meanwhile.
wait 8
expect showing * interstitial no
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 1
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 2
expect shown * interstitial 1
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 0
expect shown * interstitial 2
wait 8

# The count lives on across a menu start; with the menu ads off it stands still and no
# interstitial is asked for.
press MenuManager.MainMenubtn Backtruckselect
scene MainMenu
frames 2
call MenuManager.ShowFrequencyAd
expect field MenuManager.AdCount 1
set field FirebaseManager.mainMenuAds false
ads clear
press MenuManager.MainMenubtn SoundSetting
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 1
expect shown * interstitial 0
