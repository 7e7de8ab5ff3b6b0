/*
 * Answers whether the device is connected by walking the system's interface list until one entry
 * passes IsConnectedInterface. It reads local interface state and sends no traffic, so a true
 * result does not prove that a server can be reached.
 */
#include "core/base/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "core/base/BaseUtils.h"

namespace core {

bool HasNetworkConnection() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
        NetworkInterfaceState state;
        state.up = (entry->ifa_flags & IFF_UP) != 0;
        state.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        state.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // The system may list an interface with a null address, so the pointer is tested before
        // its family is read.
        state.hasInternetAddress = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                                       entry->ifa_addr->sa_family == AF_INET6);
        connected = IsConnectedInterface(state);
    }
    // The list is allocated by getifaddrs and must be released once, after the loop has stopped
    // using its entries.
    freeifaddrs(interfaces);
    return connected;
}

bool BaseUtils::CheckInternet() {
    return HasNetworkConnection();
}

}  // namespace core
