// A full household's frame allocates nothing: this binary counts every
// global allocation while a test asks it to.
#include "VillagerFixture.h"
#include "Utils/SceneManager.h"
#include "Villagers/FloatingAnim.h"
#include "support/ScriptedRandom.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_bCounting{false};
std::atomic<int> g_iAllocations{0};

void* CountedAllocNoThrow(std::size_t n) noexcept
{
    if (g_bCounting.load())
        g_iAllocations.fetch_add(1);
    return std::malloc(n ? n : 1);
}

void* CountedAlloc(std::size_t n)
{
    if (void* p = CountedAllocNoThrow(n))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocNoThrow(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocNoThrow(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
// Hands out values in turn without recording anything (a draw that must
// differ from an earlier one, such as a second liked thing, gets another
// value soon).
class FixedRandom : public IRandomSource {
public:
    FixedRandom() { SetRandomSource(this); }
    ~FixedRandom() override { SetRandomSource(nullptr); }
    int Next(int n) override { return n > 0 ? (int)(m_uNext++ % (u32)n) : 0; }
    void Seed(u32) override {}

private:
    u32 m_uNext = 0;
};
} // namespace

TEST_F(VillagerTest, AFullHouseholdFrameAllocatesNothing)
{
    FixedRandom rnd;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        CVillagerManager::AddVillager(-1, i % 2, 100 + 40 * i);
    CVillagerManager::SpawnWorkers(100);
    CVillagerManager::SpawnWorkers(401);
    CVillagerManager::SpawnWorkers(402);
    CVillagerManager::GetVillager(3).m_bCarried = true;
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i)
        ASSERT_TRUE(CVillagerManager::IsPresent(i, true)) << i;
    g_iAllocations = 0;
    g_bCounting = true;
    for (i32 iFrame = 0; iFrame < 300; ++iFrame) {
        CVillagerManager::UpdateAll();
        CFloatingAnim::Update();
        CSceneManager::Begin(vyoPoint(), 1.0f);
        CVillagerManager::QueueDraw();
    }
    g_bCounting = false;
    EXPECT_EQ(g_iAllocations.load(), 0);
}
