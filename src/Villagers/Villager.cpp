// One villager: creation, the per-frame update, the start of a behaviour
// with the house's problems taking over, being carried, geometry and voice.
#include "Villagers/Villager.h"
#include "Collectables/Collectable.h"
#include "Game/GameClock.h"
#include "Game/GameSpeed.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "House/HouseOverlay.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/VillagerAI.h"
#include "Villagers/VillagerAnims.h"
#include "core/vyoAssert.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"
#include <algorithm>
#include <initializer_list>
#include <cstring>

namespace {

constexpr i32 c_iChildAge = 280;
constexpr i32 c_iFirstJobAge = 340;
constexpr i32 c_iNumLooks = 50;
constexpr i32 c_iCarriedPose = 5;
// Slots 0 to 29 are household members; SetBehavior lets the house's problems redirect only these.
constexpr i32 c_iLastMember = 29;
constexpr i32 c_iNumReservedSeats = 7;
constexpr i32 c_iAwayPeriod = 12000;

// A house problem that takes over any behaviour but its own repairs.
struct ProblemOverride {
    i32 states[2]; // -1: none
    i32 keeps[3];  // behaviours left alone; -1: none
    i32 iReplacement;
};

// A repair is spared only by its own row. With the oven and the dryer both on fire,
// PutOutStoveFire passes the first row, but the last row still turns it into AlarmDryerLint.
const ProblemOverride c_problemOverrides[] = {
    {{eHouseState_OvenFire, -1}, {eBehavior_PutOutStoveFire, -1, -1}, eBehavior_AlarmOvenFire},
    {{eHouseState_KitchenSinkLeak, -1}, {eBehavior_FixLeakySink2, -1, -1}, eBehavior_AlarmKitchenSink},
    {{eHouseState_BathroomSinkLeak, eHouseState_BathroomSink2Leak},
     {eBehavior_FixLeakySink3, eBehavior_FixLeakySink4, eBehavior_FixLeakySink},
     eBehavior_AlarmBathroomSink},
    {{eHouseState_ShowerClogged, -1}, {eBehavior_FixShower, eBehavior_FixShower2, -1}, eBehavior_AlarmShower},
    {{eHouseState_DryerLintFire, -1}, {eBehavior_PutOutLaundryFire, -1, -1}, eBehavior_AlarmDryerLint},
};

// Behaviours that a house without internet may cut short.
const i32 c_insectBreakable[] = {eBehavior_WorkOnCareer,      eBehavior_ChatOnline,   eBehavior_BrowseWeb,
                                 eBehavior_SendEmailToPlayer, eBehavior_ReadEmail,    eBehavior_WritePaperForSchool,
                                 eBehavior_DoHomework,        eBehavior_TakeOnlineTest, eBehavior_ThinkAboutWork,
                                 eBehavior_BuyDiapersOnline};

bool IsOneOf(i32 b, const i32* pList, size_t uCount) { return std::find(pList, pList + uCount, b) != pList + uCount; }

bool AnyStateOn(const i32 (&states)[2], bool (*pIsStateOn)(HouseStateId))
{
    bool bOn = false;
    for (i32 s : states)
        if (s >= 0 && !bOn)
            bOn = pIsStateOn(static_cast<HouseStateId>(s));
    return bOn;
}

// A random identity with no name: a baby of random sex and looks.
void RandomizeIdentity(CVillagerIdentity& id)
{
    // Clears every identity field first, the age and the parents included, so callers set those
    // afterwards. Each draw has its own statement, which fixes the order of the draws; reordering
    // them changes which number reaches which field.
    id = CVillagerIdentity();
    const i32 iSexRoll = RandomInt(100);
    id.m_iSex = iSexRoll >= 50 ? 1 : 0;
    const i32 iName = RandomInt(99);
    id.m_iNameIndex = 1 + iName;
    const i32 iVoice = RandomInt(99);
    id.m_iVoiceSeed = 1 + iVoice;
    const i32 iBody = RandomInt(c_iNumLooks);
    id.m_iBody = iBody;
    const i32 iFace = RandomInt(c_iNumLooks);
    id.m_iFace = iFace;
}

void SetDoingNothing(char* szDoing)
{
    StrCopy(szDoing, Villager_c_iDoingSize, CTextManager::Instance()->GetString(eSayNothing));
}

} // namespace

