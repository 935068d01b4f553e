#pragma once
// The game's backend: log-in, community polls and server news.
#include "core/vyoTypes.h"

class vyoDialog;

class CWebClient {
public:
    // The platform names the log-in can give, by index.
    static constexpr i32 c_iPlatformIPhone = 3;

    // An open poll: the event and poll ids, and the context given to Poll.
    typedef void (*OpenPollCallback)(i32 iEventId, i32 iPollId, void* pContext);
    // A closed poll: its result, the votes in all and for each answer.
    typedef void (*ClosedPollCallback)(i32 iEventId, i32 iPollId, i32 iResult, i32 iTotalVotes, i32 iVotes1,
                                       i32 iVotes2, void* pContext);
    // A vote's answer: the server's error text, or null when it counted.
    typedef void (*VoteCallback)(const char* szError, vyoDialog* pDialog);
    // A message for the player.
    typedef void (*MessageCallback)(const char* szMessage, void* pContext);

    // Logs in as platform iPlatform (an index into "iPadGameCenter",
    // "iPhoneGameCenter", "iPad", "iPhone", "PC", "Mac") with a device id,
    // or with the one of the device-id file when szDeviceId is nullptr.
    static void LogIn(i32 iPlatform, const char* szDeviceId);
    static bool IsLoggedIn();
    // Asks the server for its polls; each reply reaches the callback of its
    // kind with pContext.
    static void Poll(OpenPollCallback pOpen, ClosedPollCallback pClosed, void* pContext);
    // Votes iOpinion on poll iPollId; the answer reaches pCallback with
    // pDialog.
    static void Vote(i32 iPollId, i32 iOpinion, VoteCallback pCallback, vyoDialog* pDialog);
    // Asks for the server's messages of game szGameKey; each reaches
    // pCallback with pContext.
    static void RetrieveMessage(const char* szGameKey, MessageCallback pCallback, void* pContext);
};
