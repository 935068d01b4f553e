#pragma once
// The game's log, "vyoLog.txt" in the documents folder: started afresh by the
// first message of a run, one line per message behind the local time in the
// 24-character calendar form and ": ". The previous run's log is kept beside
// it as "vyoLog.1.txt", so a run that crashed can still be read after the
// next start. Every line is handed to the system as it is written, so the
// file holds it even when the process dies.
//
// Once the program has named itself (SetProgramLine), each run's log opens
// with its header: the program line, then the bundle and the documents
// folders. Every line a run must begin with belongs in WriteHeader.
#include <cstdarg>
#include <cstdio>

class vyoLog {
public:
    static vyoLog* Instance();
    static void Destroy();
    // The program's name, version and commit, the header's first line;
    // nullptr (as at start) leaves the header out.
    static void SetProgramLine(const char* szLine);

    void Write(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    void SetTimestamps(bool bOn) { m_bTimestamps = bOn; }

private:
    vyoLog() = default;
    ~vyoLog();

    bool Open();
    void WriteHeader();
    void WriteLine(const char* szFormat, va_list args);

    FILE* m_pFile = nullptr;
    bool m_bTimestamps = true;

    static vyoLog* sm_pInstance;
};
