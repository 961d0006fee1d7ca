/*
 * Supplies one shared QuietHost, built at the first call and kept until exit.
 */
#include "host/host.h"

namespace edsac {

Host& NullHost() {
    static QuietHost host;
    return host;
}

}  // namespace edsac
