# The garage's stored styling: the twelve keys of a fresh install, the bars and the back
# button, a rim choice on customisable car 2 only, swatch 4 on car 3, an index outside a
# list, and a choice with no customisable car shown.
fps 30
net offline
scene 0
frames 2
scene MainMenu
frames 2
expect pref car1tattoo 0
expect pref car1color 0
expect pref car1rim 0
expect pref car2tattoo 0
expect pref car2color 0
expect pref car2rim 0
expect pref car3tattoo 0
expect pref car3color 0
expect pref car3rim 0
expect pref car4tattoo 0
expect pref car4color 0
expect pref car4rim 0
press MenuManager.MainMenubtn CarSetting
expect active CarSpecs.colorBar false
expect active CarSpecs.rimBar false
expect active CarSpecs.tattooBar false
expect active CarSpecs.backBar false

# The rim bar hides the back button; the decal and colour bars show it.
call CarSpecs.Rim
expect active CarSpecs.rimBar true
expect active CarSpecs.backBar false
call CarSpecs.Tattoo
expect active CarSpecs.tattooBar true
expect active CarSpecs.rimBar false
expect active CarSpecs.backBar true
call CarSpecs.Color
expect active CarSpecs.colorBar true
expect active CarSpecs.tattooBar false
expect active CarSpecs.backBar true
call CarSpecs.DisableBars
expect active CarSpecs.colorBar false
expect active CarSpecs.backBar false

# Customisable car 2 is car index 2 (Next, Next): rim style 3 on its four wheels only.
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 2
call CarSpecs.RimSelect 3
expect pref car2rim 3
expect pref car1rim 0
expect pref car3rim 0
expect pref car4rim 0
expect active /Showroom/VehicleRoot/Car2/Wheels/FrontLeft/Rims/Rim3 true
expect active /Showroom/VehicleRoot/Car2/Wheels/FrontLeft/Rims/Rim2 false
expect active /Showroom/VehicleRoot/Car2/Wheels/RearRight/Rims/Rim3 true
expect active /Showroom/VehicleRoot/Car2/Wheels/RearRight/Rims/Rim0 false

# Customisable car 3 is car index 4 (Prev): swatch 4 of the shared list paints it.
press MenuManager.MainMenubtn Prev
expect field MenuManager.nextprevbtncounter 4
call CarSpecs.colorSelect 4
expect pref car3color 4
expect pref car2color 0
expect field CarSpecs.shownBodyColor "#F2C230FF"
call CarSpecs.TattooSelect 2
expect pref car3tattoo 2
expect active /Showroom/VehicleRoot/Car4/Decals/2 true
expect active /Showroom/VehicleRoot/Car4/Decals/0 false

# An index outside a list is ignored with one log line; the stored choice stays.
log clear
call CarSpecs.TattooSelect 9
expect pref car3tattoo 2
expect log "CarSpecs: car 3 has no decal 9"
call CarSpecs.colorSelect 8
expect pref car3color 4
expect log "CarSpecs: car 3 has no paint 8"

# Car index 6 (Next three times) is not customisable: a choice styles nothing and stores
# nothing.
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
press MenuManager.MainMenubtn Next
expect field MenuManager.nextprevbtncounter 6
call CarSpecs.RimSelect 1
call CarSpecs.colorSelect 1
expect pref car1rim 0
expect pref car2rim 3
expect pref car3rim 0
expect pref car4rim 0
expect pref car3color 4
expect field CarSpecs.shownBodyColor ""
