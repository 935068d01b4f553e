#pragma once
// Points the bundle folder (KINHOLLOW_BUNDLE) at another folder for the
// lifetime of the object and puts the previous setting back afterwards.
#include "support/ScopedEnv.h"
#include <string>

class ScopedBundle : public ScopedEnv {
public:
    explicit ScopedBundle(const std::string& folder) : ScopedEnv("KINHOLLOW_BUNDLE", folder.c_str()) {}
};
