// The --profile text: a line per store cell whose orders ran, in address
// order: the address, the tape line that gave the cell (as "TAPE:LINE",
// the line from 1; empty for a cell no tape gave, the initial orders' own
// among them), the orders obeyed there and the simulated time they took in
// microseconds.
//   address,tape_line,orders,time_us
//   64,Squares.txt:28,40,60000
#pragma once

#include <string>
#include <vector>

namespace edsac {

class LoadMap;
class Profile;

std::string ProfileCsv(const Profile& profile, const LoadMap& map, const std::vector<std::string>& tapes);

}  // namespace edsac
