#pragma once
// Checks every bundled level file of every mode and the free-drive map (parkade
// --check-levels).

#include <ostream>

namespace content {

/// Writes one line per fault, a summary line for the levels and one for the free-drive map;
/// returns the number of refused levels, the map counted as one.
int checkAllLevels(std::ostream& out);

}  // namespace content
