#pragma once
// The JSON tree of the backend's replies, its reader, its lookups and its
// writer.
//
// The reader keeps the rules the backend's replies have always been read
// with: a parsed text is the member list of its top-level object; members and
// elements stand in the reverse order of the text; commas are optional; a
// backslash in a string is dropped and the character after it is taken as it
// stands; strings hold at most 255 characters; empty objects and arrays, null
// and a top level that is not an object are errors. Because replies come from
// the network, nesting deeper than Json_c_iMaxDepth is refused as well.
#include "core/vyoTypes.h"

enum eJsonType {
    eJson_String = 0,
    eJson_Number = 1,
    eJson_Boolean = 2,
    eJson_Array = 3,
    eJson_Object = 4,
    eJson_NumberOf
};

constexpr i32 Json_c_iMaxString = 255;     // characters of a string value
constexpr i32 Json_c_iMaxNumber = 31;      // characters of a number run
constexpr i32 Json_c_iMaxDepth = 64;       // objects and arrays inside each other
extern const char* const Json_c_szArrayObject;  // the name of every array element

struct JsonNode {
    i32 type;        // eJsonType
    char* name;      // member name, or "ArrayObject" for an array element
    void* value;     // string: char*; number: double*; boolean: u8*;
                     // array: first element; object: first member
    JsonNode* next;  // next sibling, null at the end
};

// The member list of the text's top-level object, or null on any error.
JsonNode* JsonParse(const char* szText);
// Releases the node, its name and value and all its following siblings.
void JsonFree(JsonNode* pNode);

// Lookups walk the sibling list from pList to the first node named szName.
const char* JsonGetString(const JsonNode* pList, const char* szName);
double JsonGetNumber(const JsonNode* pList, const char* szName, double dDefault);
JsonNode* JsonGetObject(const JsonNode* pList, const char* szName);
JsonNode* JsonGetArray(const JsonNode* pList, const char* szName);
// The next sibling when it is an object, else null.
JsonNode* JsonNextObject(const JsonNode* pElement);

// Building trees for the writer. Each returns null when memory runs out; a
// container takes ownership of its children list (freed on failure).
JsonNode* JsonMakeString(const char* szName, const char* szText);
JsonNode* JsonMakeNumber(const char* szName, double dValue);
JsonNode* JsonMakeBoolean(const char* szName, bool bValue);
JsonNode* JsonMakeArray(const char* szName, JsonNode* pFirst);
JsonNode* JsonMakeObject(const char* szName, JsonNode* pFirst);

// Appends szText to the C string in buffer with the game's escapes; false
// when it did not fit (the buffer stays terminated).
bool JsonEscapeString(char* pBuffer, size_t uSize, const char* szText);
// Writes the member list as an object from the buffer's start, without any
// whitespace; false when it did not fit (the buffer then holds a truncated,
// terminated text).
bool JsonWrite(char* pBuffer, size_t uSize, const JsonNode* pList);
