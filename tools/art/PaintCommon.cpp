// What the drawing rules share: the world map they may fit to, name tests,
// the colours names give, and the rule for pictures meant to be empty.
#include "art/ArtPainters.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace art {

namespace {

const uint32_t* g_pMap = nullptr;
int g_aExpansionTerrain[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr int c_iFirstExpansion = 225;

struct NamedRgb {
    const char* word;
    int r, g, b;
};

constexpr NamedRgb c_colours[] = {
#define ART_COLOUR(word, r, g, b) {word, r, g, b},
#include "art/ArtColours.inc"
#undef ART_COLOUR
};

bool SameLetters(const std::string& s, size_t at, const char* word)
{
    for (size_t i = 0; word[i]; ++i)
        if (at + i >= s.size() || std::tolower((unsigned char)s[at + i]) != std::tolower((unsigned char)word[i]))
            return false;
    return true;
}

// A colour word stands on its own in a name: it starts with a capital after
// anything ("CouchRed"), or in small letters after a separator
// ("Chaise_red"), and no small letter follows it ("Credenza" is no red).
bool WordAt(const std::string& s, size_t at, const char* word)
{
    if (!SameLetters(s, at, word))
        return false;
    const size_t end = at + std::char_traits<char>::length(word);
    if (end < s.size() && std::islower((unsigned char)s[end]))
        return false;
    if (std::isupper((unsigned char)s[at]))
        return true;
    return at == 0 || s[at - 1] == '_' || s[at - 1] == ' ' || s[at - 1] == '-';
}

} // namespace

void SetContentMap(const uint32_t* cells) { g_pMap = cells; }

void ReadExpansionTerrains(const std::string& fixedPoints)
{
    std::ifstream in(fixedPoints);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string op;
        int item = 0, terrain = 0;
        if (words >> op >> item >> terrain && op == "locked" && item >= c_iFirstExpansion && item < c_iFirstExpansion + 16)
            g_aExpansionTerrain[item - c_iFirstExpansion] = terrain;
    }
}

int ExpansionTerrain(int item)
{
    return item >= c_iFirstExpansion && item < c_iFirstExpansion + 16 ? g_aExpansionTerrain[item - c_iFirstExpansion] : -1;
}
const uint32_t* ContentMap() { return g_pMap; }

bool Has(const std::string& name, const char* word)
{
    for (size_t at = 0; at < name.size(); ++at)
        if (SameLetters(name, at, word))
            return true;
    return false;
}

bool NamedColour(const std::string& name, Rgb& out)
{
    for (const NamedRgb& c : c_colours)
        for (size_t at = 0; at < name.size(); ++at)
            if (WordAt(name, at, c.word)) {
                out = {c.r / 255.0, c.g / 255.0, c.b / 255.0};
                return true;
            }
    return false;
}

bool PaintNothing(cairo_t*, const Cell&) { return true; }

namespace {

constexpr DrawRule c_rules[] = {
#define ART_RULE(first, last, painter, empty) {first, last, painter, #painter, empty},
#include "art/ArtRules.inc"
#undef ART_RULE
};

} // namespace

const DrawRule* RuleFor(int id)
{
    for (const DrawRule& rule : c_rules)
        if (id >= rule.first && id <= rule.last)
            return &rule;
    return nullptr;
}

} // namespace art
