#pragma once
// One villager of the household (or a visitor, or the spare that answers
// for a slot out of range). Every villager lives in a slot of the villager
// manager for the whole run, so references to it stay valid. The record
// starts with the villager's plan: a villager is its own plan queue.
//
// Positions are world pixels of the 2048 x 2048 house; ages are age units
// (20 are one shown year; a child is below 280, an elder from 1100). A
// child is drawn smaller: its scale is 0.5 + age / 700, everybody else's 1.
#include "House/HouseStateIds.h"
#include "House/WalkPath.h"
#include "Villagers/AnimPlayer.h"
#include "Villagers/BehaviorProfile.h"
#include "Villagers/Behaviors.h"
#include "Villagers/VillagerAttachment.h"
#include "Villagers/VillagerIdentity.h"
#include "Villagers/VillagerJob.h"
#include "Villagers/VillagerKinds.h"
#include "Villagers/VillagerLikes.h"
#include "Villagers/VillagerPlans.h"
#include "Villagers/VillagerStats.h"
#include "core/vyoTypes.h"

constexpr i32 Villager_c_iDoingSize = 40;
constexpr i32 Villager_c_iMaxAttachments = 4;
// The saved villager record of the game record's household block.
constexpr u32 Villager_c_uRecordSize = 1980;

class CVillager : public CVillagerPlans {
public:
    // Room for a first name and its terminator.
    static constexpr i32 c_iNameSize = VillagerIdentity_c_iNameSize;
    // The default position of a new villager's sprite box.
    static constexpr i32 c_iDefaultX = 1686;
    static constexpr i32 c_iDefaultY = 1700;

    // An empty plan that belongs to this villager; no random draws.
    CVillager();
    // The plan points at its own villager, so a villager is never copied
    // whole; CopyFrom copies everything else.
    CVillager(const CVillager&) = delete;
    CVillager& operator=(const CVillager&) = delete;

    // Clears the slot into an unused villager with random looks and
    // attributes (the first step of every creation).
    void Reset();
    // A new villager in this slot. -1 for the voice seed, sex or age draws
    // it; szFatherName null (or either name empty) records no parents;
    // uMotherLooks holds the mother's head look in its high and body look in
    // its low half; a coordinate of 0 takes the default position.
    void Create(i32 iVoiceSeed, i32 iSex, i32 iAge, const char* szFatherName, const char* szMotherName, i32 iFatherBody,
                i32 iFatherFace, u64 uMotherLooks, vyoPoint pt);
    // Another baby of the same birth as source, with its own first name.
    void CreateTwin(const CVillager& source);
    // A household member made from an adoption or dating candidate, aged
    // 23 to 27 shown years.
    void CreateAdopted(const CVillager& candidate);
    // Writes all behaviour profiles: defaults and randomly varied starting
    // weights.
    void InitBehaviorProfiles();
    // Copies everything but the plan steps and the slot id from source.
    void CopyFrom(const CVillager& source);

    // The saved record (Villager_c_uRecordSize bytes). Save leaves the bytes
    // the record does not describe as they are. Load repairs what is out of
    // range (one log line per repaired record) and reads either weight
    // layout; both answer true.
    bool Save(u8* pRecord) const;
    bool Load(const u8* pRecord);
    void LoadWeights(const u8* pRecord);

    // One frame: the head of a carried villager, or the behaviour tick and
    // the animation; then the attachments.
    void Update();

    // The first name; "" when the slot holds nobody.
    const char* GetFirstName() const { return m_sIdentity.m_szName; }

    // Starts behaviour eId with the argument block pBlock and counts
    // it. A household member may start the reaction to one of the house's
    // problems instead while that problem is on; the behaviour's script then
    // fills the plan. False when the behaviour has no script.
    bool SetBehavior(eBehavior eId, const i32* pBlock);
    // The behaviour a member starts instead of iBehavior while the house's
    // problems are on, asked of pIsStateOn (the house states; draws for the
    // bird and insect rules).
    static i32 OverrideForProblems(i32 iBehavior, bool (*pIsStateOn)(HouseStateId));
    // Puts iKind (eCarrying) into the hands, or with -1 puts the held object
    // down; false, changing nothing, when the collectables refuse the kind.
    bool HoldItem(i32 iKind);
    // Leaves home for good, keeping the slot and the record.
    void MoveOut();
    // This villager conceives with a partner (iPartnerFlag and szName are
    // kept as given, the looks are the partner's): one to three babies,
    // as the family tree's places allow, wait hidden in free member slots
    // until the birth. False, changing nothing, while a pregnancy or its
    // babies are pending or when the tree has no place left.
    bool GiveBirth(i32 iPartnerFlag, const char* szName, i32 iPartnerFace, i32 iPartnerBody);
    // The number of 12000-second game-time periods (at least 1) since the
    // villager moved out; 0 while it lives at home.
    i32 AwayPeriods() const;

