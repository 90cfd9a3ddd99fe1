# Remote numbers reach the log in full, the fewest digits that read back the same, with no
# exponent for ordinary magnitudes.
remote MainMenuAdFrequency 1000000
remote AdsPriority 2.123456789
remote exitAdPriority 123456789
scene 0
wait 2
expect field FirebaseManager.isVariablesFetched true
expect log "1000000"
expect log "2.123456789"
expect log "123456789"
expect no-log "e+0"
expect no-log "2.12346"
