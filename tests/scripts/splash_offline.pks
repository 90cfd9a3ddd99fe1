# Offline: the remote flags never arrive and the gate opens on its timer; coming back online
# starts one new initialisation and fetch.
net offline
scene 0
wait 10.2
expect interactable /SplashCanvas/TapToStart/Loadbtn true
expect field FirebaseManager.isVariablesFetched false
expect field FirebaseManager.isInitialized false
expect no-log "Fetching Remote-Config Data..."
log clear
net online
wait 2
expect log "Remote-Config Ready!"
expect log "Fetching Remote-Config Data..."
expect log "Firebase Successfully Initialized..."
expect log "Fetched Successfully..."
expect field FirebaseManager.isVariablesFetched true
net offline
frames 1
expect field FirebaseManager.isVariablesFetched false
expect field FirebaseManager.isInitialized false
