# A level entered offline does not load the New small banner, and nothing retries it there
# when the connection returns; the next level entered online does.
fps 30
scene 0
wait 3
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
net offline
frames 1
scene Gameplay
frames 2
net online
wait 4
expect field AdsManager.newbannerAd false
expect field AdsManager.isBannerLoadedNew false
scene Gameplay
wait 2
expect field AdsManager.newbannerAd true
expect field AdsManager.isBannerLoadedNew true
