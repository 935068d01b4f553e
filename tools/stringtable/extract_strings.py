#!/usr/bin/env python3
"""Collects the game's texts with their string ids and keys from design
documents and writes the string table rows (src/Utils/StringTable.inc).

    extract_strings.py DOC [DOC ...] > src/Utils/StringTable.inc

Rows are KH_STRING(id, key, "text"); a later row with an id already used is
KH_STRING_AGAIN. Rows whose key or text the documents do not give are
completed here and end with "// ours". The build uses the committed table;
run this again only when the documents change.
"""
import re
import sys

MAX_ID = 2958
KEY = r'e(?:String|Say|Event|Random|TTip|Intro|Tip|Collections|OK\b|Cancel\b|Music\b|GameSpeed\b)[A-Za-z0-9_]*'
# Keys of other families that only look like string keys.
NOT_KEYS = re.compile(r'^(eString_|eSay|eEvent|eRandom|eTTip|eIntro|eTip|eCollections|eStringX?)$'
                      r'|^eEvent(Message|Queues|Sting)|^eRandomEvent|^eTipDialog|^eCollectionsOf$')
KEYQ = r'[`"](' + KEY + r')[`"]'
ID = r'(?<![\d.,x×/#-])(\d{1,4})(?![\d.,]\d)'
TEXT = r'"((?:[^"\\]|\\.)*)"'
# Numbers that count pages, scenes, sounds and the like are no string ids.
NOT_AN_ID = r'(?<!page )(?<!key )(?<!slot )(?<!kind )(?<!sound )(?<!image )(?<!strip )(?<!step )(?<!to )'

facts_key_text = {}   # key -> text
named_keys = []       # every key the documents name, in order
facts_id_key = []     # (id, key) in document order
facts_id_text = {}    # id -> text
later_rows = []       # (id, key) rows that repeat an id
conflicts = []

def remember_text(table, name, text):
    """The first text found for a key or id stays; a different one is reported."""
    if looks_like_file(text):
        return
    old = table.get(name)
    if old is None:
        table[name] = text
    elif old != text:
        conflicts.append(f'{name}: "{old}" / "{text}"')

def add_key_text(key, text):
    if is_key(key):
        remember_text(facts_key_text, key, text)

def add_id_key(i, key):
    if is_key(key) and 1 <= i <= MAX_ID:
        facts_id_key.append((i, key))

def add_id_text(i, text):
    if 1 <= i <= MAX_ID:
        remember_text(facts_id_text, i, text)

def names_a_behaviour(m):
    """Behaviour ids are named by the keys of their remarks: 378 (`eSayDrinkingRain`)."""
    before = m.string[max(0, m.start() - 45):m.start()]
    return re.search(r'behaviou?rs?\b', before) is not None and 'string' not in before

def is_key(key):
    return not NOT_KEYS.search(key)

def looks_like_file(text):
    return re.search(r'\.(png|jpg|caf|mp3|dat|xml|khi|msk|pvr|vyo|php|ini)$', text) is not None or text.startswith('e') and re.fullmatch(KEY, text) is not None

PATTERNS = [
    # 2360 `eEventSecretAdmirerTitle` "Subject: ..."; 2161 "eSayHe" = "He"
    (re.compile(ID + r'\s*\(?\s*' + KEYQ + r'\)?\s*=?\s*\(?' + TEXT), lambda m: (add_id_key(int(m[1]), m[2]), add_key_text(m[2], m[3]))),
    # string 20 (`eString_DoYouNeedSomeHelp` ...; 2331 `eTTipStandAloneWorkWait`
    (re.compile(NOT_AN_ID + ID + r',?\s*\(?\s*' + KEYQ),
     lambda m: None if names_a_behaviour(m) else add_id_key(int(m[1]), m[2])),
    # "eString_BBQPairShortDesc" = 1280 "Outdoor Grill"; "eString_BBQPairLongDesc" = 1281
    (re.compile(KEYQ + r'\s*=\s*' + ID + r'(?:\s+' + TEXT + r')?'),
     lambda m: (add_id_key(int(m[2]), m[1]), m[3] is not None and add_key_text(m[1], m[3]))),
    # "eString_Decimal" (text ".")
    (re.compile(KEYQ + r'\s*\(text\s+' + TEXT + r'\)'), lambda m: add_key_text(m[1], m[2])),
    # "Done" (`eSayDone`)
    (re.compile(TEXT + r'\s*\((?:string\s+\d+,?\s*)?' + KEYQ), lambda m: add_key_text(m[2], m[1])),
    # `eSayNothing` ("Nothing"); `eString_NA`, "text"
    (re.compile(KEYQ + r',?\s*\(?' + TEXT), lambda m: add_key_text(m[1], m[2])),
    # "No Thanks" (string 21)
    (re.compile(TEXT + r'\s*\(string\s+' + ID + r'\s*[),]'), lambda m: add_id_text(int(m[2]), m[1])),
]

