# The persistent services and the music object across scene loads.
scene 0
wait 2
expect field FirebaseManager.isVariablesFetched true
expect active /FirebaseManager true
expect active /AdsManager true
expect active /Music true
scene MainMenu
expect active /Music true
expect active /FirebaseManager true

# A second splash scene: the new FirebaseManager removes itself but still clears the flags,
# and the survivor does not fetch again while the network stays up.
log clear
scene 0
wait 2
expect field FirebaseManager.isVariablesFetched false
expect no-log "Fetching Remote-Config Data..."
