# The garage: the browse order, buying with coins, the rewarded unlock of car 4 and the choice.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn CarSetting

# Eight presses of "Next" visit 4 2 5 6 8 9 10 13; "Next" is hidden at 13.
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 4
expect active MenuManager.carselect[4] true
expect active MenuManager.carselect[0] false
expect active MenuManager.prevBtn true
expect active MenuManager.carBuyBtn true
expect active MenuManager.priceimage[4] true
expect text MenuManager.priceimage[4] "500"
expect text MenuManager.numOfAdsToUnlockCarText "Unlock Car 0/2"
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 2
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 5
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 6
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 8
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 9
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 10
expect active MenuManager.nextBtn true
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 13
expect active MenuManager.carselect[13] true
expect active MenuManager.nextBtn false
expect field MainMenu.currentVehicleNumber 8
# The ninth: its button is hidden; the step itself changes nothing.
call MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 13
expect active MenuManager.carselect[13] true
expect field MainMenu.currentVehicleNumber 8

# Back to car 4 (13 10 9 8 6 5 2 4).
press MenuManager.MainMenubtn Prev
expect field MenuManager.nextprevbtncounter 10
expect active MenuManager.nextBtn true
press MenuManager.MainMenubtn Prev
press MenuManager.MainMenubtn Prev
press MenuManager.MainMenubtn Prev
press MenuManager.MainMenubtn Prev
press MenuManager.MainMenubtn Prev
expect field MenuManager.nextprevbtncounter 2
press MenuManager.MainMenubtn Prev
expect field MenuManager.nextprevbtncounter 4

# 499 coins: not enough; the close button follows 2 s later; nothing is stored.
pref int Winscore 499
press MenuManager.buyThisCar
expect active MenuManager.carUnlockWithCoinsUnsuccessfullPanel true
expect active MenuManager.carUnlockWithCoinClose false
expect pref carNO4 absent
expect pref Winscore 499
wait 2.1
press MenuManager.carUnlockWithCoinsUnsuccessfullPanelClose
expect active MenuManager.carUnlockWithCoinsUnsuccessfullPanel false

# 500 coins buy it, to the last coin.
pref int Winscore 500
press MenuManager.buyThisCar
expect pref carNO4 1
expect pref Winscore 0
expect active MenuManager.carSelectBtn true
expect active MenuManager.carBuyBtn false
frames 1
expect text MenuManager.winscore "0"

# Car 2 needs three views (keys of car number 3).
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 2
events clear
call MenuManager.updateRewardedAdsToUnlockCar
expect pref videosLeftToUnlockCar3 1
expect text MenuManager.numOfAdsToUnlockCarText "Unlock Car 1/3"
call MenuManager.updateRewardedAdsToUnlockCar
call MenuManager.updateRewardedAdsToUnlockCar
expect events Rewarded_Seen_For_Car_3 Rewarded_Seen_For_Car_3 Car_3_Unlocked_With_Rewarded
expect pref carNO2 1
expect pref videosLeftToUnlockCar3 2
expect active MenuManager.carUnlockedCongPanel true
press MenuManager.closeCarUnlockPanel
expect active MenuManager.carUnlockedCongPanel false
