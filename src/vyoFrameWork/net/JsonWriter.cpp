// The JSON writer: a tree back into text, in a bounded buffer, with the
// game's escape rule.
#include "net/Json.h"
#include <cstdio>
#include <cstring>

namespace {

// Appends pieces to a terminated text in a buffer of fixed size. The first
// piece that does not fit is cut at the end of the buffer and every later
// piece is refused, so the text stays terminated and nothing overflows.
class JsonOut {
public:
    JsonOut(char* pBuffer, size_t uSize, size_t uStart) : m_p(pBuffer), m_uSize(uSize), m_uLen(uStart) {}

    bool Put(const char* pText, size_t n)
    {
        if (!m_bOk)
            return false;
        size_t uRoom = m_uSize - 1 - m_uLen;
        if (n > uRoom) {
            n = uRoom;
            m_bOk = false;
        }
        memcpy(m_p + m_uLen, pText, n);
        m_uLen += n;
        m_p[m_uLen] = '\0';
        return m_bOk;
    }
    bool Put(const char* szText) { return Put(szText, strlen(szText)); }
    bool Ok() const { return m_bOk; }

private:
    char* m_p;
    size_t m_uSize;
    size_t m_uLen;
    bool m_bOk = true;
};

bool IsPlain(u8 c) { return c >= 32 && c <= 127 && c != '"' && c != '\''; }

// The two-character escape of a special byte, or null for the \u form.
const char* ShortEscape(u8 c)
{
    switch (c) {
    case '"': return "\\\"";
    case '\'': return "\\'";
    case 7: return "\\a";
    case 8: return "\\b";
    case 9: return "\\t";
    case 10: return "\\n";
    case 13: return "\\r";
    default: return nullptr;
    }
}

bool Escape(JsonOut& out, const char* szText)
{
    const u8* p = (const u8*)szText;
    while (*p) {
        const u8* pRun = p;
        while (*p && IsPlain(*p))
            ++p;
        if (p > pRun && !out.Put((const char*)pRun, (size_t)(p - pRun)))
            return false;
        if (!*p)
            break;
        const char* szShort = ShortEscape(*p);
        char szLong[8];
        if (!szShort) {
            snprintf(szLong, sizeof szLong, "\\u%04X", (unsigned)*p);
            szShort = szLong;
        }
        if (!out.Put(szShort))
            return false;
        ++p;
    }
    return true;
}

bool WriteList(JsonOut& out, const JsonNode* pList, bool bNames);

bool WriteValue(JsonOut& out, const JsonNode* pNode)
{
    switch (pNode->type) {
    case eJson_String:
        return out.Put("\"") && Escape(out, (const char*)pNode->value) && out.Put("\"");
    case eJson_Number: {
        char szNumber[40];
        snprintf(szNumber, sizeof szNumber, "%.19g", *(const double*)pNode->value);
        return out.Put(szNumber);
    }
    case eJson_Boolean:
        return out.Put(*(const u8*)pNode->value ? "true" : "false");
    case eJson_Array:
        return out.Put("[") && WriteList(out, (const JsonNode*)pNode->value, false) && out.Put("]");
    case eJson_Object:
        return out.Put("{") && WriteList(out, (const JsonNode*)pNode->value, true) && out.Put("}");
    default:
        return false;
    }
}

bool WriteList(JsonOut& out, const JsonNode* pList, bool bNames)
{
    for (const JsonNode* p = pList; p; p = p->next) {
        if (p != pList && !out.Put(","))
            return false;
        if (bNames && !(out.Put("\"") && Escape(out, p->name) && out.Put("\":")))
            return false;
        if (!WriteValue(out, p))
            return false;
    }
    return true;
}

} // namespace

bool JsonEscapeString(char* pBuffer, size_t uSize, const char* szText)
{
    if (!pBuffer || uSize == 0)
        return false;
    size_t uLen = strnlen(pBuffer, uSize);
    if (uLen >= uSize) {
        pBuffer[uSize - 1] = '\0';
        return false;
    }
    JsonOut out(pBuffer, uSize, uLen);
    return Escape(out, szText ? szText : "");
}

bool JsonWrite(char* pBuffer, size_t uSize, const JsonNode* pList)
{
    if (!pBuffer || uSize == 0)
        return false;
    pBuffer[0] = '\0';
    JsonOut out(pBuffer, uSize, 0);
    return out.Put("{") && WriteList(out, pList, true) && out.Put("}");
}
