#pragma once
// The game's log, "vyoLog.txt" in the documents folder: truncated by the
// first message of a run, one line per message behind the local time in the
// 24-character calendar form and ": ". Every line is handed to the system as
// it is written, so the file holds it even when the process dies.
#include <cstdio>

class vyoLog {
public:
    static vyoLog* Instance();
    static void Destroy();

    void Write(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    void SetTimestamps(bool bOn) { m_bTimestamps = bOn; }

private:
    vyoLog() = default;
    ~vyoLog();

    FILE* m_pFile = nullptr;
    bool m_bTimestamps = true;

    static vyoLog* sm_pInstance;
};
