#pragma once
// The small kinds the villager simulation shares with the rest of the game:
// facings, what a villager holds, sicknesses, causes of death and the life
// events the house scene announces.
#include "core/vyoTypes.h"

// A villager's facing; also the head poses 0-3.
enum eDirection : i32 {
    eDirection_Northeast = 0,
    eDirection_Southeast = 1,
    eDirection_Southwest = 2,
    eDirection_Northwest = 3,
};

// What a villager holds (m_eCarrying): household objects, the pregnancy
// belly, and from eCarrying_FirstCollectable on the collectables and messes.
enum eCarrying : i32 {
    eCarrying_Nothing = -1,
    eCarrying_FirstObject = 0,
    eCarrying_PregnancyBelly = 3,
    eCarrying_LastObject = 78,
    eCarrying_FirstCollectable = 79,
    // The collectables refuse any kind above this one.
    eCarrying_LastKind = 253,
};

// The seven sicknesses; 1, 2, 4, 5 and 6 spread within the family.
enum eSickness : i32 {
    eSickness_Hiccups = 0,
    eSickness_SoreThroat = 1,
    eSickness_Stomach = 2,
    eSickness_Headache = 3,
    eSickness_Cough = 4,
    eSickness_SkinRash = 5,
    eSickness_Nose = 6,
    eSickness_NumberOf = 7,
};

// Why a villager died; eCauseOfDeath_None while it lives.
enum eCauseOfDeath : i32 {
    eCauseOfDeath_None = -1,
    eCauseOfDeath_Disease = 0,
    eCauseOfDeath_Starvation = 1,
    eCauseOfDeath_OldAge = 2,
    eCauseOfDeath_VocationalInjury = 3,
    eCauseOfDeath_ActOfNature = 4,
};

// The kinds of queued life-event messages; all but the notices are shown
// as a picture message over the house.
enum eLifeEvent : i32 {
    eLifeEvent_Wedding = 1,
    eLifeEvent_Birth = 2,
    eLifeEvent_Promotion = 3,
    eLifeEvent_Death = 4,
    eLifeEvent_College = 5,
    eLifeEvent_Notice = 6,
};
