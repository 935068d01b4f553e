/*
 * Keeps one stored time for the next relative's e-mail, which Check consumes and Schedule sets
 * again.
 */
#include "Game/RelativeMail.h"
#include "Game/PendingEvents.h"
#include "Game/theGameState.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

u32& NextEmail() { return theGameState::Instance()->Wide().nextRelativeEmail; }

} // namespace

void CRelativeMail::Schedule()
{
    u32 uNow = vyoGameState::GetElapsedSeconds();
    // A time at or after now is kept, so repeated calls do not push the e-mail back.
    if (NextEmail() >= uNow)
        return;
    i32 iHours = RandomInt(16);
    NextEmail() = uNow + 72000 + 3600 * (u32)iHours;
}

void CRelativeMail::Check()
{
    if (NextEmail() == 0 || NextEmail() > vyoGameState::GetElapsedSeconds())
        return;
    if (!CVillagerManager::RandomMovedOutMember()) {
        NextEmail() = 0;
        return;
    }
    CPendingEvents::Queue(ePendingEvent_RelativeEmail);
    // Cleared first, because Schedule would keep a time equal to now.
    NextEmail() = 0;
    Schedule();
}
