/*
 * Changes one environment variable and later undoes it, telling a variable that was unset from one
 * that was empty, and resets the platform paths after each change.
 */
#include "support/ScopedEnv.h"
#include "Platform/PlatformPaths.h"
#include <cstdlib>

ScopedEnv::ScopedEnv(const char* szName, const char* szValue)
    : m_name(szName)
{
    if (const char* szOld = std::getenv(szName)) {
        m_bHadOld = true;
        // Copied, because the setenv below may invalidate the text getenv returned.
        m_old = szOld;
    }
    if (szValue)
        setenv(szName, szValue, 1);
    else
        unsetenv(szName);
    PlatformResetPaths();
}

ScopedEnv::~ScopedEnv()
{
    if (m_bHadOld)
        setenv(m_name.c_str(), m_old.c_str(), 1);
    else
        unsetenv(m_name.c_str());
    PlatformResetPaths();
}
