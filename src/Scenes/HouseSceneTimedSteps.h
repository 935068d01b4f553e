#pragma once
// The steps of the house scene's timed block (HouseSceneTimed.h), one
// function each, in the order the block runs them. Those that answer
// true showed a dialog or changed the scene: the block and the tick end.
#include "core/vyoTypes.h"

namespace HouseSceneTimedSteps {
// What the house scene's activation starts over.
void Activate();
// Whether pop-ups may show: not while a furniture piece is dragged or a
// goal's banner shows.
bool PopUpsAllowed();

bool PopUps();
void Routines();
void ServiceVisits();
void HouseEvent();
bool PendingEvents();
void MailIcon();
void StartledBirds();
bool FamilyState();
void TutorialCloseOut();
bool PartnerAndIslandEvent();
bool TutorialFlow();

// The family tree opens once the ended generation's last death message was
// shown.
bool IsFamilyTreeDue();
} // namespace HouseSceneTimedSteps
