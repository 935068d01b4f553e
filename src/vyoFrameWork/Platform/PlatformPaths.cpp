#include "Platform/PlatformPaths.h"
#include "core/vyoLog.h"
#include "graphics/vyoTexturePages.h"
#include "core/vyoString.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum eFolderState { eFolder_Unknown, eFolder_Ready, eFolder_Refused };

struct Folder {
    char sz[PlatformPaths_c_uMaxFolder + 1];
    eFolderState state;
};
Folder g_Documents, g_Home, g_Bundle;

// What a refusal tells: which folder, where its name came from and what
// the game does without it.
struct FolderNames {
    const char* szWhat;
    const char* szSource;
    const char* szConsequence;
};

constexpr const char* c_szNoStart = "the game does not start";

void Refuse(Folder& folder, const FolderNames& names, size_t uLength)
{
    // Marked first: the log below asks for the documents folder, which may
    // be this one.
    folder.sz[0] = '\0';
    folder.state = eFolder_Refused;
    char szText[256];
    StrFormat(szText, sizeof szText, "The %s folder (from %s) would be %zu characters long, more than the %zu a folder may have: %s",
              names.szWhat, names.szSource, uLength, PlatformPaths_c_uMaxFolder, names.szConsequence);
    std::fprintf(stderr, "%s\n", szText);
    vyoLog::Instance()->Write("%s", szText);
}

// The folder becomes szBase followed by szTail, or is refused when the two
// do not fit together.
bool Compose(Folder& folder, const char* szBase, const char* szTail, const FolderNames& names)
{
    const size_t uLength = std::strlen(szBase) + std::strlen(szTail);
    if (uLength > PlatformPaths_c_uMaxFolder) {
        Refuse(folder, names, uLength);
        return false;
    }
    StrFormat(folder.sz, sizeof folder.sz, "%s%s", szBase, szTail);
    folder.state = eFolder_Ready;
    return true;
}

// mkdir -p for a folder path that fits in a folder.
void MakeFolders(const char* path)
{
    char buf[PlatformPaths_c_uMaxFolder + 1];
    if (!StrCopy(buf, path))
        return;
    for (char* p = buf + 1; *p; ++p) {
        if (*p != '/')
            continue;
        *p = '\0';
        mkdir(buf, 0755);
        *p = '/';
    }
    mkdir(buf, 0755);
}

const char* HomeFromEnvironment()
{
    const char* v = std::getenv("HOME");
    return (v && *v) ? v : "/tmp";
}

const char* BundleSource()
{
    const char* env = std::getenv("KINHOLLOW_BUNDLE");
    return (env && *env) ? "KINHOLLOW_BUNDLE" : "the program's folder";
}

void FindBundleNextToProgram()
{
    const FolderNames names = {"bundle", BundleSource(), c_szNoStart};
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        Compose(g_Bundle, "bundle", "", names);
        return;
    }
    if ((size_t)n >= sizeof exe - 1) {
        // readlink cuts silently at the buffer's end.
        Refuse(g_Bundle, names, (size_t)n + std::strlen("/bundle"));
        return;
    }
    exe[n] = '\0';
    if (char* slash = std::strrchr(exe, '/'))
        *slash = '\0';
    Compose(g_Bundle, exe, "/bundle", names);
}

} // namespace

const char* PlatformHomeFolder()
{
    if (g_Home.state == eFolder_Unknown)
        Compose(g_Home, HomeFromEnvironment(), "", {"home", "HOME", "vyo.ini is not read from it"});
    return g_Home.sz;
}

const char* PlatformDocumentsFolder()
{
    if (g_Documents.state == eFolder_Unknown) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        // Built from HOME itself: a refused home folder must not leave a
        // documents folder at the root.
        bool bReady = (xdg && xdg[0] == '/')
            ? Compose(g_Documents, xdg, "/kinhollow2", {"documents", "XDG_DATA_HOME", c_szNoStart})
            : Compose(g_Documents, HomeFromEnvironment(), "/.local/share/kinhollow2", {"documents", "HOME", c_szNoStart});
        if (bReady)
            MakeFolders(g_Documents.sz);
    }
    return g_Documents.sz;
}

const char* PlatformBundleFolder()
{
    if (g_Bundle.state == eFolder_Unknown) {
        const char* env = std::getenv("KINHOLLOW_BUNDLE");
        if (env && *env)
            Compose(g_Bundle, env, "", {"bundle", "KINHOLLOW_BUNDLE", c_szNoStart});
        else
            FindBundleNextToProgram();
    }
    return g_Bundle.sz;
}

bool PlatformFoldersUsable()
{
    const bool bDocuments = PlatformDocumentsFolder()[0] != '\0';
    const bool bBundle = PlatformBundleFolder()[0] != '\0';
    PlatformHomeFolder();
    return bDocuments && bBundle;
}

namespace {

// Whether the index of the first atlas page, uSize bytes, parses.
bool FirstPageReads(const char* szPath, size_t uSize)
{
    constexpr size_t c_uMaxIndex = 8 << 20;
    FILE* f = uSize <= c_uMaxIndex ? std::fopen(szPath, "rb") : nullptr;
    if (!f)
        return false;
    std::vector<u8> bytes(uSize);
    const bool bRead = std::fread(bytes.data(), 1, uSize, f) == uSize;
    std::fclose(f);
    vyoTexturePage page(0);
    return bRead && page.ParseIndex(bytes.data(), uSize);
}

} // namespace

bool PlatformBundleHoldsData()
{
    const char* szBundle = PlatformBundleFolder();
    if (!szBundle[0])
        return false; // refused already, and said why
    static const char c_szMarker[] = "tp0.dat";
    char szPath[PlatformPaths_c_uMaxFolder + sizeof c_szMarker + 1];
    struct stat st;
    const bool bThere = StrFormat(szPath, sizeof szPath, "%s/%s", szBundle, c_szMarker) && stat(szPath, &st) == 0 && S_ISREG(st.st_mode);
    // A first page that cannot be read is no bundle either: every other
    // picture would fail on its own, each with its own line.
    if (bThere && FirstPageReads(szPath, (size_t)st.st_size))
        return true;
    char szText[PlatformPaths_c_uMaxFolder + 256];
    StrFormat(szText, sizeof szText,
              "No game data in the bundle folder %s (from %s: %s %s): %s. "
              "Set KINHOLLOW_BUNDLE to the folder that holds the game's bundle.",
              szBundle, BundleSource(), c_szMarker, bThere ? "cannot be read" : "is missing", c_szNoStart);
    std::fprintf(stderr, "%s\n", szText);
    vyoLog::Instance()->Write("%s", szText);
    return false;
}

void PlatformResetPaths()
{
    for (Folder* pFolder : {&g_Documents, &g_Home, &g_Bundle}) {
        pFolder->sz[0] = '\0';
        pFolder->state = eFolder_Unknown;
    }
}
