# Online with every banner and rectangle on, nothing the player must press or read in the
# multi-storey car park lies under an ad: in play (the Gameplay small banner top right), on
# the complete panel (the rectangle top left, the New small banner along the bottom), the
# failed panel and the pause panel, at both screen shapes.
remote SplashBanner false
remote gamePlaySmallBanner true
remote dancescreenadoptivead true
fps 30
scene 0
wait 8
pref string thisModeSelected multiLevel
set field MenuManager.multilevelselectionnumber 5
scene multiLevel
call AdsManager.InitilizeAdGameplay
wait 3
expect field AdsManager.GameplaybannerAdVisible true
expect ads-clear 1280x720 1920x1080

set field GameManagerMultiLevel.iswin true
wait 2.6
ads close
wait 2.6
expect active GameManagerMultiLevel.CompBtns[0] true
expect showing mobileads rectangle yes
expect field AdsManager.newbannerAdVisible true
expect ads-clear 1280x720 1920x1080

scene multiLevel
call AdsManager.InitilizeAdGameplay
wait 3
set field GameManagerMultiLevel.isfailed true
wait 0.5
ads close
wait 2.5
expect active GameManagerMultiLevel.failBtns[0] true
expect showing mobileads rectangle yes
expect ads-clear 1280x720 1920x1080

scene multiLevel
call AdsManager.InitilizeAdGameplay
wait 3
press GameManagerMultiLevel.gamemanagerbtn Paused
wait 3.3
ads close
wait 0.2
expect active GameManagerMultiLevel.pauseBtns[0] true
expect showing mobileads rectangle yes
expect ads-clear 1280x720 1920x1080
