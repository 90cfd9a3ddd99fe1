#pragma once
// The celebration stage, a developer scene ("Celebration") that plays the celebration
// components together: a fly-through (VectorLerp) opens it and hands over to a chase camera
// behind the clean runner; two runners (player) race down their lanes to the finish pads,
// the one on the right past a crate ("obstacles") that stops it; the clean one sets off its
// confetti, and a dancer (Dance1 … Dance6, the states carrying RootMotionOff) takes the
// podium under a camera of its own (playerDance). Turntables (roa) and a spinning sign (rot)
// dress the podium.
//
//   /FlyCamera                     the fly-through and its follow camera (ChaseCamera)
//   /CleanLane/Runner, /Confetti   the runner that reaches its pad
//   /BlockedLane/Runner, /Crate, /Confetti
//   /Podium/DancerSpawn, /DanceCamera

#include "engine/core/scene.h"

namespace content {

void buildCelebration(engine::Scene& scene);
engine::SceneEntry celebrationSceneEntry();

}  // namespace content
