# The garage with extreme values: a stored rewarded-view count at the top of the 32-bit range
# stays there, and a car index past the roster (set from the console) is refused with a line
# instead of reaching the index arithmetic.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn CarSetting
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 4
pref int videosLeftToUnlockCar5 2147483647
call MenuManager.updateRewardedAdsToUnlockCar
expect pref videosLeftToUnlockCar5 2147483647
expect pref carNO4 absent
expect text MenuManager.numOfAdsToUnlockCarText "Unlock Car 2147483647/2"

log clear
set field MenuManager.nextprevbtncounter 2147483647
call MenuManager.updateRewardedAdsToUnlockCar
call MenuManager.useThisCar
call MenuManager.buyThisCar
expect log "The garage has no car 2147483647 to count a rewarded view for (cars 0 to 13)"
expect log "The garage has no car 2147483647 to use"
expect log "The garage has no car 2147483647 to buy"
call MenuManager.checkIfCarIsBought 2147483647
expect log "The garage has no car 2147483647 to show"
set field MenuManager.nextprevbtncounter -2147483648
call MenuManager.useThisCar
expect log "The garage has no car -2147483648 to use"
expect pref Usecar absent
set field MainMenu.currentVehicleNumber 2147483647
press MenuManager.MainMenubtn Next
expect field MainMenu.currentVehicleNumber 2147483647
