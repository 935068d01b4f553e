/*
 * Points KINHOLLOW_BUNDLE at a folder and later restores the old value, or removes the variable if
 * there was none, resetting the platform paths after each change.
 */
#include "support/ScopedBundle.h"
#include "Platform/PlatformPaths.h"
#include <cstdlib>

ScopedBundle::ScopedBundle(const std::string& folder)
{
    if (const char* szOld = std::getenv("KINHOLLOW_BUNDLE")) {
        m_bHadOld = true;
        m_old = szOld;
    }
    setenv("KINHOLLOW_BUNDLE", folder.c_str(), 1);
    PlatformResetPaths();
}

ScopedBundle::~ScopedBundle()
{
    if (m_bHadOld)
        setenv("KINHOLLOW_BUNDLE", m_old.c_str(), 1);
    else
        unsetenv("KINHOLLOW_BUNDLE");
    PlatformResetPaths();
}