CVillager::CVillager()
{
    m_pOwner = this;
    m_iBehaviorCount = 0;
    // A slot that was never filled is saved with the default weights, which
    // read back as the current layout.
    ResetBehaviorProfiles();
}

// Gives happiness 50 to 54, fertility 15 to 89 and the wish for children 5 to 94; the other needs
// are fixed.
void CVillager::SetAttributeDefaults()
{
    // The values lie within the attributes' ranges, so they are set as they
    // stand.
    const i32 iHappiness = RandomInt(5);
    m_sStats.m_iHappiness = 50 + iHappiness;
    m_sStats.m_iMood = -300;
    m_sStats.m_iEnergy = 50;
    m_sStats.m_iHunger = 50;
    m_sStats.m_iDirtiness = 60;
    m_sStats.m_iBladder = 60;
    const i32 iFertility = RandomInt(75);
    m_sStats.m_iFertility = 15 + iFertility;
    const i32 iWish = RandomInt(90);
    m_sStats.m_iWantsKids = 5 + iWish;
}

// The slot id, the behaviour count, the likes and the weight profiles are not written here, so a
// creation follows up with InitBehaviorProfiles and its own likes.
void CVillager::Reset()
{
    m_bInUse = m_bSelected = m_bCarried = m_bMovedOut = m_bIsCopy = false;
    m_iCopyId = -1;
    m_iMovedOutTime = 0;
    m_iX = c_iDefaultX;
    m_iY = c_iDefaultY;
    const i32 iDx = RandomInt(75);
    m_iDx = iDx;
    const i32 iDy = RandomInt(75);
    m_iDy = iDy;
    m_iHeadPose = m_iHeadFrame = m_iPose = m_iHeight = m_iClimbDir = m_iStepPhase = 0;
    m_eAnimFrame = m_iSubX = m_iSubY = 0;
    m_iDrawLayer = 6;
    CVillagerAI::Reset(*this, *this);
    RandomizeIdentity(m_sIdentity);
    // Needs the identity drawn just before, because it takes its age from there.
    m_sStats.Reset(m_sIdentity.m_iAge);
    m_sJob.Randomize();
    m_sAnim = CAnimPlayer();
    // Only the count is cleared, so attached objects get no OnDetach or Remove from here;
    // DetachAll is the way that tells them.
    m_iNumAttachments = 0;
    SetAttributeDefaults();
    m_eCarrying = eCarrying_Nothing;
    // A villager made in a reused slot starts as one in a slot never used
    // does, not doing what the last occupant started; the behaviour count,
    // which the furniture's use stamps compare against, goes on.
    m_eBehavior = 0;
}

void CVillager::PlanStandingPose()
{
    // Rolls 51 to 99 take pose 2, which is 49 in 100; the others take pose 0.
    const i32 iRoll = RandomInt(100);
    CVillagerPlans::PlanToPose(*this, 2, iRoll > 50 ? 2 : 0);
}

// Called after the identity has been copied in, since it overwrites the age there. The stats start
// fresh from that age instead of coming from the source villager.
void CVillager::BeginLife(i32 iAge)
{
    m_bInUse = true;
    m_bSelected = m_bCarried = false;
    m_iDx = m_iDy = 125;
    m_iSubX = m_iSubY = 0;
    m_sIdentity.m_iAge = iAge;
    m_sStats.Reset(iAge);
    m_eAnimFrame = 0;
    m_sAnim = CAnimPlayer();
    m_eCarrying = eCarrying_Nothing;
}

void CVillager::MaybeStartAtLevelOne()
{
    // The roll is drawn even for a villager without a profession, so the number of draws does not
    // depend on the job. Rolls 0 to 7 pass, 8 in 100.
    const i32 iRoll = RandomInt(100);
    if (iRoll < 8 && m_sJob.m_iProfession >= 0) {
        m_sJob.m_iLevel = 1;
        m_sJob.UpdateSalary();
    }
}

