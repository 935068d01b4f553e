// The optional files of the bundle: one that is missing or damaged is said
// in one line, however often the game reads it, and the game goes on with
// its built-in stand-in.
#include "GameStateFixture.h"
#include "Game/HouseLink.h"
#include "House/Waypoints.h"
#include "Inventory/FurnitureManager.h"
#include "NPC/PetAnims.h"
#include "Platform/PlatformPaths.h"
#include "Utils/BundleNotes.h"
#include "Utils/TextManager.h"
#include "core/vyoLog.h"
#include "support/ScopedBundle.h"
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr i32 c_iCouch = 451;

class BundleFilesTest : public GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ResetBundleNotes();
    }
    void TearDown() override
    {
        m_scope.reset();
        PlatformResetPaths();
        CTextManager::DestroyInstance();
        vyoLog::Destroy();
        GameStateTest::TearDown();
    }

    // A bundle of links to the generated one's files, without szLeftOut,
    // or with szLeftOut replaced by its bytes and uExtra more.
    void UseBundleWithout(const std::string& leftOut, size_t uExtra)
    {
        const std::string folder = m_folders.Home() + "/bundle";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(KH_BUNDLE_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name != leftOut)
                std::filesystem::create_symlink(entry.path(), folder + "/" + name);
            else if (uExtra > 0)
                std::filesystem::copy_file(entry.path(), folder + "/" + name), std::ofstream(folder + "/" + name, std::ios::app) << std::string(uExtra, 'x');
        }
        m_scope.emplace(folder);
        PlatformResetPaths();
        vyoLog::Destroy();
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
    }

    std::optional<ScopedBundle> m_scope;
};

void ReadTexts()
{
    CTextManager::DestroyInstance();
    CTextManager::Instance();
}

void ReadCouchFootprint() { CFurnitureManager::LoadFootprints(c_iCouch, true); }
void ReadWaypoints() { Waypoints.Load(); }
void ReadPetPoints() { CPetAnims::Load(); }

} // namespace

TEST_F(BundleFilesTest, EachMissingOrDamagedOptionalFileIsSaidInOneLine)
{
    const std::string couch = CFurnitureManager::GetFootprintFileName(c_iCouch);
    const struct {
        std::string file;
        size_t uExtra; // 0: the file is missing
        void (*read)();
        std::string line;
    } cases[] = {
        {"cmap.dat", 0, HouseLink::ReloadContentMap, "cmap.dat is missing; the house map keeps what it held"},
        {"cmap.dat", 3, HouseLink::ReloadContentMap, "cmap.dat holds 262144 bytes and more, expected 262144; the bytes after the map are ignored"},
        {"wpts.dat", 0, ReadWaypoints, "wpts.dat is missing; the waypoints keep their built-in places"},
        {"wpts.dat", 5, ReadWaypoints, "wpts.dat holds more bytes than its table; the bytes after it are ignored"},
        {"petanimpts.dat", 0, ReadPetPoints, "petanimpts.dat is missing; the pets keep their built-in points"},
        {"sm.xml", 0, ReadTexts, "sm.xml is missing; the built-in texts are shown"},
        {couch, 0, ReadCouchFootprint, couch + " is missing; the piece has no footprint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ResetBundleNotes();
        UseBundleWithout(c.file, c.uExtra);
        // The game reads some of them again at every new game.
        c.read();
        c.read();
        c.read();
        const std::string log = Log();
        EXPECT_EQ(Count(log, c.line), 1u) << log;
        EXPECT_EQ(Count(log, c.file + " "), 1u) << log;
    }
}
