#pragma once
// One island event: whether it can happen now (and with whom), its texts
// (string ids, -1 for none), whether it offers two answers, and what
// happens when the player confirms it. Each event is a class of its own.
#include "core/vyoTypes.h"

class CVillager;

class CIslandEvent {
public:
    virtual ~CIslandEvent();

    // Whether the event can happen now; picks the villager it is about and
    // may roll its values.
    virtual bool CanFire() = 0;
    virtual i32 GetTitle() = 0;
    virtual i32 GetDescription() = 0;
    // Whether it offers two answers.
    virtual bool IsChoice();
    // Whether it comes by e-mail rather than at once.
    virtual bool IsEmail();
    // The captions of the two answers.
    virtual i32 GetChoiceA();
    virtual i32 GetChoiceB();
    // The villager of the portrait, {name} and {he/she}; the one {name2}
    // names. Null for none.
    virtual CVillager* GetVillager();
    virtual CVillager* GetSecondVillager();
    // The pose handed to the portrait.
    virtual i32 GetPortraitPose();
    // The result text of answer iAnswer (0 A, 1 B).
    virtual i32 GetResult(i32 iAnswer);
    // The effect of a plain event when the player touches OK.
    virtual void Apply();
    // The effect of answer iAnswer when the player touches OK after its
    // result.
    virtual void ApplyChoice(i32 iAnswer);
    // Before a plain event's text is filled in: rolls {award}.
    virtual void Prepare();
    // When answer iAnswer is touched, before its result text is filled in.
    virtual void OnChoice(i32 iAnswer);
    // The value of {award}.
    virtual i32 GetAward();

protected:
    CVillager* m_pVillager = nullptr;
    CVillager* m_pSecondVillager = nullptr;
    i32 m_iAward = 0;
};
