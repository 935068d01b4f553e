// The JSON reader: scans the text directly, without a token list, and builds
// the tree as it goes. Any error releases what was built and yields null.
#include "net/Json.h"
#include <cstdlib>
#include <cstring>

namespace {

class JsonReader {
public:
    explicit JsonReader(const char* szText) : m_p(szText) {}

    JsonNode* ParseTop()
    {
        SkipBlanks();
        if (*m_p != '{')
            return nullptr;
        ++m_p;
        return ParseList('}', true, 1);
    }

private:
    const char* m_p;

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsNumberChar(char c)
    {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    }

    void SkipBlanks()
    {
        while (IsBlank(*m_p))
            ++m_p;
    }

    bool TakeWord(const char* szWord)
    {
        size_t n = strlen(szWord);
        if (strncmp(m_p, szWord, n) != 0)
            return false;
        m_p += n;
        return true;
    }

    // The members of an object or the elements of an array after its opening
    // character, up to cEnd. Each new node goes in front of the others. An
    // empty container is an error: it yields no value.
    JsonNode* ParseList(char cEnd, bool bMembers, i32 iDepth)
    {
        if (iDepth > Json_c_iMaxDepth)
            return nullptr;
        JsonNode* pList = nullptr;
        for (;;) {
            SkipBlanks();
            while (*m_p == ',') {
                ++m_p;
                SkipBlanks();
            }
            if (*m_p == '\0')
                break;
            if (*m_p == cEnd) {
                ++m_p;
                return pList;
            }
            JsonNode* pNode = bMembers ? ParseMember(iDepth) : ParseValue(Json_c_szArrayObject, iDepth);
            if (!pNode)
                break;
            pNode->next = pList;
            pList = pNode;
        }
        JsonFree(pList);
        return nullptr;
    }

    JsonNode* ParseMember(i32 iDepth)
    {
        // The character at the position opens the name, whatever it is.
        char szName[Json_c_iMaxString + 1];
        ++m_p;
        if (!ReadStringBody(szName))
            return nullptr;
        SkipBlanks();
        if (*m_p != ':')
            return nullptr;
        ++m_p;
        return ParseValue(szName, iDepth);
    }

    // Copies up to the closing quote; the opening one has been taken.
    bool ReadStringBody(char (&szOut)[Json_c_iMaxString + 1])
    {
        i32 iLen = 0;
        for (;;) {
            char c = *m_p;
            if (c == '\\')
                c = *++m_p;
            if (c == '\0')
                return false;
            ++m_p;
            if (c == '"')
                break;
            if (iLen >= Json_c_iMaxString)
                return false;
            szOut[iLen++] = c;
        }
        szOut[iLen] = '\0';
        return true;
    }

    JsonNode* ParseValue(const char* szName, i32 iDepth)
    {
        SkipBlanks();
        char c = *m_p;
        if (c == '{' || c == '[') {
            ++m_p;
            bool bObject = c == '{';
            JsonNode* pFirst = ParseList(bObject ? '}' : ']', bObject, iDepth + 1);
            if (!pFirst)
                return nullptr;
            return bObject ? JsonMakeObject(szName, pFirst) : JsonMakeArray(szName, pFirst);
        }
        if (c == '"') {
            char szText[Json_c_iMaxString + 1];
            ++m_p;
            return ReadStringBody(szText) ? JsonMakeString(szName, szText) : nullptr;
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return ParseNumber(szName);
        if (TakeWord("true"))
            return JsonMakeBoolean(szName, true);
        if (TakeWord("false"))
            return JsonMakeBoolean(szName, false);
        return nullptr;
    }

    // A run longer than Json_c_iMaxNumber characters is refused rather than
    // cut, so that no number is silently read as another.
    JsonNode* ParseNumber(const char* szName)
    {
        char szRun[Json_c_iMaxNumber + 1];
        i32 iLen = 0;
        while (IsNumberChar(*m_p)) {
            if (iLen >= Json_c_iMaxNumber)
                return nullptr;
            szRun[iLen++] = *m_p++;
        }
        szRun[iLen] = '\0';
        return JsonMakeNumber(szName, atof(szRun));
    }
};

} // namespace

JsonNode* JsonParse(const char* szText)
{
    if (!szText)
        return nullptr;
    JsonReader reader(szText);
    return reader.ParseTop();
}