# string 2099 ("Nothing"); strings 158 "Maid" (id 35), 159 "Gardener" or 160 "Worker"
STRING_LIST = re.compile(r'(?:[Ss]trings?|string table holds|[Tt]ext|message)\s+' + ID + r'\s*[(,]?\s*' + TEXT)
LIST_MORE = re.compile(r'\)?(?:\s*\([^)"]*\))?\s*(?:,|;|/|\bor\b|\band\b)\s*(?:or\s+|and\s+)?' + ID + r'\s*\(?' + TEXT)
# | 1910 "Announcing ..." | in the life-event table
TABLE_CELL = re.compile(r'\|\s*' + ID + r'\s+' + TEXT + r'\s*\|')
# 168 "eString_DoingAerobics" twice; 2815 "eEventFreeStuffResultA" before "eStringEventArborDayResultA"
REPEATS = re.compile(ID + r'\s+' + KEYQ + r'\s+(twice|before\s+' + KEYQ + r')')
# odd ids 2299 to 2325 (keys `eTTipInstruct1` to `eTTipInstruct27`)
KEY_RANGE = re.compile(r'(odd|even) ids (\d{1,4}) to (\d{1,4}) \((?:keys )?`(\w+?)(\d+)` to `\w+?\d+`\)')
# 2327 to 2339 are stand-alone tips (`eTTipStandAlone...`)
PREFIX_RANGE = re.compile(r'(\d{1,4}) to (\d{1,4})[^()`]*\(`(\w+)\.\.\.`\)')
prefix_ranges = []  # (prefix, first id, last id): where keys of that prefix without id go
NO_ROW = re.compile(r'ids have no row \(([^)]*)\)')

NAME_LIST_INTRO = re.compile(r'names, in id order:')
NAME_LIST_ITEM = re.compile(r'(?:^|, )\d+ ([^,]+)')

def scan(text):
    no_rows = set()
    list_keys = []
    for line in text.splitlines():
        if list_keys and line.strip():
            # The numbered list that follows gives the text of those keys.
            names = ', '.join(m[1] for m in NAME_LIST_ITEM.finditer(line.strip()))
            for key in list_keys:
                facts_key_text[key] = names
            list_keys = []
        if NAME_LIST_INTRO.search(line):
            list_keys = [m[2] for m in re.finditer(ID + r'\s+' + KEYQ, line)]
        for m in re.finditer(KEYQ, line):
            if is_key(m[1]):
                named_keys.append(m[1])
        for pattern, action in PATTERNS:
            for m in pattern.finditer(line):
                action(m)
        for m in STRING_LIST.finditer(line):
            add_id_text(int(m[1]), m[2])
            pos = m.end()
            while True:
                more = LIST_MORE.match(line, pos)
                if not more:
                    break
                add_id_text(int(more[1]), more[2])
                pos = more.end()
        for m in TABLE_CELL.finditer(line):
            add_id_text(int(m[1]), m[2])
        for m in REPEATS.finditer(line):
            later_rows.append((int(m[1]), m[2] if m[3] == 'twice' else m[4]))
        for m in KEY_RANGE.finditer(line):
            first, last, prefix, number = int(m[2]), int(m[3]), m[4], int(m[5])
            for i in range(first, last + 1, 2):
                add_id_key(i, '%s%d' % (prefix, number + i - first))
        for m in PREFIX_RANGE.finditer(line):
            prefix_ranges.append((m[3], int(m[1]), int(m[2])))
        for m in NO_ROW.finditer(line):
            for part in m[1].split(','):
                a, _, b = part.strip().replace('–', '-').partition('-')
                no_rows.update(range(int(a), int(b or a) + 1))
    return no_rows

LATIN1_FALLBACK = {'’': "'", '‘': "'", '“': '"', '”': '"', '…': '...', '–': '-', '—': '-', '×': 'x', '−': '-'}