    // The feet: position + (28, 81) times the child scale.
    vyoPoint FeetPos() const;
    // Moves the villager so that its feet stand on pt.
    void SetFeetPos(vyoPoint pt);
    // The touch and draw box from the position: 56 x 91 times the child
    // scale, as (width, height).
    vyoPoint Size() const;
    f32 Scale() const;

    // The player lifts the villager (it drops what it holds, but not the
    // belly, and its plan is cleared) / puts it down again.
    void PickUp();
    void Drop();
    // The villager's voice: a child's, a woman's or a man's "oh" chosen by
    // the voice seed / played once.
    i32 VoiceSound() const;
    void PlayVoice();
    // Whether the villager holds one of the seat reservations 1-7.
    bool HoldsReservedSpot() const;

    // The villager outside the world: its head with a changing expression
    // over the portrait body at pt (bNewExpression picks a new one) / its
    // head at (x, y), or with bHeadAtPoint false its body's anchor there,
    // optionally over the standing body and its shadow.
    void DrawPortrait(vyoPoint pt, bool bNewExpression);
    void DrawFace(i32 x, i32 y, bool bHeadAtPoint, bool bWithBody, f32 fScale);

    // Ends the first attachment of pObject whose entry is riSlot (any entry
    // when riSlot is negative, which then receives the entry ended) / every
    // attachment.
    void DetachAttachment(IVillagerAttachment* pObject, i32& riSlot);
    void DetachAll();
    // Head pose and frame follow the motion vector / the villager stands
    // still.
    void FaceMotion();
    void StopMotion();
    // Finds a path from the feet to ptTarget into the path buffer: true when
    // there is one. Otherwise ptBlocker receives where the way is blocked:
    // the last point of the path that would exist without furniture, or
    // (-1, -1) when there is none even then. The furniture is always stamped
    // back.
    bool FindPathOrBlocker(vyoPoint ptTarget, vyoPoint& ptBlocker);
    // An outfit of the store's three price tiers.
    static i32 RandomOutfitTier1();
    static i32 RandomOutfitTier2();
    static i32 RandomOutfitTier3();
    // The head's scale: a child's head is larger for its body.
    f32 HeadScale() const;
    bool IsChild() const { return m_sIdentity.m_iAge < 280; }
    bool IsLiving() const { return m_sStats.m_iHealth > 0; }
    // In use and not moved out.
    bool IsPresent() const { return m_bInUse && !m_bMovedOut; }

    CVillagerIdentity m_sIdentity;
    CVillagerStats m_sStats;
    CVillagerJob m_sJob;
    CAnimPlayer m_sAnim;
    CBehaviorProfile m_sProfiles[BehaviorProfile_c_iNumProfiles];
    i32 m_iId = 0; // the slot 0..36
    // The slot of this villager's farewell copy (-1 none), and whether this
    // villager is such a copy (never saved as in use).
    i32 m_iCopyId = -1;
    bool m_bIsCopy = false;
    i32 m_iX = 0; // top-left of the sprite box
    i32 m_iY = 0;
    // The motion vector and its fractions, in 1/100 pixel per frame.
    i32 m_iDx = 0;
    i32 m_iDy = 0;
    i32 m_iSubX = 0;
    i32 m_iSubY = 0;
    i32 m_iStepPhase = 0; // frame counter of the jump, dive, climb and embrace steps
    i32 m_eAnimFrame = 0; // the body cel shown, 0..56
    i32 m_iHeight = 0; // pixels above the ground
    i32 m_iClimbDir = 0;
    i32 m_iDrawLayer = 6;
    bool m_bInUse = false;
    bool m_bSelected = false;
    bool m_bCarried = false; // in the player's hand
    bool m_bMovedOut = false;
    i32 m_iMovedOutTime = 0; // game-clock time of moving out
    i32 m_iHeadPose = 0; // 0..7; 0..3 are the facings (eDirection)
    i32 m_iHeadFrame = 0;
    i32 m_iPose = 0; // the pose-table id held; 4 is not drawn
    i32 m_eCarrying = eCarrying_Nothing;
    i32 m_eBehavior = 0; // the behaviour started last
    i32 m_iBehaviorCount = 0; // one more at every SetBehavior
    char m_szDoing[Villager_c_iDoingSize] = {};
    CAttachmentSlot m_sAttachments[Villager_c_iMaxAttachments];
    i32 m_iNumAttachments = 0;
    CVillagerLikes m_sLikes;
    CVillagerDislikes m_sDislikes;
    CWalkPath m_sPath;

private:
    // Every profile at its defaults; no random draws.
    void ResetBehaviorProfiles();
    // The starting needs, fertility and wish for children of a new villager.
    void SetAttributeDefaults();
    // The 2-second standing pose that every new villager starts with.
    void PlanStandingPose();
    // In use, still, empty-handed and at iAge with a fresh life.
    void BeginLife(i32 iAge);
    // One villager in twelve and a half starts its career one level up.
    void MaybeStartAtLevelOne();
    void RecordParents(const char* szFatherName, const char* szMotherName, i32 iFatherBody, i32 iFatherFace,
                       u64 uMotherLooks);
    // False when an attachment ended, which ends the frame.
    bool UpdateAttachments();
};
