# The crash detector between the outcomes: it carries the scene's sounds and effects; the
# third crash freezes the car; the revive panel shows its close button 2 s after the panel;
# after the revive the car drives again and crashes do not count for 2 s; the count goes on
# from 00/03 once they do.
fps 50
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
frames 2
expect field cardetection.playerprefstore Modern
expect field cardetection.levelfail crash
expect field cardetection.levelcom success
expect field cardetection.firej Celebration
expect field cardetection.fail CrashSparks
expect text GameManager.CrashText "00/03"

# Revive off: frozen at the third crash; full throttle does not move it.
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
expect text GameManager.CrashText "03/03"
expect field cardetection.reviving false
car drive -1 0 0 1
expect field VehicleController.speed 0

# Revive on: the panel 1 s after the third crash, its close button 2 s after the panel.
set field FirebaseManager.revivemepanel true
scene Gameplay
frames 2
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
expect field cardetection.reviving true
car drive -1 0 0 1
expect field VehicleController.speed 0
expect active GameManager.GameManagerpanels[5] false
wait 0.1
expect active GameManager.GameManagerpanels[5] true
expect active /GameCanvas/RevivePanel/Card/Closebtn false
wait 1.8
expect active /GameCanvas/RevivePanel/Card/Closebtn false
wait 0.2
expect active /GameCanvas/RevivePanel/Card/Closebtn true

# The reward paid: the car drives (backing away from the obstacle it hit) and, for 2 s,
# crashes do not count.
call GameManager.revived
frames 1
expect text GameManager.CrashText "00/03"
expect field cardetection.revivechance 1
car drive -0.5 0 0 0.5
expect range VehicleController.speed 1 100
car touch isfailed
frames 1
expect field cardetection.carcrashchance 0
expect text GameManager.CrashText "00/03"
wait 1.5
expect field cardetection.reviving false
car touch isfailed
frames 1
expect text GameManager.CrashText "01/03"
expect field GameManager.CallOnce true
