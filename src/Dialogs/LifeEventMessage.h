#pragma once
// The picture message of a life event, shown over the house scene.
#include "core/vyoTypes.h"

// Shows the message of life-event type iType (1-5) with up to two first
// names (nullptr for none).
void ShowLifeEventMessage(i32 iType, const char* szFirstName, const char* szSecondName);
