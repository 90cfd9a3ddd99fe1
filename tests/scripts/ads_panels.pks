# The no-internet panel lives on the ad manager: it opens only while offline, survives a scene
# change, and its close button hides it.
scene 0
wait 1
expect active /AdsManager/AdsCanvas/NoInternet false
call AdsManager.noInternetConnection
expect active /AdsManager/AdsCanvas/NoInternet false
net offline
frames 1
call AdsManager.noInternetConnection
expect active /AdsManager/AdsCanvas/NoInternet true
expect text /AdsManager/AdsCanvas/NoInternet "NO INTERNET CONNECTION"
scene MainMenu
expect active /AdsManager/AdsCanvas/NoInternet true
# A close name of another panel, or of none, leaves it open.
call AdsManager.closeBtn noAds
call AdsManager.closeBtn NoInternet
expect active /AdsManager/AdsCanvas/NoInternet true
press AdsManager.closeBtn noInternet
expect active /AdsManager/AdsCanvas/NoInternet false
expect active /AdsManager true
