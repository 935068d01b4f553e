// What the weather draws over the house, with the bundle's images, onto a
// sink that records the order of the draws: the grey veil by day, then the
// effect, then the night when it is not day.
#include "WeatherFixture.h"
#include "House/Snow.h"
#include "Scenes/HouseSceneWeather.h"
#include "Utils/SceneManager.h"
#include "support/AllocationCounter.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "support/DrawingSetup.h"
#include <optional>
#include <vector>

namespace {

struct Drawn {
    char kind; // 'q' quad, 'f' fill, 'l' line
    f32 r, g, b, a;
};

class OrderSink : public vyoDrawSink {
public:
    OrderSink() { Install(this); }
    ~OrderSink() override { Install(nullptr); }
    bool DrawQuad(vyoAtlasEntry*, vyoPoint, vyoPoint, vyoPoint, vyoPoint, u8, f32 r, f32 g, f32 b, f32 a, f32) override
    {
        drawn.push_back({'q', r, g, b, a});
        return true;
    }
    bool FillRect(vyoPoint, vyoPoint, f32 r, f32 g, f32 b, f32 a) override
    {
        drawn.push_back({'f', r, g, b, a});
        return true;
    }
    bool DrawLine(f32, f32, f32, f32, f32 r, f32 g, f32 b, f32 a, f32, f32, f32, f32) override
    {
        drawn.push_back({'l', r, g, b, a});
        return true;
    }
    bool IsClipEnabled() override { return false; }

    size_t Count(char kind) const
    {
        size_t n = 0;
        for (const Drawn& d : drawn)
            n += d.kind == kind;
        return n;
    }
    // The kinds in the order drawn, runs of one kind shown once ("flq").
    std::string Runs() const
    {
        std::string s;
        for (const Drawn& d : drawn)
            if (s.empty() || s.back() != d.kind)
                s += d.kind;
        return s;
    }
    std::vector<Drawn> drawn;
};

class WeatherDrawTest : public WeatherTest {
protected:
    void SetUp() override
    {
        WeatherTest::SetUp();
        m_drawing.Start(800, 600);
        CWeather::LoadImages();
        CDaylight::Load();
    }
    void TearDown() override
    {
        CDaylight::Release();
        CWeather::FreeImages();
        m_drawing.Stop();
        WeatherTest::TearDown();
    }
    // Into a storm at full amount with the lightning's flash on.
    void FlashingStorm()
    {
        At(0);
        CWeather::SetKind(eWeather_Storm);
        At(30);
        CWeather::Update();
        m_time.AdvanceTick(1);
        CWeather::Update();
        ASSERT_TRUE(CLightning::GetState().flash);
    }

    DrawingSetup m_drawing;
};

} // namespace

TEST_F(WeatherDrawTest, TheVeilComesFirstByDayAndTheNightLast)
{
    for (bool bDay : {true, false}) {
        SCOPED_TRACE(bDay ? "day" : "night");
        if (bDay)
            ByDay();
        CWeather::Reset();
        FlashingStorm();
        ASSERT_EQ(CDaylight::IsDay(), bDay);
        OrderSink sink;
        CWeather::Draw();
        // By day: veil, flash, drops. At night: flash, drops, the night mask.
        EXPECT_EQ(sink.Runs(), bDay ? "fl" : "flq");
        ASSERT_FALSE(sink.drawn.empty());
        const Drawn& first = sink.drawn[0];
        if (bDay) {
            EXPECT_EQ(sink.Count('f'), 2u);
            EXPECT_FLOAT_EQ(first.r, 0.3f);
            EXPECT_FLOAT_EQ(first.a, W().veil);
            EXPECT_NEAR(sink.drawn[1].a, 0x7F / 255.0f, 0.002f) << "the flash";
        } else {
            EXPECT_EQ(sink.Count('f'), 1u) << "no veil at night";
            EXPECT_NEAR(first.r, 0xE0 / 255.0f, 0.002f) << "the flash";
        }
        EXPECT_EQ(sink.Count('l'), (size_t)Weather_c_iNumDrops);
        m_iDayShift = 0;
        At(0);
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CDaylight::Reset();
    }
}

