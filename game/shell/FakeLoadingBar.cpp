/*
 * Turns elapsed time into a percentage kept in the owner's fields and shows it on whichever
 * widgets are present.
 */
#include "game/shell/FakeLoadingBar.h"

#include <cmath>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"

namespace game {

void FakeLoadingBar::advance(float elapsedSeconds) {
    timer_ += kRate * elapsedSeconds;
    progress_ = kPercentPerUnit * timer_;
    if (slider_) slider_->setValue(progress_);
    // Above 100 the label keeps its last text while the timer runs on.
    if (label_ && progress_ <= 100.f) label_->text = std::to_string(std::lround(progress_)) + "%";
}

}  // namespace game
