// The people who come to work at the house and leave again: the five-person
// crews that build the expansions, the maid and the gardener. The crews'
// plans are started by whoever spawns them, so their scripts end without
// starting; the maid's and the gardener's start their own.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/ServiceWorkers.h"
#include "Collectables/CollectableItem.h"
#include "House/ContentMap.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Behaviours/SharedRoutines.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"

namespace {

constexpr i32 c_iDoorArea = 122;
constexpr i32 c_iExitX = 1707;
constexpr i32 c_iExitY = 1744;
// Compared with a villager's id in BuildExpansion, not with a reservation slot: it picks the
// worker who rings.
constexpr i32 c_iDoorbellSlot = 30;
constexpr i32 c_iConstructionSite = 48;
constexpr i32 c_iVisits = 4;
constexpr i32 c_iOpenGround = 2;
constexpr i32 c_iYardPoints = 7;
// Shared limit of the maid's and the gardener's rules below, so a change here moves both.
constexpr i32 c_iLittleMess = 4;
constexpr i32 c_iSmokeLoops = 3;
constexpr f32 c_fSlowAnim = 0.02f;

// The tokens of a crew's acts.
enum eCrewToken : i32 {
    // Must stay 0: the places an act's list leaves unfilled are zero-initialised, and so read as
    // the end mark.
    eCrew_End = 0,
    eCrew_Hammer,   // H
    eCrew_Saw,      // Sw
    eCrew_Sand,     // Sd
    eCrew_Scrape,   // Sc
    eCrew_Mumble,   // M
    eCrew_MumbleOr, // M/x: M at even odds, else the token's sound
    eCrew_Work,     // w
    eCrew_Pose10,   // P10
    eCrew_Pose13,   // P13
    eCrew_Bend,     // bend
    eCrew_BendAnim, // B
    eCrew_SwingArm, // SA
    eCrew_Scrub,    // Scr
    eCrew_Dust,     // dust
};

// iSound is read for eCrew_MumbleOr only; the other tokens carry 0 there.
struct CrewToken {
    eCrewToken eToken;
    i32 iSound;
};

// The longest list below has nine tokens. A list that fills all ten needs no end mark, since
// PlayAct also stops at the end of the array.
constexpr i32 c_iMaxTokens = 10;
struct CrewAct {
    CrewToken aTokens[c_iMaxTokens];
};

// A crew's work place, the house state that its work switches off at the end, and four acts.
// BuildExpansion draws one act per visit with OneOf(4), so that number must match the size of
// aActs.
struct Crew {
    i32 iWorkArea;
    HouseStateId eConstruction;
    CrewAct aActs[4];
};

// T builds a token without a sound and MOR one that mumbles or plays the given sound. Both are
// undefined after the table, so the short names do not leak into the code below.
#define T(tok) CrewToken{eCrew_##tok, 0}
#define MOR(snd) CrewToken{eCrew_MumbleOr, eSound_##snd}
constexpr CrewAct c_alpha{{T(Hammer), T(Work), T(Dust), T(Hammer), T(Pose10)}};
constexpr CrewAct c_beta{{T(Saw), T(Pose10), T(Dust), T(Hammer), T(Work)}};
constexpr CrewAct c_gamma{{T(Pose13), T(Sand), T(Work), T(Dust), T(Saw), T(Bend)}};
constexpr CrewAct c_delta{{T(Pose13), T(Scrape), T(Work), T(Dust), T(Saw), T(Pose10)}};
constexpr CrewAct c_sandAndBend{{T(Pose13), T(Sand), T(Work), T(Dust), T(Saw), T(BendAnim)}};

// The row's position is the crew number that the DoConstruction functions pass, so rows must not
// be reordered or inserted in the middle. The last two are not in the order of their areas:
// DoConstruction9 works at 109 and DoConstruction10 at 108.
constexpr Crew c_aCrews[] = {
    {51, (HouseStateId)61, {c_alpha, {{T(Saw), T(Pose10), MOR(Maleoh_First), T(BendAnim), T(Dust), T(Hammer), T(Work)}}, c_gamma, c_delta}},
    {52, (HouseStateId)62,
     {c_alpha, {{T(Saw), T(Pose10), T(Dust), T(Hammer), MOR(Maleoh_First), T(BendAnim)}}, c_gamma,
      {{T(Pose13), T(Scrape), T(Work), T(Dust), T(Saw), T(Mumble), T(BendAnim), T(Pose10)}}}},
    {53, (HouseStateId)63,
     {{{T(Hammer), T(Work), MOR(Maleoh_First), T(BendAnim), T(Dust), T(Hammer), T(Pose10)}}, c_beta, c_gamma, c_delta}},
    {48, (HouseStateId)64,
     {{{T(Hammer), T(Work), MOR(HmmMale6), T(BendAnim), T(Dust), T(Hammer), T(Pose10)}}, c_beta, c_sandAndBend, c_delta}},
    {49, (HouseStateId)65, {c_alpha, c_beta, c_sandAndBend, c_delta}},
    {105, (HouseStateId)66,
     {{{T(Hammer), MOR(HmmMale6), T(Work), T(Dust), T(Hammer), T(Pose10)}}, c_beta, c_sandAndBend, c_delta}},
    {106, (HouseStateId)67,
     {{{T(Hammer), T(Work), T(Dust), T(Hammer), T(Mumble), T(Pose10)}},
      {{T(Saw), T(Pose10), T(Dust), T(Hammer), T(SwingArm)}},
      {{T(Pose13), T(Sand), T(Work), MOR(Maleoh_First), T(SwingArm), T(Dust), T(Saw), T(Bend), T(Mumble)}},
      {{T(Pose13), T(Scrape), T(Work), T(Dust), T(Scrub), T(Mumble), T(Pose10)}}}},
    {107, (HouseStateId)68,
     {{{T(Hammer), T(Work), T(Dust), T(Sand), T(Scrub), T(Mumble), T(Pose10)}},
      {{T(Saw), T(Pose10), T(Dust), T(Hammer), T(SwingArm), T(Work)}}, c_gamma,
      {{T(Pose13), T(Scrape), T(Work), T(Mumble), T(Dust), T(BendAnim), T(Saw), T(Pose10)}}}},
    {109, (HouseStateId)70, {c_alpha, c_beta, c_gamma, c_delta}},
    {108, (HouseStateId)69,
     {{{T(Hammer), T(Mumble), T(Work), T(Dust), T(Hammer), T(Pose10)}}, c_beta,
      {{T(Pose13), T(Sand), T(BendAnim), T(Dust), T(Saw), T(Bend)}},
      {{T(Pose13), T(Scrape), T(Work), T(Dust), T(Saw), T(Mumble), T(Pose10)}}}},
};
#undef MOR
#undef T

// Three puffs of smoke, one at the villager's own offset and one to each side, each looped three
// times.
void Dust(CVillager& v)
{
    CVillagerPlans::PlanToShowEffectLooped(v, eEffect_LightSmoke, 0, 0, c_iSmokeLoops);
    CVillagerPlans::PlanToShowEffectLooped(v, eEffect_LightSmoke, -50, -20, c_iSmokeLoops);
    CVillagerPlans::PlanToShowEffectLooped(v, eEffect_LightSmoke, 50, -20, c_iSmokeLoops);
}

// The draw is made while the plan is built, so the voice is already settled when the step is
// played.
void Mumble(CVillager& v) { Steps::Sound(v, Steps::Even() ? eSound_MaleMumble1 : eSound_MaleMumble2); }

// The speed is not 0, so it replaces the animation's own. If the animation is missing, the length
// has still been drawn, and later draws do not shift.
void SlowAnim(CVillager& v, eAnimKey eName) { Steps::Anim(v, eName, Steps::Range(2, 5), c_fSlowAnim); }

// Translates one token into plan steps. Some tokens draw random numbers and others none, so the
// acts chosen also decide how many draws a script makes.
void PlayToken(CVillager& v, const CrewToken& token)
{
    switch (token.eToken) {
    case eCrew_Hammer: Steps::Sound(v, eSound_Hammerwoodloop); break;
    case eCrew_Saw: Steps::Sound(v, eSound_Sawing); break;
    case eCrew_Sand: Steps::Sound(v, eSound_Sanding); break;
    case eCrew_Scrape: Steps::Sound(v, eSound_Scraping); break;
    case eCrew_Mumble: Mumble(v); break;
    case eCrew_MumbleOr:
        // The mumble branch draws twice, here and again inside Mumble for the voice; the other
        // branch draws once.
        if (Steps::Below(50))
            Mumble(v);
        else
            Steps::Sound(v, token.iSound);
        break;
    case eCrew_Work: Steps::Work(v, Steps::Range(2, 4)); break;
    case eCrew_Pose10: Steps::Pose(v, 10, 2); break;
    case eCrew_Pose13: Steps::Pose(v, 13, 2); break;
    case eCrew_Bend: Steps::Bend(v, Steps::Range(3, 5)); break;
    case eCrew_BendAnim: SlowAnim(v, eAnim_Bend); break;
    case eCrew_SwingArm: SlowAnim(v, eAnim_SwingArm); break;
    case eCrew_Scrub: SlowAnim(v, eAnim_Scrub); break;
    case eCrew_Dust: Dust(v); break;
    case eCrew_End: break;
    }
}

void PlayAct(CVillager& v, const CrewAct& act)
{
    for (const CrewToken& token : act.aTokens) {
        if (token.eToken == eCrew_End)
            return;
        PlayToken(v, token);
    }
}

// At the door: the bell (rung by one worker only), a wait, the bell stops.
void AtTheDoor(CVillager& v, bool bRing)
{
    // The result is not used: when the map lacks the door area no walk is added, and the steps
    // below take place where the villager stands.
    Steps::Area(v, c_iDoorArea);
    if (bRing)
        Steps::Sound(v, eSound_Doorbell_01);
    // These three seconds are the time the bell has before the next step stops it. Workers who do
    // not ring wait and stop just the same.
    Steps::Pose(v, 0, 3);
    Steps::StopSound(v);
}

// For the maid and the gardener. The crews write out the same two steps themselves, because their
// Release has to go between them.
void ToTheExit(CVillager& v)
{
    Steps::To(v, c_iExitX, c_iExitY);
    CVillagerPlans::PlanToLeave(v);
}

// Builds the whole plan of one crew worker: door, four visits to the site, celebration, exit.
// iCrew must be 0 to 9, a row of c_aCrews. Each worker runs this separately and makes its own
// draws, so members of one crew can be at different acts.
void BuildExpansion(CVillager& v, i32 iCrew)
{
    const Crew& crew = c_aCrews[iCrew];
    // Takes effect now, before any step has run, while the Release near the end is itself a step.
    // The reservation therefore covers the walk to the door and all the visits.
    Steps::Reserve(v, c_iConstructionSite);
    SetVillagerDoingText(v, eSayDoingConstruction);
    AtTheDoor(v, v.m_iId == c_iDoorbellSlot);
    for (i32 i = 0; i < c_iVisits; ++i) {
        Steps::Area(v, crew.iWorkArea);
        Dust(v);
        Steps::Work(v, Steps::Range(2, 4));
        // Drawn anew on each visit, so an act may come up more than once: draws of 0, 0, 3, 1 play
        // the first act twice.
        PlayAct(v, crew.aActs[Steps::OneOf(4)]);
        // Ends whatever sound the act left playing before the walk to the next visit begins.
        Steps::StopSound(v);
    }
    // Placed after the loop as a step, so the construction state lasts until this worker's four
    // visits are done, and the family's celebration follows it.
    Steps::StateOff(v, crew.eConstruction);
    CVillagerPlans::PlanToStartFamilyBehavior(v, eBehavior_CelebrateHouseUpgrade);
    Steps::Anim(v, eAnim_LookingAround, Steps::Range(4, 11), 0.06f);
    // Happens in 20 of 100 cases, the draws 0 to 19.
    if (Steps::AtMost(19))
        Steps::Sound(v, eSound_MaleYay1);
    CVillagerPlans::PlanToJump(v, 12);
    CVillagerPlans::PlanToJump(v, 12);
    Steps::To(v, c_iExitX, c_iExitY);
    // Must stay ahead of the leave step, so that the spots are given back while the villager is
    // still there to run its plan.
    Steps::Release(v);
    CVillagerPlans::PlanToLeave(v);
    // The spawner starts the plan.
}

} // namespace

