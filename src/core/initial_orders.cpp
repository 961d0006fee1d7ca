#include "core/initial_orders.h"

#include <array>

namespace edsac {

namespace {

// Reads a number into cell 1 digit by digit, builds the order word from its
// letter and terminator, and stores it at 31 onwards until the storing order
// has passed the address that the first word named.
constexpr std::array<std::int32_t, kInitialOrders1Length> kInitialOrders1 = {
    20480,  86020,  20480,  12300, 2,      10,     20480,  32768,  114688, 16416, 20481,
    32772,  114692, 49162,  12330, 20486,  126978, 102416, 114692, 20482,  12310, 16392,
    114690, 102401, 114688, 20542, 114738, 114696, 28722,  49214,  110604};

// Adds relative addresses (theta, set by G K), parameters, and control
// combinations that set where the next word goes and where the program
// starts; the subroutine link in cell 3 survives the load.
constexpr std::array<std::int32_t, kInitialOrders2Length> kInitialOrders2 = {
    20480, 12328,  2,      28676,  114766, 16392,  126976, 102416, 20480, 32770,  114690, 49230, 110600, 102401,
    49230, 12322,  49166,  114758, 20520,  114688, 86032,  114768, 20566, 114732, 114692, 20524, 12356,  114774,
    12304, 114772, 114768, 12338,  114732, 20564,  32849,  114769, 16416, 20561,  12304,  11,    1};

}  // namespace

int InitialOrdersTable(std::int32_t setting) { return setting == 1 ? 1 : 2; }

int InitialOrdersLength(int table) { return table == 1 ? kInitialOrders1Length : kInitialOrders2Length; }

std::int32_t InitialOrderWord(int table, int index) {
    if (index < 0) return kEndMark;
    if (table == 1) return index < kInitialOrders1Length ? kInitialOrders1[index] : kEndMark;
    return index < kInitialOrders2Length ? kInitialOrders2[index] : kEndMark;
}

}  // namespace edsac
