/*
 * Pure range checks on block integers; only the status text also consults the built-in string
 * rows.
 */
#include "Villagers/Behaviours/BlockValues.h"
#include "Utils/StringIds.h"
#include "Utils/StringTable.h"

namespace BlockValues {

namespace {
constexpr i32 c_iFacings = 4;
} // namespace

bool IsFoundItemKind(i32 iKind) { return (iKind >= 79 && iKind <= 114) || (iKind >= 134 && iKind <= 169); }

// The remainder of a negative code is negative, so 4 is added before the second modulo: -1 gives
// -1, then 3; 6 gives 2.
i32 Facing(i32 iCode) { return ((iCode % c_iFacings) + c_iFacings) % c_iFacings; }

i32 HalfSize(i32 iSide) { return iSide > 0 ? iSide / 2 : 0; }

i32 StatusTextOrConfused(const i32* pBlock)
{
    const i32 iText = pBlock ? pBlock[0] : 0;
    // The built-in rows answer whether the id has a text.
    for (i32 i = 0; iText > 0 && i < CStringTable::RowCount(); ++i)
        if (CStringTable::Rows()[i].id == iText)
            return iText;
    return eString_Confused;
}

} // namespace BlockValues