// The limit itself still counts as little: 4 pieces give true, 5 give false.
bool ServiceWorkers::MaidDusts(i32 iSocksAndWrappers) { return iSocksAndWrappers <= c_iLittleMess; }

// The fewer weeds, the more walks: none gives 7, four give 3, and from five on there are no walks,
// only the weeding.
i32 ServiceWorkers::YardWalks(i32 iWeeds) { return iWeeds <= c_iLittleMess ? c_iYardPoints - iWeeds : 0; }

// The crew number is one less than the number in the function's name, with this first one as 0.
void BehaviorScripts::DoConstruction(CVillager& v) { BuildExpansion(v, 0); }
void BehaviorScripts::DoConstruction2(CVillager& v) { BuildExpansion(v, 1); }
void BehaviorScripts::DoConstruction3(CVillager& v) { BuildExpansion(v, 2); }
void BehaviorScripts::DoConstruction4(CVillager& v) { BuildExpansion(v, 3); }
void BehaviorScripts::DoConstruction5(CVillager& v) { BuildExpansion(v, 4); }
void BehaviorScripts::DoConstruction6(CVillager& v) { BuildExpansion(v, 5); }
void BehaviorScripts::DoConstruction7(CVillager& v) { BuildExpansion(v, 6); }
void BehaviorScripts::DoConstruction8(CVillager& v) { BuildExpansion(v, 7); }
void BehaviorScripts::DoConstruction9(CVillager& v) { BuildExpansion(v, 8); }
void BehaviorScripts::DoConstruction10(CVillager& v) { BuildExpansion(v, 9); }

