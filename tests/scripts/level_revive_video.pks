# The revive end to end, online: the third crash opens the revive panel, which takes the New
# small banner away while it is up; its revive button plays a rewarded video, whose reward
# frees the car with the count at 00/03 (the reward hook keeps the banner hidden for play).
# Closing the panel instead fails the level, and the banner comes back with the panel gone
# when the remote configuration wants it on the dance screen.
remote SplashBanner false
remote revivemepanel true
remote dancescreenadoptivead true
remote gamePlaySmallBanner true
fps 50
scene 0
wait 3
expect field FirebaseManager.revivemepanel true
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
call AdsManager.InitilizeAdGameplay
wait 2
expect field AdsManager.isBannerLoadedNew true
call AdsManager.ShowBannerNew
expect field AdsManager.newbannerAdVisible true

car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
expect text GameManager.CrashText "03/03"
wait 1.1
expect active GameManager.GameManagerpanels[5] true
expect field AdsManager.newbannerAdVisible false
# With its close button shown, nothing of the panel lies under an ad.
wait 2
expect active /GameCanvas/RevivePanel/Card/Closebtn true
expect field AdsManager.GameplaybannerAdVisible true
expect ads-clear 1280x720 1920x1080

ads view complete
press GameManager.reviveme
expect field AdsManager.currentRewardAdType reviveme
wait 10
expect active GameManager.GameManagerpanels[5] false
expect active GameManager.GameManagerpanels[3] true
expect field GameManager.revive true
expect text GameManager.CrashText "00/03"
expect field cardetection.revivechance 1
expect field AdsManager.newbannerAdVisible false
expect field GameManager.CallOnce true
car drive -0.5 0 0 0.5
expect range VehicleController.speed 1 100

# Closing the panel: the level fails and the banner is back.
scene Gameplay
call AdsManager.InitilizeAdGameplay
wait 2
call AdsManager.ShowBannerNew
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
wait 1.1
expect field AdsManager.newbannerAdVisible false
wait 2
press cardetection.Delay
frames 1
expect active GameManager.GameManagerpanels[5] false
expect field GameManager.CallOnce false
expect field AdsManager.newbannerAdVisible true
