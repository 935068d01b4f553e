// The balance drawn through the facade onto a recording sink, with the
// bundle's real fonts and coin picture.
#include "Game/Bank.h"
#include "Utils/ImageManager.h"
#include "Utils/TextManager.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoImage.h"
#include "support/DrawingSetup.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"
#include <climits>
#include <vector>

namespace {

class BankDrawTest : public GLDrawTest {
protected:
    void SetUp() override
    {
        GLDrawTest::SetUp();
        CTextManager::Instance()->LoadFonts();
        vyoDrawSink::Install(&m_sink);
    }
    void TearDown() override
    {
        vyoDrawSink::Install(nullptr);
        CTextManager::DestroyInstance();
        GLDrawTest::TearDown();
    }
    // The right end of the text and the left edge of the leftmost quad.
    void Extent(size_t uFrom, i32& iLeft, i32& iRight) const
    {
        iLeft = INT_MAX;
        iRight = INT_MIN;
        for (size_t i = uFrom; i < m_sink.quads.size(); ++i) {
            iLeft = std::min(iLeft, m_sink.quads[i].dest.x1);
            iRight = std::max(iRight, m_sink.quads[i].dest.x2);
        }
    }
    RecordingSink m_sink;
};

} // namespace

TEST_F(BankDrawTest, AmountEndsAtThePointAndTheCoinSitsLeftOfIt)
{
    CBank::SetBalance(1234);
    CBank::DrawBalance(vyoPoint(400, 100), 0, 0, nullptr, nullptr, 0);
    ASSERT_EQ(m_sink.quads.size(), 4u); // one quad a digit
    i32 iLeft, iRight;
    Extent(0, iLeft, iRight);
    EXPECT_LE(iRight, 400);
    EXPECT_GE(iRight, 396);

    m_sink.quads.clear();
    CBank::DrawBalance(vyoPoint(400, 100), CBank::eDraw_Coin | CBank::eDraw_Value, 0, nullptr, "$", 56);
    ASSERT_EQ(m_sink.quads.size(), 4u); // the coin, then "$56"
    EXPECT_EQ(m_sink.quads[0].dest.x1, 400 - 28);
    Extent(1, iLeft, iRight);
    EXPECT_LE(iRight, 400 - 32);
    EXPECT_GE(iRight, 400 - 36);
    EXPECT_EQ(CImageManager::Instance()->GetRefCount(eImage_Coins), 0); // drawing keeps no reference
}

TEST_F(BankDrawTest, CentredAnchorMovesRightByHalfTheText)
{
    CBank::SetBalance(88);
    CBank::DrawBalance(vyoPoint(400, 100), 0, 0, nullptr, nullptr, 0);
    i32 iLeft, iRight;
    Extent(0, iLeft, iRight);
    const i32 iWidth = iRight - iLeft;
    m_sink.quads.clear();
    CBank::DrawBalance(vyoPoint(400, 100), CBank::eDraw_Centred, 0, nullptr, nullptr, 0);
    i32 iLeft2, iRight2;
    Extent(0, iLeft2, iRight2);
    EXPECT_NEAR(iRight2 - iRight, iWidth / 2, 2);
}
