# Rewarded videos in the multi-storey car park, online with the sandbox networks: the
# complete panel's double-coins button records this manager, doubles the balance and shows
# 400 coins; the skip button's video plays the next level; a revive video frees the car
# after the third crash with the count at 00/03.
remote SplashBanner false
remote revivemepanel true
fps 30
scene 0
wait 8
pref string thisModeSelected multiLevel
pref int Winscore 1000
set field MenuManager.multilevelselectionnumber 2
scene multiLevel
frames 2
set field GameManagerMultiLevel.iswin true
frames 1
wait 4.3
expect pref Winscore 1200
expect text GameManagerMultiLevel.completeCoins "200"
press GameManagerMultiLevel.gamemanagerbtn Rewarded
expect pref scriptName gameManagerMultiLevel
expect field GameManager.removeMediumBanner true
expect shown * rewarded 1
wait 40
expect pref Winscore 2400
expect text GameManagerMultiLevel.completeCoins "400"
expect text GameManagerMultiLevel.CompleteTotalReward "2400"
expect active GameManagerMultiLevel.doubleBtn false

# The skip: its video takes the player to level 3 with the unlock moved on.
pref int unlockMultilevels 2
set field MenuManager.multilevelselectionnumber 2
scene multiLevel
frames 2
press GameManagerMultiLevel.SkipLevel
expect field AdsManager.rewardCounter 1
wait 40
frames 2
expect field AdsManager.rewardCounter 0
expect field MenuManager.multilevelselectionnumber 3
expect pref unlockMultilevels 3
expect scene multiLevel
expect text GameManagerMultiLevel.levelNoText "3"

# The revive.
# The nearest obstacle is the entrance booth beside the start lane: the car pulls away from it
# between the crashes.
car touch isfailed
frames 1
car drive 0.6 1 0 1.2
car touch isfailed
frames 1
car drive 0.6 1 0 1.2
car touch isfailed
frames 1
expect text GameManagerMultiLevel.CrashText "03/03"
wait 1.1
expect active GameManagerMultiLevel.GameManagerpanels[5] true
ads view complete
press GameManagerMultiLevel.reviveme
expect field AdsManager.currentRewardAdType reviveme
wait 40
expect active GameManagerMultiLevel.GameManagerpanels[5] false
expect active GameManagerMultiLevel.GameManagerpanels[3] true
expect field GameManagerMultiLevel.revive true
expect text GameManagerMultiLevel.CrashText "00/03"
expect field cardetection.revivechance 1
