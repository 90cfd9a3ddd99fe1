# A level played through the car's own inputs, headless: Modern level 1 straight ahead from
# the start into the bay between the parked cars. The bay freezes the car and, 2.5 s later,
# the level is won; the countdown ran at the start and the display's driving buttons go when
# the car has parked.
fps 50
net offline
scene 0
frames 2
pref string thisModeSelected Modern
pref int Winscore 0
set field MenuManager.levelselectionnumber 1
scene Gameplay
frames 1
expect active /GameCanvas/GoCr/Count1 true
expect field VehicleController.maxspeed 60
# Mode 1 of the speed button holds the car near 20 km/h: the bay is about 6.5 s ahead.
car drive 1 0 0 7
expect field cardetection.cir true
expect field VehicleController.speed 0
expect active /GameCanvas/PlayPanel/Controls false
wait 2.6
expect field GameManager.CallOnce false
expect pref Winscore 200
expect text GameManager.CrashText "00/03"
expect active /GameCanvas/GoCr false
