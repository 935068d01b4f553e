// The kitchen play of "Playing cook": three variants over the kitchen's
// counters, sink, stove and chair, with the kitchen's house states.
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Behaviours/SharedRoutines.h"
#include "Villagers/Villager.h"
#include <initializer_list>

namespace BehaviorRoutines {

namespace {

constexpr HouseStateId c_eFridge = eHouseState_FridgeOpen;
constexpr HouseStateId c_eCounter = eHouseState_FoodWorkOnCounter;
constexpr HouseStateId c_eCounter2 = eHouseState_FoodWorkOnCounter2;
constexpr HouseStateId c_eSink = eHouseState_KitchenSinkRunning;
constexpr HouseStateId c_ePan = eHouseState_PanFrying;
constexpr HouseStateId c_ePot = eHouseState_PotBoiling2;
constexpr f32 c_fChairSpeed = 0.02f;

// This Walk and WorkRange share their names with helpers in SharedRoutines.cpp; both sets sit in
// unnamed namespaces, so they do not clash, and a change to one does not reach the other.
void Walk(CVillager& v, std::initializer_list<vyoPoint> points)
{
    for (vyoPoint pt : points)
        Steps::NearPoint(v, pt);
}

void WorkRange(CVillager& v, i32 a, i32 b) { Steps::Work(v, Steps::Range(a, b)); }
// The kind is drawn when the plan is built, so two calls with the same range may put different
// things in the villager's hand.
void HoldRange(CVillager& v, i32 a, i32 b) { Steps::Hold(v, Steps::Range(a, b)); }
void SitRange(CVillager& v, i32 a, i32 b) { Steps::Anim(v, eAnim_Sit_In_Chair_NW, Steps::Range(a, b), c_fChairSpeed); }
// The kitchen chair, and sitting on it for 2-4 seconds.
void Chair(CVillager& v) { Steps::Near(v, 1142, 477, 4, 4); }
// Does not walk to the chair itself: a call to Chair has to come before it, or the villager would
// sit down wherever the last step ended.
void Sit(CVillager& v) { SitRange(v, 2, 4); }

// The sink at the start of every variant: a test tube's sound while the
// water runs, for 3 seconds or (bLonger) 3-5.
void AtTheSink(CVillager& v, bool bLonger)
{
    Steps::Near(v, 1245, 344);
    Steps::Sound(v, eSound_Testtube);
    Steps::StateOn(v, c_eSink);
    if (bLonger)
        WorkRange(v, 3, 5);
    else
        Steps::Work(v, 3);
    // Only the sound ends here. The sink state is left on, and PlayCookVariant1 switches it off
    // among its last steps.
    Steps::StopSound(v);
}

// The scraping at the far counter with what the villager holds.
void Scraping(CVillager& v)
{
    // The caller must have put something in the villager's hand, since it is put down here, and
    // must stop the sounds afterwards, which it does once the villager is back at the working
    // place.
    Walk(v, {{1084, 406}, {1032, 417}, {1022, 404}});
    Steps::PutDown(v);
    Steps::Sound(v, eSound_Scraping);
    Steps::Sound(v, eSound_Carving1);
    WorkRange(v, 3, 5);
}

// A food of the first variant: 22 when a >= 50, else 29-30 drawn anew.
void HoldFood(CVillager& v, bool bHigh)
{
    if (bHigh)
        Steps::Hold(v, 22);
    else
        HoldRange(v, 29, 30);
}

// The flag bHigh decides two things together: which food is carried and whether the pot is used.
// It has to be the same value throughout, so that the pot switched on in the middle is switched
// off again near the end.
void FirstRoute(CVillager& v, bool bHigh)
{
    AtTheSink(v, false);
    Steps::Near(v, 1052, 404);
    Steps::StateOn(v, c_eFridge);
    Steps::Work(v, 3);
    Steps::Hold(v, 8);
    Steps::Near(v, 1170, 302);
    // The counter state stays on past this function, through the optional parts, until
    // PlayCookVariant1 ends.
    Steps::StateOn(v, c_eCounter);
    Steps::PutDown(v);
    WorkRange(v, 15, 29);
    Steps::Hold(v, 31);
    Steps::Near(v, 1213, 362, 48, 38);
    Steps::Near(v, 1289, 376, 12, 16);
    Steps::PutDown(v);
    Steps::Sound(v, eSound_Carving1);
    Steps::Work(v, 3);
    Steps::Near(v, 1310, 386);
    Steps::Sound(v, eSound_Carving1);
    Steps::Work(v, 5);
    Steps::StopSound(v);
    HoldFood(v, bHigh);
    Steps::Near(v, 1118, 356);
    Steps::PutDown(v);
    // The state is asked for while the plan is built, not when the villager reaches the stove.
    if (bHigh && Steps::IsStateOff(c_ePot))
        Steps::StateOn(v, c_ePot);
    WorkRange(v, 5, 9);
    Steps::Near(v, 1213, 362, 48, 38);
    Steps::Near(v, 1289, 376, 12, 16);
    Steps::Sound(v, eSound_ChoppingFood);
    Steps::PutDown(v);
    Steps::Work(v, 3);
    Steps::Near(v, 1310, 386);
    Steps::Sound(v, eSound_Clamsnap);
    Steps::Work(v, 5);
    Steps::Hold(v, 31);
    Steps::StopSound(v);
    Walk(v, {{1128, 381}, {1111, 356}});
    Steps::Sound(v, eSound_Carving2);
    Steps::PutDown(v);
    Steps::Sound(v, eSound_GroceriesDown);
    WorkRange(v, 5, 8);
    Steps::StopSound(v);
    HoldFood(v, bHigh);
    if (bHigh)
        Steps::StateOff(v, c_ePot);
    Walk(v, {{1163, 342}, {1170, 302}});
    Steps::PutDown(v);
    WorkRange(v, 15, 29);
}

// Three parts with a draw each, so none, some or all of them may run. Each one starts from and
// returns to the counter at 1170, 302, where FirstRoute ends, which is why they can be left out
// freely.
void FirstOptionalParts(CVillager& v)
{
    if (Steps::Below(40)) {
        HoldRange(v, 13, 19);
        Scraping(v);
        Steps::Near(v, 1170, 302);
        WorkRange(v, 2, 6);
        Steps::StopSound(v);
    }
    if (Steps::Below(40)) {
        HoldRange(v, 29, 30);
        Walk(v, {{1179, 343}, {1251, 349}});
        Steps::StateOn(v, c_eSink);
        WorkRange(v, 3, 5);
        Steps::StateOff(v, c_eSink);
        Steps::Near(v, 1170, 302);
        Steps::PutDown(v);
        WorkRange(v, 2, 6);
        Steps::StopSound(v);
    }
    if (Steps::Below(60)) {
        Steps::Hold(v, 25);
        Walk(v, {{1162, 338}, {1144, 350}, {1136, 340}});
        Steps::PutDown(v);
        Steps::Sound(v, eSound_Spray);
        // A pan already frying at planning time is not switched on a second time.
        if (Steps::IsStateOff(c_ePan))
            Steps::StateOn(v, c_ePan);
        WorkRange(v, 10, 17);
        Steps::StateOff(v, c_ePan);
        Steps::Hold(v, 25);
        Steps::Near(v, 1170, 302);
        Steps::PutDown(v);
        WorkRange(v, 3, 7);
        Steps::StopSound(v);
    }
}

// Ends at the counter at 1319, 387 with its state on; PlayCookVariant2 switches that state off.
void SecondRoute(CVillager& v)
{
    AtTheSink(v, false);
    Steps::Near(v, 1256, 351);
    Steps::Work(v, 3);
    Steps::Near(v, 1169, 302);
    Steps::Work(v, 3);
    Walk(v, {{1057, 421}, {1048, 402}});
    Steps::StateOn(v, c_eFridge);
    WorkRange(v, 2, 3);
    HoldRange(v, 13, 19);
    Steps::Near(v, 1319, 387);
    Steps::PutDown(v);
    Steps::StateOn(v, c_eCounter2);
    WorkRange(v, 20, 34);
}

// The first two parts are optional and come back to the counter at 1319, 387. The last is a choice
// between two ways, one of which is sure to run; both finish close to that counter, where
// PlayCookVariant2 adds the closing work.
void SecondOptionalParts(CVillager& v)
{
    if (Steps::Below(40)) {
        HoldRange(v, 13, 19);
        Scraping(v);
        Steps::Near(v, 1319, 387);
        WorkRange(v, 2, 6);
        Steps::StopSound(v);
    }
    if (Steps::Below(40)) {
        HoldRange(v, 13, 19);
        Walk(v, {{1259, 386}, {1251, 349}});
        Steps::StateOn(v, c_eSink);
        WorkRange(v, 3, 5);
        Steps::StateOff(v, c_eSink);
        Steps::Near(v, 1319, 387);
        Steps::PutDown(v);
        WorkRange(v, 2, 6);
        Steps::StopSound(v);
    }
    if (Steps::Below(50)) {
        Steps::Hold(v, 30);
        Steps::Near(v, 1106, 414);
        Chair(v);
        Steps::PutDown(v);
        SitRange(v, 5, 14);
        Steps::Near(v, 1038, 405);
        Steps::PutDown(v);
        WorkRange(v, 4, 5);
        Steps::Near(v, 1316, 394);
        WorkRange(v, 20, 34);
        Walk(v, {{1136, 333}, {1237, 341}});
        WorkRange(v, 4, 5);
        Steps::Near(v, 1314, 392, 8, 8);
    } else {
        HoldRange(v, 13, 19);
        Walk(v, {{1137, 570}, {1062, 565}, {1064, 533}});
        Steps::PutDown(v);
        WorkRange(v, 4, 5);
        HoldRange(v, 13, 19);
        Walk(v, {{1091, 589}, {1125, 343}, {1297, 383}});
        Steps::PutDown(v);
    }
}

// This variant is played from the chair rather than a counter. Both optional parts end with the
// villager seated there again, so the next part can follow whether or not they ran.
void ThirdRoute(CVillager& v)
{
    AtTheSink(v, true);
    Walk(v, {{1049, 422}, {1053, 403}});
    Steps::StateOn(v, c_eFridge);
    WorkRange(v, 3, 5);
    HoldRange(v, 13, 19);
    Steps::Near(v, 1162, 410);
    Chair(v);
    Steps::PutDown(v);
    SitRange(v, 20, 49);
    if (Steps::Below(40)) {
        HoldRange(v, 13, 19);
        Steps::Near(v, 1212, 457);
        Scraping(v);
        Chair(v);
        Sit(v);
        Steps::StopSound(v);
    }
    if (Steps::Below(40)) {
        HoldRange(v, 13, 19);
        Walk(v, {{1212, 457}, {1259, 386}, {1251, 349}});
        Steps::PutDown(v);
        Steps::StateOn(v, c_eSink);
        WorkRange(v, 3, 5);
        Steps::StateOff(v, c_eSink);
        // What was carried to the sink stayed there, so something new is drawn to bring back to
        // the chair.
        HoldRange(v, 13, 19);
        Chair(v);
        Steps::PutDown(v);
        Sit(v);
        Steps::StopSound(v);
    }
}

// The third variant's end at the counters, the first of its two ways.
void ThirdCounters(CVillager& v)
{
    // The villager arrives holding the 22 that PlayCookVariant3 handed out, and it is put down
    // first. From here on things are carried from one counter to the next, with a pickup before
    // each later putting down.
    Steps::Near(v, 1287, 373);
    Steps::PutDown(v);
    Steps::Work(v, 3);
    Steps::Hold(v, 23);
    Steps::Near(v, 1179, 309);
    Steps::PutDown(v);
    Steps::Work(v, 3);
    HoldRange(v, 13, 19);
    Steps::Near(v, 1102, 365);
    Steps::PutDown(v);
    Steps::Work(v, 3);
    HoldRange(v, 13, 19);
    Steps::Near(v, 1244, 461);
    Chair(v);
    Steps::PutDown(v);
    Sit(v);
    Steps::Near(v, 1262, 353);
    Steps::Work(v, 3);
    Steps::Near(v, 1212, 516);
    // Stops at the chair without sitting: the caller adds the sitting for both ways.
    Chair(v);
}

// The other way: the pot, the counter and the sink again.
void ThirdStove(CVillager& v)
{
    Steps::Near(v, 1137, 337);
    if (Steps::IsStateOff(c_ePot))
        Steps::StateOn(v, c_ePot);
    // Puts down the 22 brought along from PlayCookVariant3; the pot then cooks for the 3 seconds
    // of work before it is switched off.
    Steps::PutDown(v);
    Steps::Work(v, 3);
    Steps::StateOff(v, c_ePot);
    Steps::Hold(v, 22);
    Steps::Near(v, 1169, 307);
    Steps::PutDown(v);
    Steps::Work(v, 3);
    Steps::Hold(v, 22);
    Steps::Near(v, 1211, 421);
    Chair(v);
    Steps::PutDown(v);
    Sit(v);
    Steps::Hold(v, 22);
    Steps::Near(v, 1245, 344);
    Steps::PutDown(v);
    Steps::Sound(v, eSound_Testtube);
    Steps::StateOn(v, c_eSink);
    Steps::Work(v, 3);
    Steps::StopSound(v);
    Chair(v);
    Sit(v);
    HoldRange(v, 13, 19);
    Steps::Near(v, 1306, 384);
    Steps::PutDown(v);
    Steps::Work(v, 3);
    HoldRange(v, 13, 19);
    // Like ThirdCounters, this ends at the chair with empty hands, ready for the caller's Sit.
    Chair(v);
    Steps::PutDown(v);
}

} // namespace

void PlayCookVariant1(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingCook);
    const bool bHigh = Steps::OneOf(100) >= 50;
    Steps::Reserve(v, 10);
    FirstRoute(v, bHigh);
    FirstOptionalParts(v);
    // The shortest time of the closing work, with 14 seconds of spread above it: 15 to 29 seconds
    // after the visit to the fridge, 20 to 34 after the longer round that sets 20.
    i32 d = 15;
    if (Steps::Below(50)) {
        Steps::Near(v, 1248, 348);
        Steps::Work(v, 3);
        Steps::Near(v, 1127, 345);
        Steps::Work(v, 5);
        d = 20;
    } else {
        Steps::Near(v, 1052, 404);
        Steps::StateOn(v, c_eFridge);
        Steps::Work(v, 3);
    }
    Steps::Near(v, 1170, 302);
    WorkRange(v, d, d + 14);
    // Switches off what FirstRoute turned on at the counter and the sink; the pot and the pan are
    // dealt with where they are used.
    Steps::StateOff(v, c_eCounter);
    Steps::StateOff(v, c_eSink);
    Steps::Release(v);
    Steps::Finish(v);
}

void PlayCookVariant2(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingCook);
    Steps::Reserve(v, 11);
    SecondRoute(v);
    SecondOptionalParts(v);
    // The closing work at the counter must come before its state goes off, so that the food is
    // still shown while the villager is busy.
    WorkRange(v, 20, 34);
    Steps::StateOff(v, c_eCounter2);
    Steps::Release(v);
    Steps::Finish(v);
}

void PlayCookVariant3(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingCook);
    ThirdRoute(v);
    // Given before the draw, because both ways begin by carrying it off and putting it down.
    Steps::Hold(v, 22);
    Steps::Near(v, 1212, 457);
    if (Steps::Below(50))
        ThirdCounters(v);
    else
        ThirdStove(v);
    Sit(v);
    // No spot was reserved in this variant, yet the ending keeps the same form as in the other
    // two.
    Steps::Release(v);
    Steps::Finish(v);
}

} // namespace BehaviorRoutines
