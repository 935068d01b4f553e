/*
 * Records a client call twice, first as a readable log line and then as one JSON object per line
 * in the journal file. The file is opened and closed for each record; if it cannot be opened, the
 * log line is already written and only the JSON is dropped.
 */
#include "Platform/ClientJournal.h"
#include "core/vyoLog.h"
#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include <cstdio>

namespace {

void WriteJsonString(FILE* f, const char* s)
{
    std::fputc('"', f);
    for (const unsigned char* p = (const unsigned char*)(s ? s : ""); *p; ++p) {
        if (*p == '"' || *p == '\\')
            std::fprintf(f, "\\%c", *p);
        else if (*p < 0x20)
            std::fprintf(f, "\\u%04x", *p);
        else
            std::fputc(*p, f);
    }
    std::fputc('"', f);
}

void AppendJsonLine(const char* szClient, const char* szCall, const vyoClientParam* pParams, i32 iCount)
{
    char szPath[1024];
    StrCopy(szPath, MakeUserPath(ClientJournal_c_szFile, false));
    FILE* f = std::fopen(szPath, "a");
    if (!f)
        return;
    std::fprintf(f, "{\"time\":%lld,\"client\":", (long long)GetUnixTime64());
    WriteJsonString(f, szClient);
    std::fputs(",\"call\":", f);
    WriteJsonString(f, szCall);
    std::fputs(",\"params\":{", f);
    for (i32 i = 0; i < iCount; ++i) {
        if (i > 0)
            std::fputc(',', f);
        WriteJsonString(f, pParams[i].szKey);
        std::fputc(':', f);
        WriteJsonString(f, pParams[i].szValue);
    }
    std::fputs("}}\n", f);
    std::fclose(f);
}

void WriteLogLine(const char* szClient, const char* szCall, const vyoClientParam* pParams, i32 iCount)
{
    char szLine[1024];
    StrFormat(szLine, sizeof szLine, "[%s] %s", szClient, szCall);
    for (i32 i = 0; i < iCount; ++i) {
        char szPair[256];
        StrFormat(szPair, sizeof szPair, " %s=%s", pParams[i].szKey ? pParams[i].szKey : "", pParams[i].szValue ? pParams[i].szValue : "");
        StrAppend(szLine, szPair);
    }
    // The text goes in as an argument, so a percent sign in a parameter is not taken for a format.
    vyoLog::Instance()->Write("%s", szLine);
}

} // namespace

void WriteClientRecord(const char* szClient, const char* szCall, const vyoClientParam* pParams, i32 iCount)
{
    // A negative count or a missing array still gives a record, with empty params.
    if (iCount < 0 || (iCount > 0 && !pParams))
        iCount = 0;
    WriteLogLine(szClient, szCall, pParams, iCount);
    AppendJsonLine(szClient, szCall, pParams, iCount);
}
