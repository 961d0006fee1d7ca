/*
 * Supplies one shared do-nothing Host, built on the first call.
 */
#include "host/host.h"

namespace edsac {

Host& NullHost() {
    static Host host;
    return host;
}

}  // namespace edsac
