// Writes "sm.xml", the text overrides, with one element for every key of the
// built-in string table holding the table's own text, so that the game finds
// every key it looks for and shows what it would show without the file.
//
// The game's reader finds id="key", takes the text after the next '>' up to
// the next "</Text>", turns the two characters '\' 'n' into a line break and
// drops real line ends; it decodes no entities. So each text is written as it
// stands, with its line breaks as "\n", and nothing else is escaped: "&amp;"
// would reach the screen as five characters. A text the reader could not
// give back unchanged stops the build.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

struct Row {
    const char* key;
    const char* text;
};

const Row kRows[] = {
#define KH_STRING(id, key, text) {#key, text},
#define KH_STRING_AGAIN(id, key, text)
#include "Utils/StringTable.inc"
#include "Villagers/Behaviours/BehaviorTexts.inc"
#undef KH_STRING
#undef KH_STRING_AGAIN
};

// The text as the reader must find it; false when it cannot carry it.
bool Encode(const char* szText, std::string& out)
{
    out.clear();
    for (const char* p = szText; *p; ++p) {
        if (*p == '\n')
            out += "\\n";
        else if (*p == '\r' || (p[0] == '\\' && p[1] == 'n'))
            return false;
        else
            out += *p;
    }
    // Either would end this element early or be taken for another key's.
    return out.find("</Text>") == std::string::npos && out.find("id=\"") == std::string::npos;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_overrides <sm.xml>\n");
        return 2;
    }
    std::FILE* pFile = std::fopen(argv[1], "wb");
    if (!pFile) {
        std::fprintf(stderr, "make_overrides: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fputs("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Strings>\n", pFile);
    std::set<std::string> written;
    std::string text;
    for (const Row& row : kRows) {
        if (!written.insert(row.key).second)
            continue;
        if (!Encode(row.text, text)) {
            std::fprintf(stderr, "make_overrides: the text of %s cannot be written unchanged\n", row.key);
            std::fclose(pFile);
            std::remove(argv[1]);
            return 1;
        }
        std::fprintf(pFile, "<Text id=\"%s\">%s</Text>\n", row.key, text.c_str());
    }
    std::fputs("</Strings>\n", pFile);
    const bool bOk = std::fclose(pFile) == 0;
    std::printf("make_overrides: %zu keys\n", written.size());
    return bOk ? 0 : 1;
}
