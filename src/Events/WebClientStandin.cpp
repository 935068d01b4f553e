// No backend yet: nobody is logged in, and no request goes out, so no
// callback is ever called.
#include "Events/WebClient.h"

void CWebClient::LogIn(i32, const char*) {}
bool CWebClient::IsLoggedIn() { return false; }
void CWebClient::Poll(OpenPollCallback, ClosedPollCallback, void*) {}
void CWebClient::Vote(i32, i32, VoteCallback, vyoDialog*) {}
void CWebClient::RetrieveMessage(const char*, MessageCallback, void*) {}
