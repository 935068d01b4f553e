#pragma once
// The household and the visitors: every villager slot, their ageing and life
// steps, and the questions the rest of the game asks about the family.
//
// Slots 0-29 are the household (the members, saved with the game), 30-34
// workers and visitors, 35 the maid and 36 the gardener. Present means in
// use and not moved out; living means health above 0; a child is below age
// 280, an adult from 280 and an elder from 1100. Queries scan the members in
// slot order; random picks choose among the matches with RandomInt.
#include "Villagers/Behaviors.h"
#include "core/vyoTypes.h"

class CVillager;

constexpr i32 VillagerManager_c_iNumSlots = 37;
constexpr i32 VillagerManager_c_iNumMembers = 30;
constexpr i32 VillagerManager_c_iFirstWorker = 30;
constexpr i32 VillagerManager_c_iMaid = 35;
constexpr i32 VillagerManager_c_iGardener = 36;
// The household block of the game record: one saved villager per member.
constexpr u32 VillagerManager_c_uRecordSize = 30 * 1980;

class CVillagerManager {
public:
    // The villagers' images: loaded in the first loading step, freed at
    // shutdown.
    static void LoadImages();
    static void FreeImages();

    // Clears all 37 slots and the spare / the 30 household slots (a new
    // game: the household block is empty).
    static void Reset();
    static void ResetHousehold();
    // The household block: every member slot, used or not, one record each.
    // Save first ends the attachments of present members; bytes the records
    // do not describe are written back as they were loaded. Load clears all
    // 37 slots first; workers are never saved. Both answer true.
    static bool Save(u8* pOut);
    static bool Load(const u8* pIn);

    // The villager in a slot; the spare for a slot out of range.
    static CVillager& GetVillager(i32 iSlot);
    // The member of slot 0-29; the spare for any other slot.
    static CVillager& GetMember(i32 iSlot);
    // Whether slot iSlot (a member's, or any with bIncludeWorkers) is present.
    static bool IsPresent(i32 iSlot, bool bIncludeWorkers);

    // Turns the real time passed into age units; bNoCaps lifts the limits on
    // how much absence is caught up (the time warp only).
    static void AgeAll(bool bNoCaps);
    // Runs the life steps that the members' new age units are owed.
    static void LifeStep();
    // Stages the death of member iSlot: the body lies in repose and, unless
    // bNotFirst, the family gathers around it and mourns.
    static void Die(i32 iSlot, bool bNotFirst);
    // Where the body of the last villager who died lies, its facing there,
    // and where the family gathered (read by the repose behaviour).
    static vyoPoint GetDeathSpot();
    static i32 GetDeathFacing();
    static vyoPoint GetGatheringPoint();
    // Where a couple that paired found its furniture: the piece's point
    // and the use slot's point.
    static void SetPairingPoints(vyoPoint ptPiece, vyoPoint ptSlot);
    static vyoPoint GetPairingPoint(i32 i);
    // Whether the body of member iSlot already lies in repose: PlaceAll
    // stages each death once.
    static bool IsDeathStaged(i32 iSlot);

    // The living members, counting the babies a pregnant member expects.
    static i32 FamilySize();
    // Present living members without a profession, plus the babies the
    // wife expects.
    static i32 CountDependants();
    static i32 CountAdults();
    // Whether the family tree's current generation has room for a child.
    static bool CanHaveMoreChildren();
    // Present living members aged 360 or more who are pregnant.
    static i32 CountPregnant();
    static bool AnyoneWithoutProfession();
    // The sex that evens out the living household (members and hidden
    // babies): 1 or 0 while the other sex has fewer than 3, else -1 (the
    // draw decides).
    static i32 BalancedBabySex();
    // The sickness (1, 4, 5, 6 or 2, in that order of preference) of the
    // first sick present member; -1 when it has only hiccups or a headache,
    // or when nobody is sick.
    static i32 SickMemberKind();
    // The lowest member slot neither in use nor kept for a pending baby; -1
    // when none.
    static i32 FreeSlot();
    // The first present, living, employed woman / man of the household.
    static CVillager* GetWife();
    static CVillager* GetHusband();

    // The first present member whose current behaviour is iBehavior.
    static CVillager* FindMemberDoing(i32 iBehavior);
    // Present members doing iBehavior: with bRandom, riCount gets how many
    // and one of them is answered at random; without it, the first one, and
    // riCount 0 when there is none.
    static CVillager* FindAnyMemberDoing(i32 iBehavior, bool bRandom, i32& riCount);
    // Whether a present member holds iKind (eCarrying).
    static bool IsAnyoneHolding(i32 iKind);

    // Random picks among the present living members; -1 or null when none
    // matches, and *piCount (when given) gets the number of matches.
    static i32 RandomMember(bool bAdultsOnly);
    static i32 RandomChild();
    // Of sex iSex (-1 any) no older than iMaxAge.
    static i32 RandomMemberUpToAge(i32 iMaxAge, i32 iSex);
    // Of sex iSex (-1 any) matching iFlags: 1 a child, 2 an employed adult
    // who is not pregnant, 4 an elder; 7 anybody.
    static CVillager* RandomMemberByFlags(i32 iFlags, i32 iSex, i32* piCount);
    // The same among the others of villager except.
    static CVillager* RandomOtherMemberByFlags(const CVillager& except, i32 iFlags, i32 iSex, i32* piCount);
    // Of sex iSex (-1 any) with iFromAge <= age < iToAge; 7 leaves a bound
    // open.
    static CVillager* RandomMemberInAgeRange(i32 iFromAge, i32 iToAge, i32 iSex, i32* piCount);
    // A grown-up (age 380 or more) who has moved out, or null when there is
    // none.
    static CVillager* RandomMovedOutMember();

