# Car 4 needs two rewarded views: the first counts, the second unlocks (car number 5).
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn CarSetting
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 4
events clear
call MenuManager.updateRewardedAdsToUnlockCar
expect pref videosLeftToUnlockCar5 1
expect text MenuManager.numOfAdsToUnlockCarText "Unlock Car 1/2"
expect pref carNO4 absent
expect events Rewarded_Seen_For_Car_5
call MenuManager.updateRewardedAdsToUnlockCar
expect events Rewarded_Seen_For_Car_5 Car_5_Unlocked_With_Rewarded
expect pref carNO4 1
expect pref videosLeftToUnlockCar5 1
expect active MenuManager.carUnlockedCongPanel true
expect active MenuManager.carSelectBtn true
expect active MenuManager.carBuyBtn false

# Choosing car 9 stores its index and logs its number.
pref int carNO9 1
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 9
events clear
log clear
press MenuManager.useThisCar
expect pref Usecar 9
expect events Car_Selected_10
expect log "USE CAR NO : 10"
expect active MenuManager.modeSelection true
