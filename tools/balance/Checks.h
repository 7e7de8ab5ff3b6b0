// The early targets the content is tuned to (content/README.md, "Targets"), checked on a
// recorded first hour of play.
#pragma once

#include <ostream>

#include "Recorder.h"

namespace balance {

// Prints each target with what the run gave; true when all hold.
bool CheckEarlyTargets(const Recorder& recorder, std::ostream& out);

}  // namespace balance
