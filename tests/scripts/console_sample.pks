# Every console command that exists so far, against the demo scene.
fps 30
scene 0
frames 2
expect scene 0
scene ConsoleDemo
expect scene ConsoleDemo
expect active /Canvas/Panel true
expect active /Canvas/Missing false
expect text /Canvas/Panel/Label "Counter: 0"

# Preferences
pref clear
expect pref demoCount absent
pref int coins 200
pref float volume 0.75
pref string mode "City"
expect pref coins 200
expect pref volume 0.7504
expect pref mode City

# Buttons, operations, fields
log clear
press CounterPanel.Add 1
expect log "Counter is now 1"
expect pref demoCount 1
call CounterPanel.Add 2
expect field CounterPanel.count 3
expect field CounterPanel.mood Busy
expect field CounterPanel.totalPresses 2
expect text CounterPanel.label "Counter: 3"
expect value /Canvas/Panel/Slider 0.3
expect interactable /Canvas/Panel/AddFiveButton false
expect interactable /Canvas/Panel/AddButton true
expect rect /Canvas/Panel/AddButton left -275
expect rect /Canvas/Panel/AddButton right -25
expect rect /Canvas/Panel/AddButton bottom -45
expect rect /Canvas/Panel/AddButton top 45
set field CounterPanel.title "Taps"
set field CounterPanel.step 2.5
expect field CounterPanel.step 2.5
expect field CounterPanel.title Taps
expect field CounterPanel.markers 3
expect active CounterPanel.markers[1] true
expect active CounterPanel.label/.. false
call CounterPanel.Lock
expect active CounterPanel.markers[1] false
expect active /Canvas/Panel/#4 false
expect active /Canvas/Panel/#1 true
expect no-log "Counter is now 5"

# Time
wait 0.5
frames 3

# Events (none are logged by the demo)
events clear
expect events
expect no-event level_start
