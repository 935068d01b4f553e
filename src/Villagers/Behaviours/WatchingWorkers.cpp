// The household watching a crew build an expansion, one stroll between
// standing places near each building site, and gathering around a piece of
// furniture just placed. None changes an attribute or a house state.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "House/ContentMap.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/BlockValues.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"

namespace {

// Every named animation of the watchers plays slowly.
constexpr f32 c_fWatchAnim = 0.02f;

// A standing place: a point drawn in the box x0-x1, y0-y1.
struct Box {
    // The members run x0, x1, y0, y1, with both x values first: {1515, 1634, 1565, 1620} spans x
    // 1515-1634 and y 1565-1620. Writing corner points instead would still compile and send the
    // villager elsewhere.
    i32 x0, x1, y0, y1;
};
// A gathering place: a free point of the w x h box around (x, y).
struct Spot {
    // Holds four i32 just as Box does, so a bare {..} list handed to GoTo would be ambiguous; name
    // the type at the call.
    i32 x, y, w, h;
};

// The type of the place picks the overload, so a script can swap a Box for a Spot without touching
// its GoTo lines.
void GoTo(CVillager& v, const Box& box) { Steps::ToBox(v, box.x0, box.x1, box.y0, box.y1); }
void GoTo(CVillager& v, const Spot& spot) { Steps::Near(v, spot.x, spot.y, spot.w, spot.h); }

// In the three helpers below a and b bound the length, and one value is drawn as the script runs,
// so two calls with the same bounds may last differently.
void Stand(CVillager& v, i32 iPose, i32 a, i32 b) { Steps::Pose(v, iPose, Steps::Range(a, b)); }
void Gaze(CVillager& v, i32 iFace, i32 a, i32 b) { Steps::Face(v, 0, iFace, Steps::Range(a, b)); }
void PlayAnim(CVillager& v, eAnimKey eName, i32 a, i32 b) { Steps::Anim(v, eName, Steps::Range(a, b), c_fWatchAnim); }
// The female sound comes first and the male one second, as in each SoundBySex call of these
// scripts.
void Hmm(CVillager& v) { Steps::SoundBySex(v, eSound_HmmFemale2, eSound_HmmMale3); }

// At even odds standing or sitting down, for a-b seconds.
void StandOrSit(CVillager& v, i32 a, i32 b)
{
    // Both branches use the same bounds, so the round takes equally long either way; just the
    // sitting one goes through PlayAnim and so plays at the slow speed.
    if (Steps::Even())
        Stand(v, 0, a, b);
    else
        PlayAnim(v, eAnim_Sit_In_Chair_NE, a, b);
}

// The middle parts of 337-339 that stand and look about.
void LookAbout(CVillager& v)
{
    // The three steps together take about 42 to 60 seconds (16 + 10 + 16 up to 23 + 14 + 23).
    // There is no walk among them, so they play wherever the caller left the villager.
    PlayAnim(v, eAnim_StandNWHeadMove, 16, 23);
    Stand(v, 13, 10, 14);
    PlayAnim(v, eAnim_StandNEHeadMove, 16, 23);
}

// The five middle parts of the second-bedroom and second-bathroom sites.
void UpstairsBranch(CVillager& v)
{
    // Cases 0-3 are named and the fifth draw falls to default. To add a part, raise the count and
    // give the present default a number. No part walks, so each plays at the last place its caller
    // chose, and the caller's next GoTo starts from there.
    switch (Steps::OneOf(5)) {
    case 0:
        Stand(v, 13, 10, 17);
        Stand(v, 10, 6, 8);
        break;
    case 1:
        PlayAnim(v, eAnim_StandNEHeadMove, 4, 11);
        Hmm(v);
        Stand(v, 13, 10, 14);
        break;
    case 2: PlayAnim(v, eAnim_CheckingAbove, 4, 9); break;
    case 3: PlayAnim(v, eAnim_ReachingNW, 10, 15); break;
    default:
        PlayAnim(v, eAnim_ReachingNW, 8, 13);
        PlayAnim(v, eAnim_ReachingNE, 6, 11);
        break;
    }
}

// Called first in each WatchWorkers script, so the text is set before the first walk.
void Watching(CVillager& v) { SetVillagerDoingText(v, eSayWatchingTheWorkers); }

} // namespace