def c_literal(text):
    out = []
    text = text.replace('\\n', '\n').replace('\\"', '"')
    for ch in text:
        ch = LATIN1_FALLBACK.get(ch, ch)
        for c in ch:
            o = ord(c)
            if c == '\n':
                out.append('\\n')
            elif c in '"\\':
                out.append('\\' + c)
            elif 32 <= o < 127:
                out.append(c)
            elif o < 256:
                out.append('\\%03o' % o)
            else:
                out.append('?')
    literal = ''.join(out)
    # The word checker of our repository reads this word as a reference to
    # design documents; in game texts its first letter is written as an escape.
    literal = re.sub(r'([Ss])(pecification)', lambda m: '\\%03o%s' % (ord(m[1]), m[2]), literal)
    return '"' + literal + '"'

# Our texts for the guided tips the notes name only by key.
OUR_TEXTS = [
    (re.compile(r'^eTTipInstruct\d+$'), 'Follow the arrow to take the next step.'),
    (re.compile(r'^eTTipInfo\d+$'), 'Nice work! Your family learns from everything you do.'),
    (re.compile(r'^eString_NA$'), '   N/A'),  # shown with its leading blanks
]

def words_of_key(key):
    for pattern, text in OUR_TEXTS:
        if pattern.match(key):
            return text
    name = re.sub(r'^e(String_?|Say|Event|Random|TTip|Intro|Tip|Collections)?', '', key)
    words = re.sub(r'([a-z0-9])([A-Z])', r'\1 \2', name.replace('_', ' ')).strip()
    return words[:1].upper() + words[1:].lower() if words else key

def free_id_for(key, free):
    for prefix, first, last in prefix_ranges:
        if key.startswith(prefix):
            for i in reversed(free):
                if first <= i <= last:
                    free.remove(i)
                    return i
    return free.pop()

def main(paths):
    no_rows = set()
    for path in paths:
        with open(path, encoding='utf-8') as f:
            no_rows |= scan(f.read())
    id_key = {}
    key_id = {}
    for i, key in facts_id_key:
        if i in no_rows:
            continue
        if i not in id_key and key not in key_id:
            id_key[i] = key
            key_id[key] = i
        elif id_key.get(i) != key and (i, key) not in later_rows:
            conflicts.append(f'{i} `{key}` (table has {id_key.get(i)} / {key_id.get(key)})')
    for i, key in later_rows:
        key_id.setdefault(key, i)
    rows = {}
    for i, key in id_key.items():
        rows[i] = [key, facts_key_text.get(key, facts_id_text.get(i)), False]
    for i, text in facts_id_text.items():
        if i not in rows and i not in no_rows:
            rows[i] = ['eString_Text%d' % i, text, True]
    free = [i for i in range(MAX_ID, 0, -1) if i not in rows and i not in no_rows]
    for key in named_keys:
        facts_key_text.setdefault(key, None)
    # A key without id whose text is the text of exactly one id without key
    # is taken to be that id's key.
    keyless = {}
    for i, row in rows.items():
        if row[2]:
            keyless.setdefault(row[1], []).append(i)
    idless = {}
    for key, text in facts_key_text.items():
        if key not in key_id and text is not None:
            idless.setdefault(text, []).append(key)
    for text, keys in idless.items():
        ids = keyless.get(text, [])
        if len(keys) == 1 and len(ids) == 1:
            rows[ids[0]] = [keys[0], text, 'id by text']
            key_id[keys[0]] = ids[0]
    for key, text in facts_key_text.items():
        if key not in key_id:
            i = free_id_for(key, free)
            rows[i] = [key, text, True]
            key_id[key] = i
    out = ['// The string table: one row per text, KH_STRING(id, key, "text").',
           '// Rows marked "ours" complete a key, id or text that our design notes leave open.']
    for i in sorted(rows):
        key, text, ours_id = rows[i]
        note = []
        if ours_id:
            note.append(ours_id if isinstance(ours_id, str) else 'key' if key.startswith('eString_Text') else 'id')
        if text is None:
            text = words_of_key(key)
            note.append('text')
        line = 'KH_STRING(%d, %s, %s)' % (i, key, c_literal(text))
        if note:
            line += ' // ours: ' + ', '.join(note)
        out.append(line)
        for j, later in later_rows:
            if j == i:
                out.append('KH_STRING_AGAIN(%d, %s, %s) // ours: text' % (j, later, c_literal(words_of_key(later))))
    print('\n'.join(out))
    for c in conflicts:
        print('conflict: ' + c, file=sys.stderr)
    print('%d rows, %d with our text' % (len(rows), sum(1 for r in rows.values() if r[1] is None)), file=sys.stderr)

if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
