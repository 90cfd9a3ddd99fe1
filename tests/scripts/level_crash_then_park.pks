# Two crashes and then the bay: the car is frozen, the celebration plays over the car and the
# driving buttons hide; 2.5 s later the level is won with the count still at 02/03, and only
# once. The start countdown and the speed button are part of the same level start.
fps 50
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int Winscore 500
set field MenuManager.levelselectionnumber 1
scene Gameplay
expect active GoCr.gopanelk[1] true
expect active GoCr.gopanelk[0] false
expect active GoCr.uibut true
wait 0.95
expect active GoCr.gopanelk[1] true
wait 0.1
expect active GoCr.gopanelk[2] true
expect active GoCr.gopanelk[1] false
wait 1
expect active GoCr.gopanelk[3] true
expect active /GameCanvas/GoCr true
wait 1
expect active /GameCanvas/GoCr false
expect active GoCr.uibut true
events clear

car touch isfailed
frames 1
car drive -0.5 0 0 1
car touch isfailed
frames 1
expect text GameManager.CrashText "02/03"
car drive -0.5 0 0 1
car touch Comple
frames 1
expect field cardetection.cir true
expect field cardetection.once true
expect active GameManager.GameManagerpanels[3] false
expect active GoCr.uibut false
expect active /Celebration true
car drive -1 0 0 1
expect field VehicleController.speed 0
wait 1.3
expect field GameManager.CallOnce true
wait 0.3
expect field GameManager.CallOnce false
expect field cardetection.cir false
expect pref Winscore 700
expect events Modern_Level_Win_1
expect text GameManager.CrashText "02/03"
# Nothing raises the win again.
wait 3
expect field GameManager.iswin false
expect pref Winscore 700
