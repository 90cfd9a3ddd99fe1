# The menu's frequency counter at MainMenuAdFrequency 2 asks the MainMenu chain on the 3rd and
# 6th counted press (here "SoundSetting"); with the MainMenu interstitial held those presses show
# it, and no other press shows an interstitial.
scene 0
call AdsManager.sandboxLatency "mobileads interstitial 1"
wait 3
scene MainMenu
frames 2
expect field AdsManager.isLoadingAdmobInterstitialMainMenu true
expect field FirebaseManager.adsPriority 1
set field FirebaseManager.mainMenuAds true
set field FirebaseManager.MainMenuAdFrequency 2
ads clear

press MenuManager.MainMenubtn SoundSetting
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
press MenuManager.MainMenubtn Backtruckselect
frames 1
expect shown * interstitial 0
press MenuManager.MainMenubtn SoundSetting
frames 1
expect shown mobileads interstitial 1
expect showing mobileads interstitial yes
expect field AdsManager.isMainMenuAdLoaded true
# The ad closes after its one second; the placement asks for the next one at once.
wait 1.2
expect showing mobileads interstitial no
expect field AdsManager.isMainMenuAdLoaded false
expect field AdsManager.requestsInterstitial 1
wait 1.2
expect field AdsManager.isMainMenuAdLoaded true

press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
frames 1
expect shown * interstitial 1
press MenuManager.MainMenubtn Backtruckselect
press MenuManager.MainMenubtn SoundSetting
frames 1
expect shown mobileads interstitial 2
expect shown * interstitial 2
