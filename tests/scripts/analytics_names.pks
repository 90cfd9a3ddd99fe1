# Both analytics forms log their exact names; with no stored mode the level events begin "_".
scene 0
events clear
call FirebaseManager.LogCustomEvent "City Level_Win 12"
call FirebaseManager.LogCustomEvent Car_0_Used_In_Level
expect events City_Level_Win_12 Car_0_Used_In_Level
expect log "City_Level_Win_12"
events clear
call FirebaseManager.LogCustomEvent " Level_Start 3"
expect events _Level_Start_3
