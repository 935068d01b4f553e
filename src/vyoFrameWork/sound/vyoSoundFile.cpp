/*
 * Turns a table's file name and an extension into a path, asking the game state for it when one
 * exists and using the bundle folder otherwise.
 */
#include "sound/vyoSoundFile.h"
#include "core/vyoFolders.h"
#include "core/vyoGameState.h"
#include "core/vyoString.h"
#include <cstring>

bool MakeSoundPath(char* szOut, size_t uSize, const char* szName, const char* szExtension)
{
    char szFile[256];
    size_t uLen = szName ? strlen(szName) : 0;
    if (uLen < 3 || uLen >= sizeof szFile || strlen(szExtension) != 3)
        return false;
    memcpy(szFile, szName, uLen - 3);
    // Four bytes: the three characters and the terminator.
    memcpy(szFile + uLen - 3, szExtension, 4);
    vyoGameState* pState = vyoGameState::Instance();
    if (pState)
        return StrCopy(szOut, uSize, pState->GetResourcePath(szFile));
    return StrFormat(szOut, uSize, "%s/%s", vyoFolders::BundleFolder(), szFile);
}
