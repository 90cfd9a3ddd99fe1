# The speed-mode button and the speed caps. A level starts in mode 1 (NORMAL) with no banner;
# the first press re-applies mode 1, the next ones cycle 2, 0, 1; each press shows its
# indicator and flashes its banner for 2 s, timed from that press. The caps hold the car's
# top speed at 20, 30 or 50 km/h for the rest of the level.
fps 50
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1
scene Gameplay
frames 2
expect field changeSpeed.counter 1
expect active changeSpeed.speedImages[1] true
expect active changeSpeed.speedImages[0] false
expect active changeSpeed.speedModeimages[1] false

press changeSpeed.ChangeCarSpeed
expect field changeSpeed.counter 2
expect active changeSpeed.speedImages[1] true
expect active changeSpeed.speedModeimages[1] true
wait 1.9
expect active changeSpeed.speedModeimages[1] true
wait 0.2
expect active changeSpeed.speedModeimages[1] false
press changeSpeed.ChangeCarSpeed
expect field changeSpeed.counter 0
expect active changeSpeed.speedImages[2] true
expect active changeSpeed.speedImages[1] false
expect active changeSpeed.speedModeimages[2] true
# A second press within the 2 s: its banner goes when the first press's time runs out.
wait 1.5
press changeSpeed.ChangeCarSpeed
expect field changeSpeed.counter 1
expect active changeSpeed.speedImages[0] true
expect active changeSpeed.speedModeimages[0] true
expect active changeSpeed.speedModeimages[2] false
wait 0.6
expect active changeSpeed.speedModeimages[0] false
expect active changeSpeed.speedImages[0] true
press changeSpeed.ChangeCarSpeed
expect field changeSpeed.counter 2
expect active changeSpeed.speedImages[1] true

# The caps, in the FAST mode: the car tops out at the cap under full throttle.
press changeSpeed.ChangeCarSpeed
expect active changeSpeed.speedImages[2] true
expect field VehicleController.maxspeed 60
press VehicleController.changeSpeed20
expect field VehicleController.maxspeed 20
# (Three seconds: about 12 m, clear of the first level's obstacles and bay.)
car drive 1 0 0 3
expect field cardetection.carcrashchance 0
expect field cardetection.cir false
expect range VehicleController.speed 17 21
press VehicleController.changeSpeed50
expect field VehicleController.maxspeed 50
frames 1
expect field VehicleController.orgMaxSpeed 50
press VehicleController.changeSpeed30
expect field VehicleController.maxspeed 30