// Builds on Reset and then draws several things again, such as the job, the looks and the
// attributes, so the later draw is the one written last. The age is settled late, and everything
// that depends on it (stats, feet, job) comes after that.
void CVillager::Create(i32 iVoiceSeed, i32 iSex, i32 iAge, const char* szFatherName, const char* szMotherName,
                       i32 iFatherBody, i32 iFatherFace, u64 uMotherLooks, vyoPoint pt)
{
    Reset();
    InitBehaviorProfiles();
    m_bInUse = true;
    m_bIsCopy = m_bSelected = m_bCarried = m_bMovedOut = false;
    m_iCopyId = -1;
    SetAttributeDefaults();
    m_iX = pt.x != 0 ? pt.x : c_iDefaultX;
    m_iY = pt.y != 0 ? pt.y : c_iDefaultY;
    // Runs once for each coordinate given: (300, 400) plans the two poses twice, (300, 0) once and
    // (0, 0) not at all. The standing pose is planned later in every case.
    for (i32 iGiven : {pt.x, pt.y}) {
        if (iGiven == 0)
            continue;
        CVillagerPlans::PlanToPose(*this, 1, 0);
        CVillagerPlans::PlanToPose(*this, 4, 0);
        SetDoingNothing(m_szDoing);
    }
    m_iDx = m_iDy = 125;
    m_iSubX = m_iSubY = 0;
    m_sLikes.Randomize();
    // The dislikes are drawn against the likes, so the likes must be final by now.
    m_sDislikes.Randomize(m_sLikes);
    m_sJob.Randomize();
    RandomizeIdentity(m_sIdentity);
    // With -1 the sex drawn by RandomizeIdentity stays. It is settled before the name is drawn.
    if (iSex != -1)
        m_sIdentity.m_iSex = iSex;
    const i32 iFace = RandomInt(c_iNumLooks);
    m_sIdentity.m_iFace = std::clamp(iFace, 0, c_iNumLooks - 1);
    const i32 iBody = RandomInt(c_iNumLooks);
    m_sIdentity.m_iBody = std::clamp(iBody, 0, c_iNumLooks - 1);
    m_sIdentity.RandomName(iVoiceSeed);
    m_eAnimFrame = 0;
    m_sAnim = CAnimPlayer();
    PlanStandingPose();
    m_eCarrying = eCarrying_Nothing;
    i32 iFinalAge = iAge;
    // An undrawn age is that of a baby: 0 to 29 units, under one and a half shown years.
    if (iFinalAge == -1)
        iFinalAge = RandomInt(30);
    m_sIdentity.m_iAge = iFinalAge;
    m_sStats.Reset(iFinalAge);
    // The feet point depends on the age (a child is drawn smaller), so the
    // cell under the feet is tested only now.
    if (ContentMap.IsBlocking(FeetPos()))
        SetFeetPos(ContentMap.FindOpenPosition(FeetPos(), -1, false));
    RecordParents(szFatherName, szMotherName, iFatherBody, iFatherFace, uMotherLooks);
    // Below 340 units, 17 shown years, the job drawn above is taken away again; from there on it
    // stays and may begin one level up.
    if (iFinalAge < c_iFirstJobAge)
        m_sJob.SetNone();
    else
        MaybeStartAtLevelOne();
}

// Parents are recorded as a pair or not at all: one missing or empty name clears both names and
// all four looks, so no half record remains.
void CVillager::RecordParents(const char* szFatherName, const char* szMotherName, i32 iFatherBody, i32 iFatherFace,
                              u64 uMotherLooks)
{
    CVillagerIdentity& id = m_sIdentity;
    if (szFatherName && szMotherName && szFatherName[0] && szMotherName[0]) {
        // At most 25 characters of each name are kept.
        StrCopy(id.m_szFatherName, 26, szFatherName);
        StrCopy(id.m_szMotherName, 26, szMotherName);
        id.m_iFatherBody = iFatherBody;
        id.m_iFatherFace = iFatherFace;
        // A value of (7 << 32) | 12 gives face 7 and body 12. Going through u32 cuts each half to
        // 32 bits before it becomes signed.
        id.m_iMotherFace = (i32)(u32)(uMotherLooks >> 32);
        id.m_iMotherBody = (i32)(u32)uMotherLooks;
        return;
    }
    id.m_szFatherName[0] = id.m_szMotherName[0] = '\0';
    id.m_iFatherBody = id.m_iFatherFace = id.m_iMotherFace = id.m_iMotherBody = 0;
}

