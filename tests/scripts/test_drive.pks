# The test-drive lot: drive through the parking spot (one trigger entry), then into the wall
# ahead (one collision), then touch a crate and the spot on command.
fps 50
scene TestDrive
expect scene TestDrive
expect field VehicleController.maxspeed 60
expect field TestDriveProbe.triggerEnters 0

# Straight ahead through the parking spot (12 to 17 m), braking before the wall (30 m).
log clear
car drive 0.5 0 0 2.5
expect field TestDriveProbe.triggerEnters 1
expect log "TestDrive: trigger entered ParkingSpot (Comple)"
car drive 0 0 1 2
expect field TestDriveProbe.collisionEnters 0

# Creep on at walking pace into the wall and keep pushing: one collision, not one per frame.
set field VehicleController.maxspeed 6
car drive 0.3 0 0 8
expect field TestDriveProbe.collisionEnters 1
expect field TestDriveProbe.lastCollision Wall
expect log "TestDrive: collision entered Wall (isfailed)"
expect field TestDriveProbe.triggerEnters 1

# The speed caps and the reset.
call VehicleController.changeSpeed20
frames 1
expect field VehicleController.orgMaxSpeed 20
call VehicleController.carreset
expect log "Car reset call"
wait 2

# On command: against the nearest crate, then into the parking spot again.
car touch isfailed
frames 1
expect field TestDriveProbe.collisionEnters 2
car touch Comple
frames 1
expect field TestDriveProbe.triggerEnters 2
