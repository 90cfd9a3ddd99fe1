# The level-end interstitials, with the flag on and the Orvex ad first (priority 3). The
# completion routine runs the New chain only while an AdMob New interstitial is held: then 2 s
# after the win is seen; with none held it shows nothing, although the Orvex ad is ready. The
# failure routine runs the chain regardless, at once, so the Orvex ad shows there.
scene 0
call AdsManager.sandboxLatency "mobileads interstitial 1"
call AdsManager.sandboxLatency "videoads interstitial 1"
wait 6
expect field AdsManager.isOrvexInterstitialReady true
expect field AdsManager.isLoadingAdmobInterstitialNew true
set field FirebaseManager.adsPriority 3
set field FirebaseManager.isinterstitiallevelcomp_failed_Ad true
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
frames 2
ads clear
set field GameManager.iswin true
wait 1.9
expect shown * interstitial 0
wait 0.2
expect shown videoads interstitial 1
expect shown mobileads interstitial 0

# No AdMob New interstitial held: the completion routine shows none.
wait 7
expect field AdsManager.isOrvexInterstitialReady true
scene Gameplay
frames 2
ads clear
set field AdsManager.isLoadingAdmobInterstitialNew false
set field GameManager.iswin true
wait 2.2
expect shown * interstitial 0
expect showing * interstitial no

# The same, failed: the chain runs at once and the Orvex ad covers the failed panel.
scene Gameplay
frames 2
ads clear
set field AdsManager.isLoadingAdmobInterstitialNew false
set field GameManager.isfailed true
frames 2
expect showing videoads interstitial yes
expect shown videoads interstitial 1
expect shown mobileads interstitial 0
expect active GameManager.GameManagerpanels[1] true
