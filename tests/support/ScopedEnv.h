#pragma once
// Sets (or, with a null value, removes) one environment variable for the
// lifetime of the object and puts the previous setting back afterwards.
// The platform's folders are read again on both sides.
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char* szName, const char* szValue);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    bool m_bHadOld = false;
    std::string m_old;
};
