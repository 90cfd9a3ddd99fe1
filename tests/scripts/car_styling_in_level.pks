# The garage's stored styling on the level's car (the test drive drives car 0, the first
# customisable car): decal, rim and paint as stored, and a stored paint index outside the
# swatches ignored with one log line (the car keeps its own paint).
fps 50
pref int car1tattoo 4
pref int car1rim 2
pref int car1color 3
scene TestDrive
frames 2
expect field CarSpecsGamePlay.tattooShown 4
expect field CarSpecsGamePlay.rimShown 2
expect field CarSpecsGamePlay.bodyColor "#3A7BD8FF"

log clear
pref int car1color 99
pref int car1rim 7
scene TestDrive
frames 2
expect log "CarSpecsGamePlay: car 1 has no paint 99"
expect log "CarSpecsGamePlay: car 1 has no rim style 7"
expect field CarSpecsGamePlay.bodyColor "#D83A3AFF"
expect field CarSpecsGamePlay.rimShown 0
expect field CarSpecsGamePlay.tattooShown 4
