#pragma once
// The game's backend: log-in, community polls and server news.
#include "core/vyoTypes.h"

class CWebClient {
public:
    // The platform names the log-in can give, by index.
    static constexpr i32 c_iPlatformIPhone = 3;

    // Logs in as platform iPlatform (an index into "iPadGameCenter",
    // "iPhoneGameCenter", "iPad", "iPhone", "PC", "Mac") with a device id,
    // or with the one of the device-id file when szDeviceId is nullptr.
    static void LogIn(i32 iPlatform, const char* szDeviceId);
};
