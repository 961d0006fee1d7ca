// Driver tapes for the library's routines: a routine's text exactly as the
// Insert command puts it in, and a driver's markers resolved into the tapes
// it runs. A driver is an ordinary tape for Initial Orders 2 with three kinds
// of marker line, each alone on its line:
//   [Insert CODE]                 the library routine's text, exactly as the
//                                 Insert command puts it in (its lines, no
//                                 line break after the last); CODE is looked
//                                 for in "Subroutine Library", then in
//                                 "Postmortem Routines"
//   [Insert CODE | OLD -> NEW]    the same with the first OLD in the
//                                 routine's text replaced by NEW (several
//                                 "| OLD -> NEW" may follow): how a user sets
//                                 a postmortem routine's range
//   [Then Start]                  the text before is run to its stop; the
//                                 text after then becomes the tape and Start
//                                 is pressed again, the store kept: how a
//                                 postmortem routine is run after a program
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace edsac::library_test {

std::string ReadFile(const std::filesystem::path& path);

// A routine's text as Insert puts it in: no line break after the last line.
std::string RoutineText(const std::string& code);

// The routine's text with the driver's edits made, "CODE | OLD -> NEW | ...".
std::string EditedRoutine(const std::string& marker);

// The driver's tapes, markers resolved: one, or one for each [Then Start]
// more.
std::vector<std::string> AssembleTapes(const std::string& driver);

}  // namespace edsac::library_test