// The source must be another villager, because Reset wipes this one before the source is read.
// Job, likes, looks and parents are shared with the source, while stats and profiles are the
// twin's own.
void CVillager::CreateTwin(const CVillager& source)
{
    Reset();
    InitBehaviorProfiles();
    // Places the twin at x 1397 to 1426 and y 1114 to 1133.
    const i32 iX = RandomInt(30);
    const i32 iY = RandomInt(20);
    m_iX = 1397 + iX;
    m_iY = 1114 + iY;
    m_sJob = source.m_sJob;
    m_sLikes = source.m_sLikes;
    m_sDislikes = source.m_sDislikes;
    m_sIdentity = source.m_sIdentity;
    BeginLife(m_sIdentity.m_iAge);
    // Must follow the copy of the identity, which brings the source's first name along.
    m_sIdentity.RandomName(-1);
    PlanStandingPose();
}

// As with a twin, the candidate must be another villager than this one. Its looks and likes are
// taken over, but the job is drawn anew.
void CVillager::CreateAdopted(const CVillager& candidate)
{
    Reset();
    InitBehaviorProfiles();
    const i32 iX = RandomInt(78);
    const i32 iY = RandomInt(66);
    m_iX = 425 + iX;
    m_iY = 1400 + iY;
    m_sJob.Randomize();
    m_sLikes = candidate.m_sLikes;
    m_sDislikes = candidate.m_sDislikes;
    m_sIdentity = candidate.m_sIdentity;
    const i32 iYears = RandomInt(5);
    // A draw of 3 gives 460 + 60 = 520 units, 26 shown years. Every possible age lies above the
    // first-job age, so the job is kept.
    BeginLife(460 + 20 * iYears);
    PlanStandingPose();
    MaybeStartAtLevelOne();
}

// Assignment is deleted, so a field added to the class is copied only if it gets a line here. The
// owner pointer stays out, because it must go on naming this villager.
void CVillager::CopyFrom(const CVillager& source)
{
    m_uIdleTimer = source.m_uIdleTimer;
    m_sIdentity = source.m_sIdentity;
    m_sStats = source.m_sStats;
    m_sJob = source.m_sJob;
    m_sAnim = source.m_sAnim;
    std::copy(std::begin(source.m_sProfiles), std::end(source.m_sProfiles), std::begin(m_sProfiles));
    m_iCopyId = source.m_iCopyId;
    m_bIsCopy = source.m_bIsCopy;
    m_iX = source.m_iX;
    m_iY = source.m_iY;
    m_iDx = source.m_iDx;
    m_iDy = source.m_iDy;
    m_iSubX = source.m_iSubX;
    m_iSubY = source.m_iSubY;
    m_iStepPhase = source.m_iStepPhase;
    m_eAnimFrame = source.m_eAnimFrame;
    m_iHeight = source.m_iHeight;
    m_iClimbDir = source.m_iClimbDir;
    m_iDrawLayer = source.m_iDrawLayer;
    m_bInUse = source.m_bInUse;
    m_bSelected = source.m_bSelected;
    m_bCarried = source.m_bCarried;
    m_bMovedOut = source.m_bMovedOut;
    m_iMovedOutTime = source.m_iMovedOutTime;
    m_iHeadPose = source.m_iHeadPose;
    m_iHeadFrame = source.m_iHeadFrame;
    m_iPose = source.m_iPose;
    m_eCarrying = source.m_eCarrying;
    m_eBehavior = source.m_eBehavior;
    m_iBehaviorCount = source.m_iBehaviorCount;
    std::memcpy(m_szDoing, source.m_szDoing, sizeof m_szDoing);
    // The slots are copied, not the objects they point to: both villagers then refer to the same
    // object entries, and detaching one calls Remove on the shared entry.
    std::copy(std::begin(source.m_sAttachments), std::end(source.m_sAttachments), std::begin(m_sAttachments));
    m_iNumAttachments = source.m_iNumAttachments;
    m_sLikes = source.m_sLikes;
    m_sDislikes = source.m_sDislikes;
    m_sPath = source.m_sPath;
}

