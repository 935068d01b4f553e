#include "net/Json.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct TreeDeleter {
    void operator()(JsonNode* p) const { JsonFree(p); }
};
using Tree = std::unique_ptr<JsonNode, TreeDeleter>;

Tree Parse(const std::string& text) { return Tree(JsonParse(text.c_str())); }

// The names of a sibling list, in list order.
std::string Names(const JsonNode* p)
{
    std::string s;
    for (; p; p = p->next)
        s += std::string(p->name) + ";";
    return s;
}

struct ParseCase {
    const char* text;
    bool ok;
    const char* names;  // member names in list order when ok
};

const ParseCase kParseCases[] = {
    {"{\"a\":1,\"b\":\"x\"}", true, "b;a;"},
    {"  {\"a\":1 \"b\":2}", true, "b;a;"},          // a blank instead of a comma
    {"{\"a\":1,,\"b\":2,}", true, "b;a;"},           // repeated and trailing commas
    {"{,\"a\":true}", true, "a;"},
    {"{\"a\":1} trailing text", true, "a;"},
    {"{\"a\":{\"b\":[1,2]}}", true, "a;"},
    {"{'n\":1}", true, "n;"},                        // any character opens a name
    {"{}", false, nullptr},
    {"{\"a\":null}", false, nullptr},
    {"{\"a\":{}}", false, nullptr},
    {"{\"a\":[]}", false, nullptr},
    {"[1,2]", false, nullptr},
    {"", false, nullptr},
    {"{\"a\":1", false, nullptr},                    // unterminated object
    {"{\"a\" 1}", false, nullptr},                   // no colon
    {"{\"a\":\"x\\\"y\"}", false, nullptr},          // the escaped quote ends the string
    {"{\"a\":\"abc", false, nullptr},                // the end interrupts the string
    {"{\"a\":\"abc\\", false, nullptr},
    {"{\"a\":nul}", false, nullptr},
    {"{\"a\":tru}", false, nullptr},
    {"{\"a\":+1}", false, nullptr},                  // a number starts at '-' or a digit
    {"{\"a\":[1,{}]}", false, nullptr},              // an error deep inside fails it all
};

TEST(JsonParse, TableOfTexts)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.text);
        Tree t = Parse(c.text);
        EXPECT_EQ(t != nullptr, c.ok);
        if (t && c.names) {
            EXPECT_EQ(Names(t.get()), c.names);
        }
    }
}

TEST(JsonParse, ValuesAndLookups)
{
    Tree t = Parse("{\"n\":-1.5e2,\"s\":\"a\\nb\",\"t\":true,\"f\":false,\"o\":{\"x\":3},\"r\":1-2}");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(JsonGetNumber(t.get(), "n", 0), -150.0);
    EXPECT_STREQ(JsonGetString(t.get(), "s"), "anb");
    EXPECT_DOUBLE_EQ(JsonGetNumber(t.get(), "r", 0), 1.0);  // atof stops at the second '-'
    const JsonNode* pT = t.get();
    while (pT && std::string(pT->name) != "t")
        pT = pT->next;
    ASSERT_TRUE(pT);
    EXPECT_EQ(pT->type, eJson_Boolean);
    EXPECT_EQ(*(const u8*)pT->value, 1);
    EXPECT_DOUBLE_EQ(JsonGetNumber(JsonGetObject(t.get(), "o"), "x", 0), 3.0);
    // Wrong kinds and missing names give null or the default.
    EXPECT_EQ(JsonGetString(t.get(), "n"), nullptr);
    EXPECT_DOUBLE_EQ(JsonGetNumber(t.get(), "s", 7), 7.0);
    EXPECT_EQ(JsonGetObject(t.get(), "s"), nullptr);
    EXPECT_EQ(JsonGetArray(t.get(), "o"), nullptr);
    EXPECT_EQ(JsonGetString(nullptr, "s"), nullptr);
    EXPECT_DOUBLE_EQ(JsonGetNumber(t.get(), "N", 4), 4.0);  // names are case-sensitive
}

TEST(JsonParse, FirstOfRepeatedNamesIsTheLastInText)
{
    Tree t = Parse("{\"a\":1,\"a\":2}");
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(JsonGetNumber(t.get(), "a", 0), 2.0);
}

TEST(JsonParse, StringAndNumberLimits)
{
    std::string s255(255, 'x');
    Tree t = Parse("{\"a\":\"" + s255 + "\"}");
    ASSERT_TRUE(t);
    EXPECT_EQ(std::string(JsonGetString(t.get(), "a")), s255);
    EXPECT_FALSE(Parse("{\"a\":\"" + s255 + "y\"}"));
    EXPECT_FALSE(Parse("{\"" + s255 + "y\":1}"));  // names have the same limit
    // Dropped backslashes do not count towards the limit.
    EXPECT_TRUE(Parse("{\"a\":\"\\" + s255 + "\"}"));

    std::string n31 = "1" + std::string(30, '0');
    EXPECT_TRUE(Parse("{\"a\":" + n31 + "}"));
    EXPECT_FALSE(Parse("{\"a\":" + n31 + "0}"));
}

// iDepth containers inside each other, the top-level object included,
// alternating objects and arrays.
std::string Nested(int iDepth, bool bObject = true)
{
    if (iDepth == 1)
        return bObject ? "{\"v\":1}" : "[1]";
    std::string inner = Nested(iDepth - 1, !bObject);
    return bObject ? "{\"a\":" + inner + "}" : "[" + inner + "]";
}

