# The double-coins button on the level-complete panel, online with the sandbox networks: one
# press asks for one rewarded video; watched to the end it doubles the balance and the panel
# shows 400 coins and the doubled total.
fps 30
scene 0
wait 8
set field FirebaseManager.danceobj false
pref string thisModeSelected Modern
pref int Winscore 1000
set field MenuManager.levelselectionnumber 2
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
wait 4.2
expect pref Winscore 1200
press GameManager.gamemanagerbtn Rewarded
expect shown * rewarded 1
frames 2
expect showing * rewarded yes
expect active AdsManager.noAdsAvailable false
expect no-log "ALREADY_SHOWING"
expect shown * rewarded 1
wait 40
expect pref Winscore 2400
expect text GameManager.completeCoins "400"
expect text GameManager.CompleteTotalReward "2400"
expect active GameManager.doubleBtn false
