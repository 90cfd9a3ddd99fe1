# The multi-storey car park's last level: level 10 has no skip button; winning it with its
# unlock key at 10 leaves the key at 10 and pays exactly 200; "Next" after it goes to the
# menu. Below it, a win raises the key when it is the newest level, "Next" plays the next
# level in the same scene, "Restart" the same one and "Home" goes to the menu.
fps 30
net offline
scene 0
frames 2
pref string thisModeSelected multiLevel
pref int unlockMultilevels 10
pref int Winscore 500
set field MenuManager.multilevelselectionnumber 10
scene multiLevel
frames 2
expect field GameManagerMultiLevel._instance /GameManagerMultiLevel
expect active GameManagerMultiLevel.skipLevelBtn false
expect active /Levels/#9 true
events clear
set field GameManagerMultiLevel.timer 125.2
set field GameManagerMultiLevel.iswin true
frames 1
expect pref unlockMultilevels 10
expect pref Winscore 700
expect text GameManagerMultiLevel.completeTimeText "01:25"
expect text GameManagerMultiLevel.CompleteTotalReward "700"
expect events multiLevel_Level_Win_10
# The outcome is handled once.
set field GameManagerMultiLevel.iswin true
frames 2
set field GameManagerMultiLevel.isfailed true
frames 2
expect pref Winscore 700
expect no-event multiLevel_Level_Failed_10
wait 4.2
press GameManagerMultiLevel.gamemanagerbtn Next
expect field GameManagerMultiLevel.btnPressed Next
expect active GameManagerMultiLevel.loadingPanel true
wait 2.4
expect text GameManagerMultiLevel.loadingText "96%"
wait 0.15
expect text GameManagerMultiLevel.loadingText "100%"
expect scene multiLevel
wait 0.5
frames 2
expect scene MainMenu
expect field MenuManager.multilevelselectionnumber 10
expect field GameManagerMultiLevel._instance null

# Level 3, the newest: the key moves on to 4, and "Next" plays level 4 in the same scene.
pref int unlockMultilevels 3
set field MenuManager.multilevelselectionnumber 3
scene multiLevel
frames 2
expect active GameManagerMultiLevel.skipLevelBtn true
set field GameManagerMultiLevel.iswin true
frames 1
expect pref unlockMultilevels 4
expect pref Winscore 900
wait 4.2
press GameManagerMultiLevel.gamemanagerbtn Next
wait 3.1
frames 2
expect scene multiLevel
expect field MenuManager.multilevelselectionnumber 4
expect active /Levels/#3 true
expect active /Levels/#2 false
expect text GameManagerMultiLevel.levelNoText "4"

# Winning a level below the newest leaves the key.
pref int unlockMultilevels 7
set field GameManagerMultiLevel.iswin true
frames 1
expect pref unlockMultilevels 7

# "Restart" from the pause panel plays the same level again.
set field MenuManager.multilevelselectionnumber 6
scene multiLevel
frames 2
press GameManagerMultiLevel.gamemanagerbtn Paused
wait 3.1
press GameManagerMultiLevel.gamemanagerbtn Restart
expect field GameManagerMultiLevel.btnPressed Restart
wait 3.1
frames 2
expect scene multiLevel
expect field MenuManager.multilevelselectionnumber 6
expect text GameManagerMultiLevel.levelNoText "6"

# "Home" from the failed panel goes to the menu.
set field GameManagerMultiLevel.isfailed true
frames 1
wait 2.2
press GameManagerMultiLevel.gamemanagerbtn Home
expect pref isloading 1
wait 3.1
frames 2
expect scene MainMenu
expect field MenuManager.multilevelselectionnumber 6
