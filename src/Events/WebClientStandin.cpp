// No backend yet: nobody is logged in.
#include "Events/WebClient.h"

void CWebClient::LogIn(i32, const char*) {}
