# On a desktop the keyboard and a game controller drive the car whatever steering method is
# stored: with the wheel, tilt (no accelerometer here: the keys stand in for it) and the
# left-right buttons, holding the up and right arrows drives the car forward and round to
# the right; the controller's right trigger and left stick do the same.
fps 50
net offline
scene 0
frames 2
pref string thisModeSelected Modern
set field MenuManager.levelselectionnumber 1

pref string controlers steering
scene Gameplay
wait 3.5
expect field VehicleSettings.useSteeringWheel true
key down Up
key down Right
wait 2
expect range VehicleController.speed 5 200
expect range VehicleController.steerInput 0.9 1
expect range VehicleController.heading 10 180
key up Up
key up Right

# Tilt: with no accelerometer the arrow keys stand in for it.
pref string controlers tilt
scene Gameplay
wait 3.5
expect field VehicleSettings.useAccelerometer true
expect range VehicleController.heading -3 3
key down Up
key down Right
wait 2
expect range VehicleController.speed 5 200
expect range VehicleController.heading 10 180
key up Up
key up Right

# The left-right buttons: the keys still steer, to the left this time, with W and A.
pref string controlers leftright
scene Gameplay
wait 3.5
expect field VehicleSettings.useSteeringWheel false
expect field VehicleSettings.useAccelerometer false
key down W
key down A
wait 2
expect range VehicleController.speed 5 200
expect range VehicleController.heading -180 -10
key up W
key up A
wait 1
expect field VehicleController.steerInput 0

# A game controller: the right trigger gives gas, the left stick steers.
pref string controlers steering
scene Gameplay
wait 3.5
pad axis RightTrigger 1
pad axis LeftX 0.8
wait 2
expect range VehicleController.speed 5 200
expect range VehicleController.steerInput 0.7 0.9
expect range VehicleController.heading 10 180
pad axis RightTrigger 0
pad axis LeftX 0
pad disconnect

