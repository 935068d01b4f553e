// JSON tree nodes: building, releasing and the lookups the backend client
// reads its replies with.
#include "net/Json.h"
#include <cstdlib>
#include <cstring>

const char* const Json_c_szArrayObject = "ArrayObject";

namespace {

// Scalars and strings must have their value; a container may be empty.
JsonNode* MakeNode(i32 iType, const char* szName, void* pValue)
{
    bool bContainer = iType == eJson_Array || iType == eJson_Object;
    char* szCopy = strdup(szName ? szName : "");
    JsonNode* pNode = (JsonNode*)malloc(sizeof(JsonNode));
    // Either allocation may have failed, so both are freed; pValue is left alone and stays the
    // caller's to release.
    if (!szCopy || !pNode || (!pValue && !bContainer)) {
        free(szCopy);
        free(pNode);
        return nullptr;
    }
    pNode->type = iType;
    pNode->name = szCopy;
    pNode->value = pValue;
    pNode->next = nullptr;
    return pNode;
}

template <typename T>
JsonNode* MakeScalar(i32 iType, const char* szName, T value)
{
    T* pValue = (T*)malloc(sizeof(T));
    if (pValue)
        *pValue = value;
    // A failed value allocation arrives as null, which MakeNode refuses for a scalar, so one check
    // covers both failures.
    JsonNode* pNode = MakeNode(iType, szName, pValue);
    if (!pNode)
        free(pValue);
    return pNode;
}

JsonNode* MakeContainer(i32 iType, const char* szName, JsonNode* pFirst)
{
    JsonNode* pNode = MakeNode(iType, szName, pFirst);
    if (!pNode)
        JsonFree(pFirst);
    return pNode;
}

const JsonNode* Find(const JsonNode* pList, const char* szName)
{
    if (!szName)
        return nullptr;
    // The first match wins. Since parsed lists run backwards, a repeated member yields its last
    // occurrence: {"a":1,"a":2} gives 2 for a.
    for (const JsonNode* p = pList; p; p = p->next)
        if (strcmp(p->name, szName) == 0)
            return p;
    return nullptr;
}

} // namespace

JsonNode* JsonMakeString(const char* szName, const char* szText)
{
    // A null text becomes an empty string; only a failed copy leaves szCopy null, and MakeNode
    // then refuses it.
    char* szCopy = strdup(szText ? szText : "");
    JsonNode* pNode = MakeNode(eJson_String, szName, szCopy);
    if (!pNode)
        free(szCopy);
    return pNode;
}

JsonNode* JsonMakeNumber(const char* szName, double dValue) { return MakeScalar(eJson_Number, szName, dValue); }

JsonNode* JsonMakeBoolean(const char* szName, bool bValue)
{
    return MakeScalar(eJson_Boolean, szName, (u8)(bValue ? 1 : 0));
}

JsonNode* JsonMakeArray(const char* szName, JsonNode* pFirst) { return MakeContainer(eJson_Array, szName, pFirst); }

JsonNode* JsonMakeObject(const char* szName, JsonNode* pFirst) { return MakeContainer(eJson_Object, szName, pFirst); }

void JsonFree(JsonNode* pNode)
{
    while (pNode) {
        // The link is read before the node is freed. Siblings are walked in this loop and only
        // nesting recurses, so stack use follows depth, not list length.
        JsonNode* pNext = pNode->next;
        // A container's value is itself a node list and needs JsonFree; other values are single
        // blocks. An empty container passes null, which returns at once.
        if (pNode->type == eJson_Array || pNode->type == eJson_Object)
            JsonFree((JsonNode*)pNode->value);
        else
            free(pNode->value);
        free(pNode->name);
        free(pNode);
        pNode = pNext;
    }
}

const char* JsonGetString(const JsonNode* pList, const char* szName)
{
    const JsonNode* p = Find(pList, szName);
    // A first match of another type gives null; the search does not go on to a later node of the
    // same name.
    return p && p->type == eJson_String ? (const char*)p->value : nullptr;
}

double JsonGetNumber(const JsonNode* pList, const char* szName, double dDefault)
{
    const JsonNode* p = Find(pList, szName);
    return p && p->type == eJson_Number ? *(const double*)p->value : dDefault;
}

JsonNode* JsonGetObject(const JsonNode* pList, const char* szName)
{
    const JsonNode* p = Find(pList, szName);
    return p && p->type == eJson_Object ? (JsonNode*)p->value : nullptr;
}

JsonNode* JsonGetArray(const JsonNode* pList, const char* szName)
{
    const JsonNode* p = Find(pList, szName);
    return p && p->type == eJson_Array ? (JsonNode*)p->value : nullptr;
}

JsonNode* JsonNextObject(const JsonNode* pElement)
{
    // A sibling of another type ends the walk, even if objects follow it.
    if (!pElement || !pElement->next || pElement->next->type != eJson_Object)
        return nullptr;
    return pElement->next;
}
