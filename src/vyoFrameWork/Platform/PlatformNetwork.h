#pragma once
// Whether the network can be reached: a default route exists (IPv4 or IPv6).
bool PlatformIsNetworkReachable();
// Tests fix the answer: 1 reachable, 0 not, -1 asks the system again.
void PlatformSetNetworkReachableOverride(int iAnswer);