TEST(JsonParse, NestingIsBounded)
{
    EXPECT_TRUE(Parse(Nested(Json_c_iMaxDepth)));
    EXPECT_FALSE(Parse(Nested(Json_c_iMaxDepth + 1)));
    EXPECT_FALSE(Parse(std::string(100000, '[')));
    EXPECT_FALSE(Parse("{\"a\":" + std::string(100000, '[')));
}

TEST(JsonParse, ArrayOfObjectsWalk)
{
    Tree t = Parse("{\"open\":[{\"id\":1},{\"id\":2},3,{\"id\":4}]}");
    ASSERT_TRUE(t);
    // Elements are in reverse text order: {id 4}, 3, {id 2}, {id 1}.
    std::string seen;
    for (JsonNode* e = JsonGetArray(t.get(), "open"); e; e = JsonNextObject(e)) {
        JsonNode* members = JsonGetObject(e, Json_c_szArrayObject);
        seen += std::to_string((int)JsonGetNumber(members, "id", -1)) + ";";
    }
    EXPECT_EQ(seen, "4;");  // the walk ends at the first element that is no object
}

struct EscapeCase {
    const char* text;
    const char* escaped;
};

const EscapeCase kEscapeCases[] = {
    {"it's", "it\\'s"},
    {"say \"hi\"", "say \\\"hi\\\""},
    {"a\\b", "a\\b"},
    {"\a\b\t\n\r", "\\a\\b\\t\\n\\r"},
    {"\x01\x1f", "\\u0001\\u001F"},
    {"caf\xe9", "caf\\u00E9"},
    {"\x7f~", "\x7f~"},
    {"", ""},
};

TEST(JsonWrite, EscapeTable)
{
    for (const EscapeCase& c : kEscapeCases) {
        SCOPED_TRACE(c.escaped);
        char buf[64] = "pre:";
        EXPECT_TRUE(JsonEscapeString(buf, sizeof buf, c.text));
        EXPECT_EQ(std::string(buf), std::string("pre:") + c.escaped);
    }
}

TEST(JsonWrite, EscapeThatDoesNotFitStaysTerminated)
{
    char buf[8] = "ab";
    EXPECT_FALSE(JsonEscapeString(buf, sizeof buf, "c'defgh"));
    EXPECT_EQ(strlen(buf), 7u);
    EXPECT_STREQ(buf, "abc\\'de");
}

TEST(JsonWrite, WritesWithoutBlanks)
{
    Tree list(JsonMakeNumber("k", 2));
    list->next = JsonMakeBoolean("j", true);
    char buf[64];
    ASSERT_TRUE(JsonWrite(buf, sizeof buf, list.get()));
    EXPECT_STREQ(buf, "{\"k\":2,\"j\":true}");
}

TEST(JsonWrite, OverflowIsTruncatedAndTerminated)
{
    Tree list(JsonMakeString("id", "0123456789"));
    char buf[12];
    memset(buf, 'z', sizeof buf);
    EXPECT_FALSE(JsonWrite(buf, sizeof buf, list.get()));
    EXPECT_STREQ(buf, "{\"id\":\"0123");
    char exact[sizeof "{\"id\":\"0123456789\"}"];
    EXPECT_TRUE(JsonWrite(exact, sizeof exact, list.get()));
}

TEST(JsonWrite, RoundTripOfWhatTheWriterWrites)
{
    // The reader reverses every list, so a second round restores the order.
    JsonNode* inner = JsonMakeString(nullptr, "it's ok");
    inner->next = JsonMakeNumber(nullptr, 0.1);
    inner->next->next = JsonMakeObject(nullptr, JsonMakeBoolean("b", false));
    Tree list(JsonMakeString("id", "3f2a-77"));
    list->next = JsonMakeArray("arr", inner);
    list->next->next = JsonMakeNumber("big", -12345678901234567.0);

    char first[256], second[256], third[256];
    ASSERT_TRUE(JsonWrite(first, sizeof first, list.get()));
    Tree back = Parse(first);
    ASSERT_TRUE(back) << first;
    ASSERT_TRUE(JsonWrite(second, sizeof second, back.get()));
    Tree again = Parse(second);
    ASSERT_TRUE(again);
    ASSERT_TRUE(JsonWrite(third, sizeof third, again.get()));
    EXPECT_STREQ(third, first);
    EXPECT_STREQ(JsonGetString(back.get(), "id"), "3f2a-77");
    EXPECT_DOUBLE_EQ(JsonGetNumber(back.get(), "big", 0), -12345678901234567.0);
    JsonNode* arr = JsonGetArray(back.get(), "arr");
    ASSERT_TRUE(arr && arr->next && arr->next->next);
    EXPECT_DOUBLE_EQ(*(const double*)arr->next->value, 0.1);
    EXPECT_STREQ((const char*)arr->next->next->value, "it's ok");
}

TEST(JsonWrite, WhatTheReaderCannotTakeBack)
{
    // A written double quote ends the string when read, and the \u form is
    // read as its letters.
    char buf[64];
    Tree quote(JsonMakeString("a", "x\"y"));
    ASSERT_TRUE(JsonWrite(buf, sizeof buf, quote.get()));
    EXPECT_FALSE(Parse(buf));
    Tree accent(JsonMakeString("a", "caf\xc3\xa9"));
    ASSERT_TRUE(JsonWrite(buf, sizeof buf, accent.get()));
    Tree back = Parse(buf);
    ASSERT_TRUE(back);
    EXPECT_STREQ(JsonGetString(back.get(), "a"), "cafu00C3u00A9");
}

} // namespace
