#pragma once
// The record of everything the game sends to the outside clients: a line in
// the log and a JSON line appended to "clients.jsonl" in the documents
// folder, {"time":..., "client":..., "call":..., "params":{...}}.
#include "Platform/OutsideClients.h"

constexpr const char* ClientJournal_c_szFile = "clients.jsonl";

void WriteClientRecord(const char* szClient, const char* szCall, const vyoClientParam* pParams, i32 iCount);
inline void WriteClientRecord(const char* szClient, const char* szCall)
{
    WriteClientRecord(szClient, szCall, nullptr, 0);
}
// "yes" or "no": how keys appear in the record.
inline const char* KeySetText(const char* szKey) { return (szKey && *szKey) ? "yes" : "no"; }
