# A won level: City level 7 with its unlock key at 7 raises the key to 8, pays exactly 200
# coins, shows the time and the new balance, moves the night marker, and is handled once.
# With the dance off the panel opens 2 s after the win is seen and its buttons 2 s later.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected City
pref int unlockCitylevels 7
pref int Winscore 1000
pref int CurrentLevelNumber 4
set field MenuManager.levelselectionnumber 7
scene GameplayCity
frames 2
expect field GameManager.CallOnce true
expect active /Levels/#6 true
expect active /Levels/#5 false
expect text GameManager.modeText "City"
expect active GameManager.GameManagerpanels[3] true
expect active GameManager.GameManagerpanels[0] false
events clear

set field GameManager.timer 83.4
set field GameManager.iswin true
frames 1
expect pref unlockCitylevels 8
expect pref Winscore 1200
expect pref CurrentLevelNumber 7
expect text GameManager.completeTimeText "00:83"
expect text GameManager.CompleteTotalReward "1200"
expect field GameManager.iswin false
expect field GameManager.CallOnce false
expect active GameManager.GameManagerpanels[3] false
expect active GameManager.GameManagerpanels[4] false
expect events City_Level_Win_7

# Later raises of either flag are ignored.
set field GameManager.iswin true
frames 2
set field GameManager.isfailed true
frames 2
expect pref Winscore 1200
expect pref unlockCitylevels 8
expect no-event City_Level_Failed_7
expect active GameManager.GameManagerpanels[1] false

# The panel at 2 s, its buttons at 4 s (0.13 s have passed since the win was seen).
wait 1.75
expect active GameManager.GameManagerpanels[0] false
wait 0.3
expect active GameManager.GameManagerpanels[0] true
expect active GameManager.CityModeNameText[0] true
expect active GameManager.LevelCompleteCamera true
expect active GameManager.LevelCompletestars true
expect active GameManager.CompBtns[0] false
wait 1.7
expect active GameManager.CompBtns[0] false
wait 0.3
expect active GameManager.CompBtns[0] true
expect active GameManager.CompBtns[3] true

# Winning a level below the newest leaves the key; starting a level below the night marker
# lowers the marker to it (the day-and-night look), and winning that day level leaves it.
pref int unlockModernlevels 9
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 4
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
expect pref unlockModernlevels 9
expect pref CurrentLevelNumber 4
expect pref Winscore 1400

# The night marker from 0: winning level 3 moves it to 3; winning level 4 then leaves it.
pref int CurrentLevelNumber 0
set field MenuManager.levelselectionnumber 3
scene Gameplay
frames 2
expect pref CurrentLevelNumber 0
set field GameManager.iswin true
frames 1
expect pref CurrentLevelNumber 3
set field MenuManager.levelselectionnumber 4
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
expect pref CurrentLevelNumber 3

# A balance near the 32-bit top stops there.
pref int Winscore 2147483600
pref string thisModeSelected Modern
scene Gameplay
frames 2
set field GameManager.iswin true
frames 1
expect pref Winscore 2147483647
