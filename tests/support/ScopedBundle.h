#pragma once
// Points the bundle folder (KINHOLLOW_BUNDLE) at another folder for the
// lifetime of the object and puts the previous setting back afterwards.
#include <string>

class ScopedBundle {
public:
    explicit ScopedBundle(const std::string& folder);
    ~ScopedBundle();
    ScopedBundle(const ScopedBundle&) = delete;
    ScopedBundle& operator=(const ScopedBundle&) = delete;

private:
    bool m_bHadOld = false;
    std::string m_old;
};
