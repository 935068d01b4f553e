#pragma once
// Opens web addresses in the desktop's browser. Only http:// and https://
// addresses are opened, through xdg-open with an argument vector (never a
// shell), so no text of the address can become a command.
#include "core/vyoTypes.h"

class vyoBrowser {
public:
    // Whether the address would be opened: an http or https scheme, a host,
    // and no control characters or spaces.
    static bool CanOpenURL(const char* szUrl);
    // Starts the opener and returns at once; false when the address is
    // refused or the opener could not be started.
    static bool OpenURL(const char* szUrl);

    // The program that opens addresses ("xdg-open"); tests point it at a
    // recorder. Found through PATH.
    static void SetOpener(const char* szProgram);
};
