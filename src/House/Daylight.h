#pragma once
// The game's day and night: the local clock's hour against today's sunrise
// and sunset, and a forced daytime that bottled sunshine buys.
class CDaylight {
public:
    // Between sunrise and sunset, or while a forced day runs.
    static bool IsDay();
    // Between sunrise and two hours after sunset, or while a forced day
    // runs.
    static bool IsDayOrDusk();
};
