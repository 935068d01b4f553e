/*
 * Shows nothing; counts each call and keeps the last type.
 */
#include "Dialogs/LifeEventMessage.h"
#include "Dialogs/LifeEventMessageStandin.h"

void ShowLifeEventMessage(i32 iType, const char*, const char*)
{
    ++LifeEventMessageStandin::State().iShown;
    LifeEventMessageStandin::State().iLastType = iType;
}
