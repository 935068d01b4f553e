#include "core/vyoLog.h"
#include "core/vyoFolders.h"
#include "core/vyoPaths.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include <cstdarg>
#include <ctime>
#include <filesystem>
#include <system_error>

vyoLog* vyoLog::sm_pInstance = nullptr;

namespace {

char g_szProgramLine[256];

} // namespace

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

void vyoLog::SetProgramLine(const char* szLine) { StrCopy(g_szProgramLine, szLine ? szLine : ""); }

vyoLog::~vyoLog()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

bool vyoLog::Open()
{
    char szPath[1024];
    if (!StrCopy(szPath, MakeUserPath("vyoLog.txt", false)) || szPath[0] == '\0')
        return false;
    // The last run's log stays readable beside the new one (the one before
    // it is replaced). Only a log file is kept: whatever else stands in its
    // place stays where it is.
    char szKept[1024];
    std::error_code error;
    if (std::filesystem::is_regular_file(szPath, error) && StrCopy(szKept, MakeUserPath("vyoLog.1.txt", false)) &&
        szKept[0] != '\0')
        std::rename(szPath, szKept);
    m_pFile = std::fopen(szPath, "w");
    if (!m_pFile)
        return false;
    if (g_szProgramLine[0] != '\0')
        WriteHeader();
    return true;
}

void vyoLog::WriteHeader()
{
    Write("%s", g_szProgramLine);
    Write("Bundle folder: %s", vyoFolders::BundleFolder());
    Write("Documents folder: %s", vyoFolders::DocumentsFolder());
}

void vyoLog::Write(const char* szFormat, ...)
{
    if (!m_pFile && !Open())
        return;
    va_list args;
    va_start(args, szFormat);
    WriteLine(szFormat, args);
    va_end(args);
}

void vyoLog::WriteLine(const char* szFormat, va_list args)
{
    if (m_bTimestamps) {
        // The C library's 24-character form: "Fri Dec 18 23:52:34 2026".
        std::tm tmNow{};
        GetTimeSource()->ToLocal(GetUnixTime64(), tmNow);
        char szTime[64];
        std::strftime(szTime, sizeof szTime, "%a %b %e %H:%M:%S %Y", &tmNow);
        std::fprintf(m_pFile, "%s: ", szTime);
    }
    std::vfprintf(m_pFile, szFormat, args);
    std::fputc('\n', m_pFile);
    // Each line goes to the file at once: a crash or a kill must not take
    // with it the lines that would explain it.
    std::fflush(m_pFile);
}
