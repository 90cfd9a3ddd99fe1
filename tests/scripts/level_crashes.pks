# Crashes and the bay on a real level through the console's car commands: three crashes fail
# the level (the failed panel at once, its buttons 2 s later); with the revive offered the
# third crash opens the revive panel a second later, whose close button fails the level; a
# revive resets the count and the next third crash fails at once; two crashes and then the
# bay win the level with the count kept at 02/03.
fps 50
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
wait 0.5
car touch isfailed
frames 1
expect text GameManager.CrashText "01/03"
wait 0.2
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 2
expect text GameManager.CrashText "03/03"
expect field GameManager.CallOnce false
expect event Modern_Level_Failed_1
expect active GameManager.GameManagerpanels[1] true
expect active GameManager.GameManagerpanels[3] false
expect active GameManager.failBtns[0] false
wait 2.1
expect active GameManager.failBtns[0] true
expect active GameManager.ModernModeNameText[1] true

# The revive offered: the panel a second after the third crash, its close button 2 s later.
set field FirebaseManager.revivemepanel true
scene Gameplay
wait 0.5
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 2
expect field GameManager.CallOnce true
expect active GameManager.GameManagerpanels[5] false
wait 1
expect active GameManager.GameManagerpanels[5] true
wait 2.1
press cardetection.Delay
frames 1
expect field GameManager.CallOnce false
expect active GameManager.GameManagerpanels[5] false
expect active GameManager.GameManagerpanels[1] true

# The revive paid: the count starts again and the next third crash fails at once.
scene Gameplay
wait 0.5
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 2
wait 1.1
call GameManager.revived
expect text GameManager.CrashText "0/03"
frames 1
expect text GameManager.CrashText "00/03"
expect active GameManager.GameManagerpanels[3] true
expect active GameManager.GameManagerpanels[5] false
wait 2.5
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 2
expect field GameManager.CallOnce false
expect active GameManager.GameManagerpanels[5] false
expect active GameManager.GameManagerpanels[1] true
set field FirebaseManager.revivemepanel false

# Two crashes, then the bay: the level is won 2.5 s after the car stops in it.
pref int Winscore 0
scene Gameplay
wait 0.5
car touch isfailed
frames 1
wait 0.2
car touch isfailed
frames 1
wait 0.2
car touch Comple
frames 2
expect field GameManager.CallOnce true
wait 2.6
expect field GameManager.CallOnce false
expect pref Winscore 200
expect text GameManager.CrashText "02/03"
expect event Modern_Level_Win_1
