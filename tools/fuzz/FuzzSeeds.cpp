// Writes the save files of a game in progress as seeds of the record
// loader's fuzz target, each behind the mode byte that target reads:
//   fuzz_seeds <seed folder> <bundle folder> [villager-block seed folder]
// game.seed (mode 0: the game slot's file as it stands), settings.seed
// (mode 1: the settings file), record.seed (mode 6: the game record
// alone, given a header by the target) and sealed.seed (mode 14: the same,
// given the trailer too). The game has goals done and under way, messes of
// every kind on the floor, a collection found, and a family: a couple
// expecting, a child, and their generation in the family tree; the guided
// tutorial under way (tips shown and one queued) and the ball lying in the
// house. Its household block (mode 0) and family tree block (mode 1) are
// the seeds of the villager-block target.
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/GameRecord.h"
#include "Game/GameStats.h"
#include "Game/RecordBlocks.h"
#include "Game/theGameState.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoString.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

bool WriteSeed(const std::string& path, char cMode, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.put(cMode);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    return (bool)out;
}

// A couple with a profession each, the wife expecting, and a child, as the
// current generation of the family tree.
void MakeFamily()
{
    CVillager& wife = CVillagerManager::GetMember(CVillagerManager::AddVillager(-1, 1, 520));
    CVillager& husband = CVillagerManager::GetMember(CVillagerManager::AddVillager(-1, 0, 540));
    CVillager& child = CVillagerManager::GetMember(CVillagerManager::AddVillager(-1, 0, 120));
    CFamilyTree::StartNewGeneration(wife);
    CFamilyTree::AddSpouse(wife, husband);
    CFamilyTree::AddChild(child);
    wife.GiveBirth(1, husband.GetFirstName(), husband.m_sIdentity.m_iFace, husband.m_sIdentity.m_iBody);
}

// Every mess group on the floor, one claimed, and a found collection.
void MakeMesses()
{
    CCollectableItem::AddSocks(3);
    CCollectableItem::AddDirtSmudges(2);
    CollectableItemData::PlaceMess(129, vyoPoint(600, 400));
    CollectableItemData::Get().slots[0].iClaimant = 1;
    for (i32 i = 0; i < 12; ++i)
        CollectableItemData::Get().found[i] = i + 1;
}

bool WriteBlockSeeds(const std::string& folder, const std::string& record)
{
    const RecordBlock& household = GetRecordBlock(eBlock_Villagers);
    const RecordBlock& tree = GetRecordBlock(eBlock_FamilyTree);
    return record.size() >= household.uOffset + household.uSize && record.size() >= tree.uOffset + tree.uSize
        && WriteSeed(folder + "/household.seed", 0, record.substr(household.uOffset, household.uSize))
        && WriteSeed(folder + "/tree.seed", 1, record.substr(tree.uOffset, tree.uSize));
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seeds <seed folder> <bundle folder> [villager-block seed folder]\n");
        return 2;
    }
    char szHome[] = "/tmp/kh-seeds-XXXXXX";
    if (!mkdtemp(szHome))
        return 1;
    setenv("XDG_DATA_HOME", szHome, 1);
    setenv("HOME", szHome, 1);
    setenv("KINHOLLOW_BUNDLE", argv[2], 1);

    theGameState* pState = theGameState::Instance();
    pState->NewGame();
    CGameStats::Set(CGameStats::eWord_GameStart, (i32)vyoGameState::GetElapsedSeconds() + 1);
    CGameStats::Set(CGameStats::eWord_BabiesBorn, 2);
    CBank::SetBalance(1234);
    CFoodSupply::MarkFoodKind(2);
    // Goals under way and done, with the goals that count them.
    CAchievement::AddProgress(eAchievement_Spent5000OnFood, 1200);
    CAchievement::AddProgress(eAchievement_Earned1000Coins, 1234);
    CAchievement::SetComplete(eAchievement_HadBaby);
    CAchievement::SetComplete(eAchievement_CollectedInsects);
    StrCopy(pState->Wide().familyName, "Hollis");
    // The tutorial two steps in, its next tip waiting, and the ball thrown.
    for (i32 iTip : {eTTipInfo2, eTTipInstruct3, eTTipInfo4})
        CTutorialTip::SetDisplayed(iTip, true);
    CTutorialTip::Queue(eTTipInstruct5, 0, true);
    GameFlag& ball = pState->Flag(eGameFlag_Ball);
    ball.set = 1;
    ball.a = 1500;
    ball.b = 1300;
    MakeFamily();
    MakeMesses();
    pState->Settings().currentSlot = 1;
    if (!pState->SaveAll())
        return 1;
    const std::string game = ReadAll(pState->GetSavePath(1));
    const std::string settings = ReadAll(pState->GetSavePath(0));
    theGameState::Destroy();
    std::filesystem::remove_all(szHome);
    const std::string out = argv[1];
    const bool bOk = game.size() > 16 && WriteSeed(out + "/game.seed", 0, game) && WriteSeed(out + "/settings.seed", 1, settings)
        && WriteSeed(out + "/record.seed", 6, game.substr(16, GameRecord_c_uSize))
        && WriteSeed(out + "/sealed.seed", 14, game.substr(16, GameRecord_c_uSize));
    return bOk && (argc == 3 || WriteBlockSeeds(argv[3], game.substr(16, GameRecord_c_uSize))) ? 0 : 1;
}