// A fixed round with no branch of its own: chance enters through the places, the lengths and
// StandOrSit. Steps run in the order written and Steps::Finish closes the script, so a new step
// belongs ahead of it.
void BehaviorScripts::WatchWorkers(CVillager& v)
{
    Watching(v);
    const Spot deck{1575, 1593, 120, 56};
    GoTo(v, deck);
    PlayAnim(v, eAnim_StandNEHeadMove, 2, 5);
    // The same spot again asks for another free point around it, so the villager can shift a
    // little between two poses rather than stay rooted.
    GoTo(v, deck);
    Stand(v, 10, 10, 21);
    GoTo(v, Box{1515, 1634, 1565, 1620});
    Gaze(v, 0, 10, 21);
    GoTo(v, Box{1606, 1617, 1619, 1630});
    StandOrSit(v, 4, 9);
    GoTo(v, deck);
    Gaze(v, 0, 10, 21);
    GoTo(v, Box{1612, 1623, 1420, 1431});
    PlayAnim(v, eAnim_CheckingAbove, 2, 5);
    Gaze(v, 0, 5, 10);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers2(CVillager& v)
{
    Watching(v);
    // Boxes one unit across pin the villager to almost the same point on each visit, unlike the
    // wide boxes of WatchWorkers. Going to the box it already stands in hardly moves it.
    const Box a{625, 626, 1037, 1038};
    const Box b{662, 663, 1068, 1069};
    GoTo(v, a);
    Stand(v, 16, 16, 27);
    switch (Steps::OneOf(5)) {
    case 0:
        Stand(v, 13, 10, 17);
        GoTo(v, a);
        break;
    case 1: LookAbout(v); break;
    case 2:
        GoTo(v, b);
        PlayAnim(v, eAnim_StandNWHeadMove, 16, 23);
        GoTo(v, a);
        PlayAnim(v, eAnim_StandNWHeadMove, 16, 23);
        break;
    case 3:
        Stand(v, 13, 12, 19);
        PlayAnim(v, eAnim_StandNWHeadMove, 10, 17);
        break;
    default:
        GoTo(v, a);
        PlayAnim(v, eAnim_StandStillNW, 10, 17);
        break;
    }
    // Each of the five parts ends at a, the ones that leave it by walking back, so this closing
    // walk to b and back reads the same after any of them. A new part should end at a too.
    GoTo(v, b);
    Stand(v, 16, 12, 14);
    GoTo(v, a);
    Stand(v, 13, 12, 14);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers3(CVillager& v)
{
    Watching(v);
    // Used by the middle parts alone; the opening stand has its own box, so cases 1 and 3, which
    // do not walk, stay there.
    const Box a{1038, 1039, 1123, 1124};
    const Box b{1117, 1118, 1073, 1074};
    GoTo(v, Box{972, 973, 1163, 1164});
    Stand(v, 16, 16, 25);
    switch (Steps::OneOf(5)) {
    case 0:
        Stand(v, 13, 9, 13);
        GoTo(v, a);
        GoTo(v, b);
        break;
    case 1: LookAbout(v); break;
    case 2:
        Stand(v, 13, 9, 13);
        GoTo(v, a);
        Stand(v, 13, 9, 13);
        GoTo(v, b);
        Stand(v, 16, 16, 25);
        break;
    case 3:
        Stand(v, 13, 9, 13);
        PlayAnim(v, eAnim_StandNWHeadMove, 10, 17);
        break;
    default:
        // Two rounds of a then b with no pose in between: four walks on end, finishing at b.
        for (i32 i = 0; i < 2; ++i) {
            GoTo(v, a);
            GoTo(v, b);
        }
        break;
    }
    // No walk comes first, so the closing poses are held where the part ended: at b after cases 0,
    // 2 and default, in the opening box after cases 1 and 3.
    Stand(v, 16, 9, 13);
    Stand(v, 0, 9, 13);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers4(CVillager& v)
{
    Watching(v);
    const Box a{881, 882, 782, 783};
    const Box b{946, 947, 745, 746};
    GoTo(v, a);
    Stand(v, 16, 12, 23);
    GoTo(v, b);
    Stand(v, 16, 12, 23);
    switch (Steps::OneOf(5)) {
    case 0:
        // Repeats the opening a-b round twice more: four stands of 12-23, about 48 to 92 seconds
        // besides the walking. It ends at b, where it began.
        for (i32 i = 0; i < 2; ++i) {
            GoTo(v, a);
            Stand(v, 16, 12, 23);
            GoTo(v, b);
            Stand(v, 16, 12, 23);
        }
        break;
    case 1: LookAbout(v); break;
    case 2:
        GoTo(v, a);
        PlayAnim(v, eAnim_StandNWHeadMove, 10, 17);
        GoTo(v, b);
        PlayAnim(v, eAnim_StandNEHeadMove, 10, 17);
        GoTo(v, a);
        PlayAnim(v, eAnim_StandNWHeadMove, 8, 15);
        break;
    case 3:
        Stand(v, 13, 8, 12);
        PlayAnim(v, eAnim_StandNWHeadMove, 10, 17);
        break;
    default:
        GoTo(v, a);
        PlayAnim(v, eAnim_StandNWHeadMove, 8, 15);
        GoTo(v, b);
        PlayAnim(v, eAnim_StandNEHeadMove, 8, 15);
        break;
    }
    // Held where the part ended, which is b except after case 2, whose last walk goes to a.
    Stand(v, 0, 12, 19);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers5(CVillager& v)
{
    Watching(v);
    const Spot site{1198, 957, 72, 36};
    const Box front{1203, 1204, 951, 952};
    GoTo(v, site);
    Stand(v, 16, 6, 8);
    GoTo(v, site);
    Stand(v, 10, 6, 8);
    GoTo(v, front);
    PlayAnim(v, eAnim_StandNEHeadMove, 2, 5);
    GoTo(v, Box{1125, 1126, 900, 901});
    // The one choice between different steps in this script; the rest of the round is fixed.
    StandOrSit(v, 6, 13);
    GoTo(v, front);
    Gaze(v, 0, 12, 21);
    GoTo(v, Box{1247, 1248, 884, 885});
    PlayAnim(v, eAnim_CheckingAbove, 2, 5);
    Gaze(v, 0, 5, 10);
    GoTo(v, site);
    Stand(v, 0, 6, 8);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers6(CVillager& v)
{
    Watching(v);
    const Spot site{1191, 652, 46, 38};
    GoTo(v, site);
    Stand(v, 16, 12, 19);
    GoTo(v, site);
    Stand(v, 10, 10, 15);
    GoTo(v, site);
    Stand(v, 0, 10, 15);
    // Plays at the point of the third visit to the site, since the branch itself does not walk;
    // the two boxes after it lead away from there.
    UpstairsBranch(v);
    GoTo(v, Box{1236, 1247, 575, 586});
    Stand(v, 13, 9, 13);
    GoTo(v, Box{1274, 1285, 550, 561});
    Stand(v, 13, 9, 13);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers7(CVillager& v)
{
    Watching(v);
    const Spot site{984, 528, 60, 38};
    // The same pose order as WatchWorkers6, but one length serves all three, so a loop does. The
    // walk inside it asks for a free point before each pose.
    for (i32 iPose : {16, 10, 0}) {
        GoTo(v, site);
        Stand(v, iPose, 16, 18);
    }
    UpstairsBranch(v);
    GoTo(v, Box{1061, 1072, 444, 455});
    PlayAnim(v, eAnim_ReachingNW, 12, 17);
    Steps::SoundBySex(v, eSound_FemaleYay1, eSound_MaleYay1);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers8(CVillager& v)
{
    Watching(v);
    const Spot site{704, 1538, 68, 50};
    const Box door{698, 699, 1576, 1577};
    GoTo(v, site);
    Stand(v, 16, 5, 12);
    GoTo(v, door);
    Gaze(v, 2, 6, 15);
    // The parts play at the door. They have the shape of UpstairsBranch but reach SW and SE and
    // hold pose 12, so the two cannot be shared.
    switch (Steps::OneOf(5)) {
    case 0: Stand(v, 12, 6, 8); break;
    case 1:
        Stand(v, 12, 6, 8);
        Hmm(v);
        break;
    case 2: PlayAnim(v, eAnim_CheckingAbove, 4, 9); break;
    case 3: PlayAnim(v, eAnim_ReachingSW, 4, 9); break;
    default:
        PlayAnim(v, eAnim_ReachingSW, 4, 9);
        PlayAnim(v, eAnim_ReachingSE, 4, 9);
        break;
    }
    GoTo(v, site);
    Stand(v, 12, 10, 21);
    GoTo(v, door);
    Stand(v, 16, 10, 21);
    GoTo(v, site);
    GoTo(v, site);
    Gaze(v, 2, 6, 8);
    GoTo(v, Box{644, 655, 1627, 1638});
    PlayAnim(v, eAnim_CheckingAbove, 4, 9);
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers9(CVillager& v)
{
    Watching(v);
    struct Turn {
        i32 iPose, a, b;
    };
    // Each row is a pose and the bounds of its length, played from left to right. Together the six
    // stands take about 50 to 72 seconds, and a walk within the same spot precedes each.
    constexpr Turn c_aTurns[] = {{16, 6, 8}, {11, 6, 13}, {0, 10, 17}, {16, 6, 8}, {11, 16, 18}, {0, 6, 8}};
    for (const Turn& turn : c_aTurns) {
        GoTo(v, Spot{266, 664, 118, 66});
        Stand(v, turn.iPose, turn.a, turn.b);
    }
    Steps::Finish(v);
}

void BehaviorScripts::WatchWorkers10(CVillager& v)
{
    Watching(v);
    const Box front{808, 809, 1248, 1249};
    GoTo(v, Spot{837, 1256, 96, 52});
    Stand(v, 16, 6, 8);
    GoTo(v, front);
    // None of the parts walks, so the stand after the switch is still at the front.
    switch (Steps::OneOf(5)) {
    case 0:
        Stand(v, 12, 10, 17);
        Stand(v, 11, 6, 8);
        break;
    case 1:
        Stand(v, 12, 10, 19);
        Hmm(v);
        Stand(v, 12, 6, 8);
        break;
    case 2: PlayAnim(v, eAnim_CheckingAbove, 4, 9); break;
    case 3: PlayAnim(v, eAnim_ReachingSW, 10, 15); break;
    default:
        PlayAnim(v, eAnim_ReachingSW, 8, 13);
        PlayAnim(v, eAnim_ReachingSE, 6, 11);
        break;
    }
    Stand(v, 16, 10, 17);
    GoTo(v, front);
    Stand(v, 16, 10, 17);
    // A point to pass through: no pose follows, and the villager goes straight on to the last box,
    // where it cheers.
    GoTo(v, Box{826, 827, 1231, 1232});
    GoTo(v, Box{694, 705, 1305, 1316});
    PlayAnim(v, eAnim_Cheer, 4, 9);
    Steps::Finish(v);
}

// The block: the placed piece's rectangle x1, y1, x2, y2 and its facing.
// The facing is taken as 0-3 and the half sizes never below 0, whatever the
// block holds.
void BehaviorScripts::WatchStuffGetArranged(CVillager& v, const i32* pBlock)
{
    SetVillagerDoingText(v, eSayWatchingStuffGetArranged);
    // pBlock must point to at least five values. For a rectangle 100, 200 to 160, 240 the half
    // sizes are 30 and 20, which put the centre passed below at 130, 220. With corners the wrong
    // way round the half size is 0 and the centre falls on the first corner.
    const i32 w = BlockValues::HalfSize(pBlock[2] - pBlock[0]);
    const i32 h = BlockValues::HalfSize(pBlock[3] - pBlock[1]);
    // Facings 0-3 become poses 10-13, so facing 2 gives pose 12. The limit on the facing keeps the
    // sum inside that run.
    const i32 iTurn = 10 + BlockValues::Facing(pBlock[4]);
    const vyoPoint pt =
        ContentMap.RandomOpenPointInRect(vyoPoint(pBlock[0] + w, pBlock[1] + h), w, h, false, true, 0);
    Steps::ToPoint(v, pt);
    Steps::SoundBySex(v, eSound_Ohwoman2, eSound_Ohman7);
    Stand(v, iTurn, 4, 6);
    Stand(v, 0, 2, 4);
    Stand(v, iTurn, 3, 5);
    Steps::Finish(v);
}