void BehaviorScripts::DoMaidServices(CVillager& v)
{
    SetVillagerDoingText(v, eSayDoingMaidServices);
    AtTheDoor(v, true);
    // Counted now: with little lying about, she dusts as well.
    const bool bDust = ServiceWorkers::MaidDusts(CCollectableItem::GetSockCount() + CCollectableItem::GetWrapperCount());
    CVillagerPlans::PlanToMaidPickUp(v);
    if (bDust)
        BehaviorRoutines::PlanDustingRoute(v);
    ToTheExit(v);
    Steps::Finish(v);
}

void BehaviorScripts::DoGardeningServices(CVillager& v)
{
    SetVillagerDoingText(v, eSayDoingGardeningServices);
    AtTheDoor(v, true);
    // Counted while the plan is built, before the weeding step has run, so weeds pulled or grown
    // later do not change the number of walks.
    const i32 iWalks = ServiceWorkers::YardWalks(CCollectableItem::GetWeedCount());
    CVillagerPlans::PlanToGardenPickUp(v);
    for (i32 i = 0; i < iWalks; ++i) {
        // Each pass draws its own point now, so the whole route is fixed before the gardener takes
        // a step.
        Steps::ToPoint(v, ContentMap.RandomPointInTerrain(c_iOpenGround));
        Steps::Bend(v, Steps::Range(2, 5));
    }
    ToTheExit(v);
    // Has to come last: it starts the plan's first step, which the crews' scripts leave to their
    // spawner.
    Steps::Finish(v);
}