    // Household-wide actions.

    // Every present villager's frame (the house scene's simulation tick).
    static void UpdateAll();
    // When at least iMinCount present living members (and one at least) lie
    // in the age range and match the sex (as RandomMemberInAgeRange), each of
    // them drops its plan and starts iBehavior.
    static void StartBehaviorForAll(eBehavior iBehavior, i32 iFromAge, i32 iToAge, i32 iSex, i32* piCount, i32 iMinCount);
    // Every present living member aged 280 or less with empty hands drops
    // its plan and starts iBehavior.
    static void StartBehaviorForChildren(eBehavior iBehavior);
    // The same members get n happiness.
    static void CheerChildren(i32 n);
    // Every present living member of sex iSex (-1 any) matching iFlags (1 a
    // child, 2 an adult below 1100, 4 an elder) drops its plan and stands
    // with its feet at pt; the number of them.
    static i32 GatherMembers(vyoPoint pt, i32 iFlags, i32 iSex);
    // Every present member, living or not, drops its plan and walks to a
    // random point of the box.
    static void ScatterAll(vyoPoint ptTopLeft, vyoPoint ptBottomRight);
    // Every present living member doing iFrom drops its plan and, unless
    // iTo is 0, starts iTo.
    static void ReplaceBehavior(i32 iFrom, i32 iTo);
    // Each present living member catches sickness iKind at iPercent chance.
    static void InfectAll(i32 iKind, i32 iPercent);
    // Energy / mood n for every present living member (only those older
    // than 360 with bAdultsOnly).
    static void AddEnergyToAll(i32 n, bool bAdultsOnly);
    static void AddMoodToAll(i32 n, bool bAdultsOnly);
    // Gives every present living member boost iBoost (0-3) for a day;
    // bWithMood adds some mood and happiness too.
    static void GiveBoostToAll(i32 iBoost, bool bWithMood);
    // Puts the living members on the map (after a load, and every 40 s).
    static void PlaceAll();
    // Whether every spot reservation of group iGroup (named by its first
    // index: 1, 7, 9, 14, 23, 29, 31, 34, 35, 39, 41, 45) is free; false for
    // any other number.
    static bool IsSpotGroupFree(i32 iGroup);
    // Startles the butterflies and birds near each present member; whether
    // a bird was near.
    static bool ScareBirds();

    // Selection and touch.

    // Selects member iSlot (and no other).
    static void Select(i32 iSlot);
    // Clears every selected and carried mark and the selected villager.
    static void ClearSelection();
    // The slot of the villager touched at a screen point, -1 for none; the
    // one standing nearest the viewer wins. Clears the selection first and
    // with bSelect marks the found villager.
    static i32 VillagerAtPoint(vyoPoint pt, bool bSelect, bool bIncludeWorkers);
    // The first present member other than slot iSkip (living unless
    // bIncludeDead) whose box, grown by 10 pixels, holds the world point.
    static CVillager* FindVillagerAt(vyoPoint pt, i32 iSkip, bool bIncludeDead);
    // Scanning the members from the last, the first present one other than
    // pExclude whose box holds the world point and who holds a pose: the
    // partner of an embrace.
    static CVillager* FindPartnerAt(vyoPoint pt, const CVillager* pExclude);
    // Puts the present villagers into the world draw list / draws villager
    // n when the list reaches it / the belly and held object at pt.
    static void QueueDraw();
    static void DrawVillager(i32 n, f32 fAlpha);
    static void DrawHeldItem(const CVillager& v, vyoPoint pt);

    // New villagers in the first free member slot; each answers the slot,
    // or -1 when none is free. A random first name for the sex at the default
    // position (-1 for voice seed, sex or age draws it).
    static i32 AddVillager(i32 iVoiceSeed, i32 iSex, i32 iAge);
    // With parents (as CVillager::Create) at a position.
    static i32 AddVillagerWithParents(i32 iVoiceSeed, i32 iSex, i32 iAge, const char* szFatherName,
                                      const char* szMotherName, i32 iFatherBody, i32 iFatherFace, u64 uMotherLooks,
                                      vyoPoint pt);
    // Another baby of the same birth as source.
    static i32 AddFromRecord(const CVillager& source);
    // A household member made from an adoption or dating candidate.
    static i32 AddAdopted(const CVillager& candidate);
    // The farewell copy of a villager: it waves goodbye and is never saved.
    static i32 CloneVillager(CVillager& source);
    // Fills the worker slots 30-34 with five workers, or the maid's slot
    // for eBehavior_DoMaidServices, or the gardener's for
    // eBehavior_DoGardeningServices, each starting iBehavior.
    static void SpawnWorkers(eBehavior iBehavior);
};
