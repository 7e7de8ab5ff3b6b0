// Whether the device has a network connection, from its interfaces: what the ad
// adapters ask before retrying a failed load.
#pragma once

namespace core {

// One interface as the system reports it.
struct NetworkInterfaceState {
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasInternetAddress = false;  // an IPv4 or IPv6 address is assigned
};

// True for an interface that can carry traffic off the device.
inline bool IsConnectedInterface(const NetworkInterfaceState& state) {
    return state.up && state.running && !state.loopback && state.hasInternetAddress;
}

// True while at least one interface is connected (IsConnectedInterface).
bool HasNetworkConnection();

}  // namespace core
