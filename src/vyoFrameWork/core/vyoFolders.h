#pragma once
// The folders the game's files live in: the documents folder (saves, the
// log, the user defaults), the home folder (a second vyo.ini) and the
// bundle folder (the generated data). Finding them is the platform layer's
// business; it installs its answer here at start-up (FrameworkBindings), as
// it installs the HTTP transport, so the framework links nothing of the
// platform. A folder that was refused is "", and so is every folder while
// nothing is installed: a file named in it is not found.
#include "core/vyoInstalled.h"

class vyoFolders : public vyoInstalled<vyoFolders> {
public:
    virtual const char* Documents() = 0;
    virtual const char* Home() = 0;
    virtual const char* Bundle() = 0;

    // The installed provider's folders, "" without one.
    static const char* DocumentsFolder();
    static const char* HomeFolder();
    static const char* BundleFolder();

protected:
    // Providers live for the whole program and are never deleted through
    // this interface.
    ~vyoFolders() = default;
};
