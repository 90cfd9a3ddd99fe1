# The daily-reward panel of the menu: today's coins once a day into the balance, the next day
# the next reward, and a clock set back starts the calendar again.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
press MenuManager.MainMenubtn dailyReward
expect active MenuManager.dailyRewardPanel true
set field DailyRewardCalendar.dateOverride 20240310
call DailyRewardCalendar.Refresh
expect field DailyRewardCalendar.day 1
expect text DailyRewardCalendar.rewardLabels[0] "+100"
expect text DailyRewardCalendar.rewardLabels[6] "+1000"
press DailyRewardCalendar.Claim
expect pref Winscore 100
expect pref DailyRewardStreak 1
expect pref DailyRewardLastClaim 20240310
expect interactable DailyRewardCalendar.claimButton false
expect active DailyRewardCalendar.claimedMarks[0] true
frames 1
expect text MenuManager.winscore "100"

# The next day pays day 2, and closing the panel changes nothing.
set field DailyRewardCalendar.dateOverride 20240311
call DailyRewardCalendar.Refresh
expect field DailyRewardCalendar.day 2
expect interactable DailyRewardCalendar.claimButton true
press DailyRewardCalendar.Claim
expect pref Winscore 300
expect pref DailyRewardStreak 2
press MenuManager.SetFalse /MenuCanvas/DailyRewardPanel
expect active MenuManager.dailyRewardPanel false
expect pref Winscore 300

# The streak survives a menu start; a date before the last claim clears it.
scene MainMenu
frames 2
press MenuManager.MainMenubtn dailyReward
set field DailyRewardCalendar.dateOverride 20240311
call DailyRewardCalendar.Refresh
expect field DailyRewardCalendar.day 2
expect interactable DailyRewardCalendar.claimButton false
log clear
set field DailyRewardCalendar.dateOverride 20240305
call DailyRewardCalendar.Refresh
expect log "the calendar starts again"
expect field DailyRewardCalendar.day 1
expect pref DailyRewardStreak 0
expect interactable DailyRewardCalendar.claimButton true
