# The celebration stage: the fly-through hands over to the follow camera after lerpTime
# seconds; the runner that hits the crate stops with no confetti; the clean one reaches its
# pad, sets off its confetti, and the dancer takes the podium under a camera of its own.
fps 50
scene Celebration
frames 2
expect field VectorLerp.Length 3
expect field VectorLerp.flying true
expect field VectorLerp.followOn false
expect active /CleanLane/Confetti false
wait 2.9
expect field VectorLerp.flying true
expect log "Celebration: BlockedLane runner stopped, confetti off"
wait 0.2
expect field VectorLerp.flying false
expect field VectorLerp.followOn true
wait 1.5
expect log "Celebration: CleanLane runner stopped, confetti on"
expect active /CleanLane/Confetti true
expect active /BlockedLane/Confetti false
expect field player.triggercount 1
wait 1.5
expect field LaneRunner.danceStarted true
expect log "Random : "
expect active /PlayerCam true
expect active /Dancer true
# The blocked runner never sets off its confetti, however long the stage runs.
wait 3
expect active /BlockedLane/Confetti false
