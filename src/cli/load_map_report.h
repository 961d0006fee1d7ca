// The --load-map text: a line (or a JSON object) per store cell that a
// tape gave, in increasing address order: the address, the tape as named
// on the command line, the line and the first and last columns of the
// characters that gave the word (all from 1, columns in bytes), the word
// as the load left it, and whether the program has changed it since.
//   address,tape,line,first,last,word,changed
//   64,Squares.txt,3,1,5,24582,false
#pragma once

#include <string>
#include <vector>

namespace edsac {

class LoadMap;
struct MachineState;

// `tapes`: the TAPE names in the order given. `m`: the store as the run
// left it, against which "changed" is told.
std::string LoadMapCsv(const LoadMap& map, const MachineState& m, const std::vector<std::string>& tapes);
// {"load_map": [{"address": 64, "tape": "Squares.txt", "line": 3,
//   "first": 1, "last": 5, "word": 24582, "changed": false}, ...]}
std::string LoadMapJson(const LoadMap& map, const MachineState& m, const std::vector<std::string>& tapes);

// Whether a --load-map file is written as JSON: its name ends in ".json".
bool IsJsonName(const std::string& path);

}  // namespace edsac
