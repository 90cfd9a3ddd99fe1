# The test drive's props: the barrier's zone starts its animation once (the zone switches
# itself off); the turntable bay holds the car in x and z (height and turning stay free)
# for 3 s, then lets it go.
fps 50
scene TestDrive
frames 2
expect field animationControl.zoneOn true
log clear
car touch BarrierZone
frames 2
expect log "Hello 1"
expect log "Hello 2"
expect field animationControl.playAnim false
expect field animationControl.zoneOn false
expect field animationControl.animating true

car touch LiftZone
frames 2
expect field playMyAnim.theCar "/Civic Runner"
expect field playMyAnim.carConstraints 10
wait 2.5
expect field playMyAnim.carConstraints 10
wait 0.6
expect field playMyAnim.carConstraints 0
