#pragma once
// Where the lower layers (texture pages and the like) find bundle resources.
// The game state owns the paths and installs itself while it lives; tests
// install their own. Without one the bundle folder is asked directly.
#include "core/vyoInstalled.h"
#include "core/vyoTypes.h"

class vyoResourcePaths : public vyoInstalled<vyoResourcePaths> {
public:
    virtual ~vyoResourcePaths() = default;
    // The full path of a bundle resource, in a buffer of the provider's that
    // its next call overwrites; empty when it does not fit.
    virtual const char* GetResourcePath(const char* szName) = 0;
};
