#pragma once
// The game's glue to the device: the rate-this-app prompt, the terms flag
// and the like.
class CPlatform {
public:
    // Tells the rate-this-app prompt that something significant happened,
    // with prompting allowed.
    static void RateAppSignificantEvent();
};