// A partial amount shows that share of the drops, each as faint as it is
// slow.
TEST_F(WeatherDrawTest, RainShowsItsShareOfTheDrops)
{
    At(0);
    Script({}).SetFallback(300); // every drop in the middle of the view
    CWeather::SetKind(eWeather_Rain);
    for (f32 fAmount : {0.0f, 0.25f, 0.5f, 1.0f}) {
        OrderSink sink;
        CRain::Draw(fAmount);
        ASSERT_EQ(sink.Count('l'), (size_t)(fAmount * Weather_c_iNumDrops)) << fAmount;
        for (size_t i = 0; i < sink.drawn.size(); ++i)
            EXPECT_FLOAT_EQ(sink.drawn[i].a, (f32)CRain::GetDrop((i32)i).dy * 0.7f / 60.0f);
    }
}

TEST_F(WeatherDrawTest, NoSunbeamsAreDrawnAtNight)
{
    for (bool bDay : {false, true}) {
        SCOPED_TRACE(bDay ? "day" : "night");
        if (bDay)
            ByDay();
        Script({}).SetFallback(1300);
        CSunbeams::Start(); // every beam at (1300, 1000), the view's top left at (1200, 1200)
        for (i32 i = 0; i < 50; ++i)
            CSunbeams::Update(0);
        OrderSink sink;
        CSunbeams::Draw(1.0f);
        EXPECT_EQ(sink.Count('q'), bDay ? (size_t)Weather_c_iNumBeams : 0u);
    }
}

// A frozen game stands still but is still drawn.
TEST_F(WeatherDrawTest, AFrozenGameIsStillDrawn)
{
    At(0);
    CWeather::SetKind(eWeather_Rain);
    UpdateSeconds(1, 40);
    CGameClock::SetSpeed(CGameClock::c_iFreezeRequest);
    OrderSink sink;
    vyoGraphics* g = vyoGraphics::Instance();
    HouseSceneWeather::Draw(*g);
    EXPECT_EQ(sink.Count('l'), (size_t)Weather_c_iNumDrops);
    CGameClock::SetSpeed(CGameClock::c_iNormalSpeed);
}

// The weather runs on fixed arrays: a minute of every kind, updated and
// drawn into the renderer with the settled snow in the world draw list,
// allocates nothing once the renderer has drawn each kind of shape and page
// once (the first round warms them up; the second is counted).
TEST_F(WeatherDrawTest, RunningAndDrawingAllocateNothing)
{
    ByDay();
    m_random.reset();
    FixedRandom draws;
    for (bool bCounted : {false, true})
        for (i32 iKind = eWeather_Clear; iKind <= eWeather_Snow; ++iKind) {
            SCOPED_TRACE(iKind);
            At(0);
            CGameClock::Init(CGameClock::c_iNormalSpeed);
            CWeather::SetKind(iKind);
            std::optional<AllocationCounter> counter;
            if (bCounted)
                counter.emplace();
            for (i32 iFrame = 0; iFrame < 60 * 30; ++iFrame) {
                At((u32)iFrame / 30);
                m_time.AdvanceTick(33);
                CWeather::Update();
                vyoRenderer::BeginFrame(0, 800, 600);
                CSceneManager::Begin(vyoPoint(-1200, -1200), 1.0f);
                CSnow::QueueSettledFlakes();
                CSceneManager::DrawAll();
                CWeather::Draw();
                vyoRenderer::EndFrame();
            }
            if (counter) {
                EXPECT_EQ(counter->Count(), 0);
            }
            EXPECT_EQ(CWeather::GetKind(), iKind) << "one spell throughout";
        }
}
