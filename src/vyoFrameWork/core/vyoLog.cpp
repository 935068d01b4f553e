#include "core/vyoLog.h"
#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include <cstdarg>
#include <ctime>

vyoLog* vyoLog::sm_pInstance = nullptr;

vyoLog* vyoLog::Instance()
{
    if (!sm_pInstance)
        sm_pInstance = new vyoLog();
    return sm_pInstance;
}

void vyoLog::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

vyoLog::~vyoLog()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

void vyoLog::Write(const char* szFormat, ...)
{
    if (!m_pFile) {
        m_pFile = std::fopen(MakeUserPath("vyoLog.txt", false), "w");
        if (!m_pFile)
            return;
    }
    if (m_bTimestamps) {
        // The C library's 24-character form: "Fri Dec 18 23:52:34 2026".
        std::tm tmNow{};
        GetTimeSource()->ToLocal(GetUnixTime64(), tmNow);
        char szTime[64];
        std::strftime(szTime, sizeof szTime, "%a %b %e %H:%M:%S %Y", &tmNow);
        std::fprintf(m_pFile, "%s: ", szTime);
    }
    va_list args;
    va_start(args, szFormat);
    std::vfprintf(m_pFile, szFormat, args);
    va_end(args);
    std::fputc('\n', m_pFile);
    // Each line goes to the file at once: a crash or a kill must not take
    // with it the lines that would explain it.
    std::fflush(m_pFile);
}
