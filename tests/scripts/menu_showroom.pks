# The showroom: the idle orbit settling at 0.1 degree per frame, the 90-degree view, the
# zoom while dragging, doors and lights, the car's label, and the live paint: with neither
# the body nor the rim marker shown the picker paints nothing.
fps 60
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn CarSetting
expect field MainMenu.cameraRotateSpeed 5
frames 60
expect range MainMenu.x 0.0999 0.1001
expect range MainMenu.fieldOfView 89.9 90.1
expect text MainMenu.carNameUI "CAR 1"

# Dragging swings the camera and zooms in toward 50 degrees; let go, it settles again.
touch down 640 600
touch move 700 600
frames 1
touch move 760 600
frames 1
expect range MainMenu.x 0.5 10
frames 120
expect range MainMenu.fieldOfView 50 60
touch up 760 600
frames 240
expect range MainMenu.x 0.0999 0.1001
expect range MainMenu.fieldOfView 85 90.1

# Doors open to 45 degrees and close again; the lights follow their switch.
call MainMenu.CarDoors
expect field MainMenu.DoorsMode 1
wait 2
expect range MainMenu.leftDoorAngle 44.5 45.5
call MainMenu.CarDoors
wait 2
expect range MainMenu.leftDoorAngle 0 0.5
expect active /Showroom/VehicleRoot/Car0/Lights/LowBeam false
call MainMenu.CarLights
frames 1
expect active /Showroom/VehicleRoot/Car0/Lights/LowBeam true
call MainMenu.CarLights
frames 1
expect active /Showroom/VehicleRoot/Car0/Lights/LowBeam false

# No marker shows at first: the picker paints nothing.
call CarSpecs.Color
set field ColorPicker.hue 0.5
set field ColorPicker.saturation 1
set field ColorPicker.value 1
frames 2
expect field MainMenu.bodyColor "#D83A3AFF"
# The body marker paints the body live.
call MainMenu.ActiveBodyColor /MenuCanvas/GaragePanel/ColorBar/PaintBody/Marker
frames 1
expect field MainMenu.bodyColor "#00FFFFFF"
# With the light marker chosen, nothing is painted.
call MainMenu.ActiveLightColor /MenuCanvas/GaragePanel/ColorBar/PaintLights/Marker
expect active /MenuCanvas/GaragePanel/ColorBar/PaintBody/Marker false
expect active /MenuCanvas/GaragePanel/ColorBar/PaintLights/Marker true
set field ColorPicker.hue 0
frames 2
expect field MainMenu.bodyColor "#00FFFFFF"
expect field MainMenu.rimColor "#C9CED6FF"
# The rim marker paints the rims, not the body.
call MainMenu.ActiveWheelColor /MenuCanvas/GaragePanel/ColorBar/PaintWheels/Marker
frames 1
expect field MainMenu.rimColor "#FF0000FF"
expect field MainMenu.bodyColor "#00FFFFFF"

# The label counts the browse position.
press MenuManager.MainMenubtn Next
frames 1
expect text MainMenu.carNameUI "CAR 2"
