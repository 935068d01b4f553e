#pragma once
// One of the family's pets: it walks about the house on its own plan, and
// reacts when the player taps it, lifts it and drops it.
#include "NPC/PetActionQueue.h"

class CPet {
public:
    // Tapped by the player: it calls out, sits or runs off to hide.
    void OnTapped();
    // Lifted by the player; its plan is dropped.
    void OnPickedUp();
    // Put down by the player: it lands on open ground and goes on from
    // where it landed.
    void OnDropped();
    // The point between its feet (a carried pet follows the finger).
    void SetFeetPosition(vyoPoint ptFeet);
    vyoPoint GetFeetPosition() const;

    // Its plan, which the house scene also fills (a villager dropped next to
    // it).
    CPetActionQueue& GetActions() { return m_actions; }

private:
    CPetActionQueue m_actions;
};
