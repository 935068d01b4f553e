#pragma once
// Who a villager is: age, sex, first name, looks and parents. The block is
// copied whole into the saved villager, into the family tree and between
// villagers, so its layout is fixed.
#include "core/vyoTypes.h"

constexpr i32 VillagerIdentity_c_iNameSize = 28;
constexpr i32 VillagerIdentity_c_iParentNameSize = 26;
// Each sex's list of first names; a name index picks one of 1..157.
constexpr i32 VillagerIdentity_c_iNumNames = 158;
// Ages from this on are elders.
constexpr i32 VillagerIdentity_c_iElderAge = 1100;

struct CVillagerIdentity {
    // A new first name for the sex, with its name index, and the voice seed
    // iSeed (-1: a random one). Half the names are made up of two
    // syllables, the others come from the sex's list.
    void RandomName(i32 iSeed);
    bool IsElder() const { return m_iAge >= VillagerIdentity_c_iElderAge; }
    bool IsNotElder() const { return m_iAge < VillagerIdentity_c_iElderAge; }
    void AddAge(i32 n) { m_iAge += n; }
    // The whole block, names and looks and all.
    static void Copy(CVillagerIdentity& dst, const CVillagerIdentity& src) { dst = src; }
    // Entry iIndex of a sex's name list (0 male, 1 female); "" out of range.
    static const char* ListedName(i32 iSex, i32 iIndex);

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
};
static_assert(sizeof(CVillagerIdentity) == 160, "the identity block is 160 bytes");