void CVillager::Update()
{
    // A villager carried in pose 5, or carried while the game is paused, takes the other branch
    // and goes through Think like one on the ground.
    if (m_bCarried && m_iPose != c_iCarriedPose && !CGameSpeed::IsPaused()) {
        // Hanging in the player's hand, the villager only looks about.
        const i32 a = RandomInt(1000);
        const i32 r = RandomInt(100);
        // A new head frame comes in about 6 of 100 frames: 2 from this branch and nearly 4 from
        // the other. The head pose itself changes in only 6 of 1000.
        if (a < 20) {
            if (r < 30)
                m_iHeadPose = CVillagerAnims::RandomHeadPose();
            m_iHeadFrame = CVillagerAnims::PickHeadFrame(m_iHeadPose, false);
        } else if (r < 4) {
            m_iHeadFrame = CVillagerAnims::PickHeadFrame(m_iHeadPose, false);
        }
    } else {
        CVillagerAI::Think(*this, *this);
        m_sAnim.Advance(m_eAnimFrame, m_iHeadFrame, m_iHeadPose);
    }
    // Stops the frame here when an attachment ended, so the check below is passed over.
    if (!UpdateAttachments())
        return;
    VYO_ASSERT(m_eAnimFrame >= 0 && m_eAnimFrame < eAnimFrame_NumberOf);
}

bool CVillager::UpdateAttachments()
{
    const f32 s = Scale();
    // Two clocks are in use: expiry is compared with the elapsed seconds, while the object is told
    // its age by the game clock.
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    for (i32 i = 0; i < m_iNumAttachments; ++i) {
        CAttachmentSlot& a = m_sAttachments[i];
        // The offset shrinks with the child: at age 175 the scale is 0.75, so a dx of 20 becomes
        // 15 pixels.
        a.object->SetPosition(a.slot, vyoPoint(m_iX + (i32)(s * (f32)a.dx), m_iY + (i32)(s * (f32)a.dy)));
        a.object->Update(*this, a.slot, CGameClock::Now() - (u32)a.start);
        // An expiry of 0 means that the attachment does not run out by itself.
        if (a.expiry != 0 && uNow >= a.expiry) {
            // A copy is needed, because the detaching shifts the array that a refers into and
            // takes the slot by reference.
            i32 iSlot = a.slot;
            DetachAttachment(a.object, iSlot);
            // The later entries have moved down, so the loop ends instead of going on with a stale
            // index. They get their update next frame, and at most one attachment expires per
            // frame.
            return false;
        }
    }
    return true;
}

// Works only on the id and the state query it is given, so it can be asked without a villager. The
// checks after the table see its result: a nature call already replaced by an alarm no longer
// meets the toilet rule.
i32 CVillager::OverrideForProblems(i32 b, bool (*pIsStateOn)(HouseStateId))
{
    // Each rule looks at the behaviour as the rules before it left it, so a
    // later problem wins.
    for (const ProblemOverride& o : c_problemOverrides)
        if (AnyStateOn(o.states, pIsStateOn) && !IsOneOf(b, o.keeps, vyoCountOf(o.keeps)))
            b = o.iReplacement;
    if (pIsStateOn(eHouseState_ToiletClogged) && b == eBehavior_AnswerNatureCall)
        b = eBehavior_AlarmToilet;
    // Drawn whether or not there are insects, so this draw is made on each call.
    const i32 iBirdRoll = RandomInt(100);
    const bool bInsects =
        pIsStateOn(eHouseState_Insects) || pIsStateOn(eHouseState_Ants) || pIsStateOn(eHouseState_Ants2);
    // Rolls 0 to 29 pass, 30 in 100. This replaces whatever was chosen so far, even a fire alarm.
    if (iBirdRoll <= 29 && bInsects)
        b = eBehavior_StompAnts;
    if (pIsStateOn(eHouseState_NoInternet) && IsOneOf(b, c_insectBreakable, vyoCountOf(c_insectBreakable))) {
        // Drawn only for a behaviour on the list; rolls 0 to 19 let it go on without internet.
        const i32 iKeep = RandomInt(100);
        if (iKeep >= 20)
            b = eBehavior_AlarmNoInternet;
    }
    return b;
}

