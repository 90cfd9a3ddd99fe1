# The orbit view: one finger dragged across the screen turns it, unless the steering wheel
# is in use or more than one finger is down; only the pitch is held to 10..80 degrees.
fps 50
scene TestDrive
expect field CameraMove.canDrag false
expect field CameraMove.camCounter 1
press CameraMove.ChangeCam
expect field CameraMove.canDrag true
expect field CameraMove.camCounter 0

# The first orbit frame starts from pitch 0, which the clamp turns into 10.
frames 1
expect field CameraMove.y 10
expect field CameraMove.x 0

# One finger on open ground, dragged 20 px right and 10 px up: yaw +70, pitch -15 → 10.
touch down 640 300
touch move 660 290
expect field CameraMove.x 70
expect field CameraMove.y 10
# Dragged down 20 px: pitch +30.
touch move 660 310
expect field CameraMove.y 40
touch up 660 310

# The pitch brought into range: -400 → -40 → 10, 400 → 40; the yaw is never wrapped.
set field CameraMove.y -400
frames 1
expect field CameraMove.y 10
set field CameraMove.y 400
frames 1
expect field CameraMove.y 40
set field CameraMove.x 1000
frames 1
expect field CameraMove.x 1000

# A finger turning the steering wheel does not turn the view.
touch down /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 0 -80
touch move /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 57 -57
expect range SteeringWheelControl.input 0.1 0.2
expect field CameraMove.x 1000
expect field CameraMove.y 40
touch up /DrivingDisplay/DrivingControls/buttoncontrl/steeringbtn/SteeringWheel 57 -57

# Two fingers on the screen: no turn either.
touch down 600 300 1
touch down 700 300 2
touch move 620 320 1
expect field CameraMove.x 1000
expect field CameraMove.y 40
touch up 620 320 1
touch up 700 300 2

# Back to the follow view.
press CameraMove.ChangeCam
expect field CameraMove.canDrag false
expect field CameraMove.camCounter 1
call CameraMove.reverseCam
expect field CameraMove.canDrag true
call CameraMove.forWardCam
expect field CameraMove.canDrag false
