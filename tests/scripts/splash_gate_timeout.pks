# A fresh install with the early start switched off: the tap-to-start opens after 10 s only.
remote TapToStart false
scene 0
expect active /SplashCanvas/TapToStart false
expect active /SplashCanvas/LoadingImg true
wait 9.9
expect interactable /SplashCanvas/TapToStart/Loadbtn false
expect field LoadScene.CallOnce true
wait 0.2
expect interactable /SplashCanvas/TapToStart/Loadbtn true
expect active /SplashCanvas/TapToStart true
expect active /SplashCanvas/LoadingImg false
expect field LoadScene.CallOnce false
press LoadScene.LoadScene1
frames 1
expect scene MainMenu