// The id stored is the one really started, after any replacement. It and the count are written
// before Start, so a script run by Start finds them up to date, and they stay written when Start
// answers false.
bool CVillager::SetBehavior(eBehavior eId, const i32* pBlock)
{
    i32 b = eId;
    if (m_iId >= 0 && m_iId <= c_iLastMember) {
        const i32 iRoll = RandomInt(100);
        const bool bExempt = b == eBehavior_SellCollectibleOnline || b == eBehavior_CollectItemForScientists;
        // Problems are considered for rolls 0 to 80, 81 in 100, and only while hunger is at most
        // 84 and health at least 16. Otherwise the requested behaviour starts unchanged.
        if (iRoll <= 80 && !bExempt && m_sStats.m_iHunger <= 84 && m_sStats.m_iHealth >= 16)
            b = OverrideForProblems(b, CEnvironment::IsStateActive);
    }
    m_eBehavior = b;
    ++m_iBehaviorCount;
    // A replacement is handed the block that came with the requested behaviour.
    return CBehaviors::Start(*this, b, pBlock);
}

bool CVillager::HoldItem(i32 iKind)
{
    // StopCarrying needs the kind still held, so m_eCarrying changes only afterwards. A refusal
    // returns before anything here is written.
    if (iKind == eCarrying_Nothing)
        CCollectable::StopCarrying(*this, m_eCarrying);
    else if (!CCollectable::StartCarrying(*this, iKind))
        return false;
    m_eCarrying = iKind;
    CHouseOverlay::Rebuild();
    return true;
}

void CVillager::PickUp()
{
    m_bCarried = true;
    // The belly is a carried kind too, but it belongs to the body and stays through being lifted.
    if (m_eCarrying != eCarrying_PregnancyBelly) {
        CCollectable::StopCarrying(*this, m_eCarrying);
        m_eCarrying = eCarrying_Nothing;
        CHouseOverlay::Rebuild();
    }
    m_iPose = 0;
    const i32 iCel = RandomInt(5);
    m_eAnimFrame = iCel;
    // The table holds each facing once, so all four are equally likely; its order only decides
    // which draw gives which.
    static const i32 c_facings[4] = {0, 1, 3, 2};
    const i32 r = RandomInt(4);
    m_iHeadPose = m_iHeadFrame = c_facings[r];
    m_iHeight = 0;
    m_sAnim.Stop();
    CVillagerPlans::Clear(*this, *this, false);
}

void CVillager::Drop()
{
    m_bCarried = false;
    m_iPose = 0;
    m_eAnimFrame = 2;
    std::memset(m_szDoing, 0, Villager_c_iDoingSize - 1);
    CVillagerPlans::Clear(*this, *this, false);
}

// Ends at most one entry, the first match. Without a match nothing happens and a negative riSlot
// stays negative.
void CVillager::DetachAttachment(IVillagerAttachment* pObject, i32& riSlot)
{
    for (i32 i = 0; i < m_iNumAttachments; ++i) {
        if (m_sAttachments[i].object != pObject || (riSlot >= 0 && m_sAttachments[i].slot != riSlot))
            continue;
        // Read before the shift below overwrites the entry.
        const i32 iSlot = m_sAttachments[i].slot;
        for (i32 k = i; k + 1 < m_iNumAttachments; ++k)
            m_sAttachments[k] = m_sAttachments[k + 1];
        // The entries stay packed from 0 to the count, and the freed last one is emptied.
        m_sAttachments[--m_iNumAttachments] = CAttachmentSlot();
        // The entry is off the list before the object is called, so a callback that looks through
        // the list no longer finds it.
        pObject->OnDetach(*this, iSlot);
        pObject->Remove(iSlot);
        if (riSlot < 0)
            riSlot = iSlot;
        return;
    }
}

void CVillager::DetachAll()
{
    // Entry 0 matches its own object and slot, so each call removes one entry and the loop comes
    // to an end.
    while (m_iNumAttachments > 0) {
        i32 iSlot = m_sAttachments[0].slot;
        DetachAttachment(m_sAttachments[0].object, iSlot);
    }
}

// Grows from 0.5 at birth to just under 0.9 at age 279, then jumps to 1 at 280.
f32 CVillager::Scale() const
{
    const i32 iAge = m_sIdentity.m_iAge;
    return iAge < c_iChildAge ? 0.5f + (f32)iAge / 700.0f : 1.0f;
}

