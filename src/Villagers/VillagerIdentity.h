#pragma once
// Who a villager is: age, sex, first name, looks and parents. The block is
// copied whole into the saved villager, into the family tree and between
// villagers, so its layout is fixed.
#include "core/vyoTypes.h"

constexpr i32 VillagerIdentity_c_iNameSize = 28;
constexpr i32 VillagerIdentity_c_iParentNameSize = 26;

struct CVillagerIdentity {
    i32 m_iAge = 0; // age units: 20 are one shown year
    i32 m_iSex = 0; // 0 male, 1 female
    // Index of the first name in the sex's name list (1-157); scripts also
    // read it as a fixed per-villager trait.
    i32 m_iNameIndex = 0;
    i32 m_iVoiceSeed = 0; // picks the voice sound
    char m_szName[VillagerIdentity_c_iNameSize] = {};
    i32 m_iFace = 0; // head look 0-49
    i32 m_iBody = 0; // body look (outfit) 0-49
    char m_szFatherName[VillagerIdentity_c_iParentNameSize] = {};
    char m_szMotherName[VillagerIdentity_c_iParentNameSize] = {};
    // The parents' looks; 0 when unknown.
    i32 m_iFatherFace = 0;
    i32 m_iFatherBody = 0;
    i32 m_iMotherFace = 0;
    i32 m_iMotherBody = 0;
    // Written on the mother at conception and handed to the baby.
    i32 m_iPartnerFlag = 0;
    char m_szPartnerName[VillagerIdentity_c_iNameSize] = {};
    i32 m_iPartnerBody = 0;
    i32 m_iPartnerFace = 0;

    // Called by the villager record: a new first name and name index, and
    // the voice seed iSeed (-1 draws one).
    void RandomName(i32 iSeed);
};
static_assert(sizeof(CVillagerIdentity) == 160, "the identity block is 160 bytes");
