# The main-menu interstitial counter with MainMenuAdFrequency = 2: the interstitial is asked
# for on presses 3 and 6, where the counter starts again at 0.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
set field FirebaseManager.mainMenuAds true
set field FirebaseManager.MainMenuAdFrequency 2
expect field MenuManager.AdCount 0

press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 1
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 2
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 0
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 1
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 2
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 0

# The count lives on across a menu start; with the menu ads off it stands still.
press MenuManager.MainMenubtn Backtruckselect
scene MainMenu
frames 2
call MenuManager.ShowFrequencyAd
expect field MenuManager.AdCount 1
set field FirebaseManager.mainMenuAds false
press MenuManager.MainMenubtn SoundSetting
expect field MenuManager.AdCount 1