f32 CVillager::HeadScale() const
{
    const i32 iAge = m_sIdentity.m_iAge;
    // Age 140 gives (10 + 80) / 100 = 0.9 against a body scale of 0.7. Unlike the body's, this
    // scale reaches 1 at age 280 without a jump.
    return iAge < c_iChildAge ? ((f32)iAge / 14.0f + 80.0f) / 100.0f : 1.0f;
}

// The offsets are cut to whole pixels: at age 175 they are 21 and 60, the latter from 60.75.
vyoPoint CVillager::FeetPos() const
{
    const f32 s = Scale();
    return vyoPoint(m_iX + (i32)(s * 28.0f), m_iY + (i32)(s * 81.0f));
}

// Subtracts the same truncated offsets that FeetPos adds, so FeetPos then returns pt exactly. This
// holds while the age stays the same; a change of scale moves the feet.
void CVillager::SetFeetPos(vyoPoint pt)
{
    const f32 s = Scale();
    m_iX = pt.x - (i32)(s * 28.0f);
    m_iY = pt.y - (i32)(s * 81.0f);
}

vyoPoint CVillager::Size() const
{
    const f32 s = Scale();
    return vyoPoint((i32)(s * 56.0f), (i32)(s * 91.0f));
}

// Only the diagonal facings exist, so straight motion is rounded to one: straight up gives
// northwest, straight left southwest, and straight right, straight down or no motion southeast.
void CVillager::FaceMotion()
{
    i32 iFacing;
    if (m_iDx < 0)
        iFacing = m_iDy < 0 ? eDirection_Northwest : eDirection_Southwest;
    else if (m_iDy < 0)
        iFacing = m_iDx == 0 ? eDirection_Northwest : eDirection_Northeast;
    else
        iFacing = eDirection_Southeast;
    m_iHeadPose = m_iHeadFrame = iFacing;
}

void CVillager::StopMotion()
{
    m_iDx = m_iDy = m_iSubX = m_iSubY = 0;
    m_sAnim.Stop();
}

// The slot stays in use; IsPresent tells the two cases apart by the moved-out flag.
void CVillager::MoveOut()
{
    m_bMovedOut = true;
    m_iMovedOutTime = (i32)CGameClock::Now();
}

i32 CVillager::AwayPeriods() const
{
    const u32 uNow = CGameClock::Now();
    // A clock that stands before the stored time also gives 0, which keeps the unsigned difference
    // below from wrapping.
    if (!m_bMovedOut || uNow < (u32)m_iMovedOutTime)
        return 0;
    const u32 d = uNow - (u32)m_iMovedOutTime;
    // The first period counts from its start: 5000 seconds give 1, 12000 and 23999 also give 1,
    // and 24000 give 2.
    return d < (u32)c_iAwayPeriod ? 1 : (i32)(d / (u32)c_iAwayPeriod);
}

i32 CVillager::VoiceSound() const
{
    // Unsigned, so that a negative seed cannot give a negative remainder. Seed 25 picks sound 12
    // of the child's or man's 13 and sound 7 of the woman's 9, counted from 0.
    const u32 uSeed = (u32)m_sIdentity.m_iVoiceSeed;
    // Asked before the sex, so boys and girls share one set of voices.
    if (IsChild())
        return eSound_Ohkid_First + (i32)(uSeed % 13);
    if (m_sIdentity.m_iSex == 0)
        return eSound_Ohman_First + (i32)(uSeed % 13);
    return eSound_Ohwoman_First + (i32)(uSeed % 9);
}

void CVillager::PlayVoice() { CSoundBank::Play(VoiceSound()); }

bool CVillager::HoldsReservedSpot() const
{
    // Without a game state there are no reservations to ask, so the answer is no.
    if (!theGameState::Exists())
        return false;
    for (i32 i = 1; i <= c_iNumReservedSeats; ++i)
        if (theGameState::Instance()->GetReservation(i) == m_iId)
            return true;
    return false;
}

// The tiers split the 50 looks without gap or overlap: 0 to 31, 32 to 43 and 44 to 49. A change of
// one bound has to be matched in its neighbour and in c_iNumLooks.
i32 CVillager::RandomOutfitTier1() { return RandomInt(32); }
i32 CVillager::RandomOutfitTier2() { return 32 + RandomInt(12); }
i32 CVillager::RandomOutfitTier3() { return 44 + RandomInt(6); }
