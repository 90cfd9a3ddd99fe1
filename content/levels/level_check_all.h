#pragma once
// Checks every bundled level file of every mode and the free-drive map (parkade
// --check-levels).

#include <ostream>

namespace content {

/// Writes one line per fault and a summary line; returns the number of refused levels.
int checkAllLevels(std::ostream& out);

}  // namespace content
