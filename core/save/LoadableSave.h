// What a save file must hold before it may stand for the player's progress.
//
// Every save the game writes holds every record of GameData with its progress
// fields. A text that parses but lacks one ("{}", a save cut down by hand, a record
// turned into a string) is damage, not a new game: loaded, it would read as a fresh
// start, and the next save would rotate it over the good backup.
#pragma once

#include <string>

#include "core/data/RecordJson.h"

namespace core {

// Empty when save holds every record a written save has, each member the game needs
// of the right kind; otherwise what is first missing or wrong ("boatData is missing",
// "boatData.boatLevel is a string, not a whole number").
std::string FindMissingSaveRecord(const Json& save);

}  // namespace core
