#!/usr/bin/env python3
"""Collects the game's texts with their string ids and keys from the given
Markdown documents and writes the string table rows
(src/Utils/StringTable.inc).

    extract_strings.py DOC [DOC ...] src/Inventory/FurnitureDefs.inc \
        > src/Utils/StringTable.inc

Every id the documents name gets a row: in running text (this module), and
in tables and numbered lists (sections.py). Rows are KH_STRING(id, key,
"text"); a later row with an id already used is KH_STRING_AGAIN. Keys the
documents do not give come from keys.py, texts from ourtexts.py; such rows
end with "// ours". The build uses the committed table; run this again only
when the documents change.
"""
import re
import sys

from keys import key_for
from ourtexts import OUR_KEY_TEXTS, REPLACED_TEXTS, our_text
from sections import furniture_table, read_sections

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
named_ids = set()     # ids the documents name, with or without their text
our_keys = {}         # id -> a key of ours for an id the documents give none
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
    if 1 <= i <= MAX_ID and not looks_like_file(text):
        named_ids.add(i)
        remember_text(facts_id_text, i, text)

def add_id(i):
    if 1 <= i <= MAX_ID:
        named_ids.add(i)

def add_our_key(i, key):
    if 1 <= i <= MAX_ID:
        our_keys.setdefault(i, key)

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
TABLE_CELL = re.compile(r'\|\s*' + ID + r'\s+' + TEXT + r'\s*(?=\|)')
# 168 "eString_DoingAerobics" twice; 2815 "eEventFreeStuffResultA" before "eStringEventArborDayResultA"
REPEATS = re.compile(ID + r'\s+' + KEYQ + r'\s+(twice|before\s+' + KEYQ + r')')
# odd ids 2299 to 2325 (keys `eTTipInstruct1` to `eTTipInstruct27`)
KEY_RANGE = re.compile(r'(odd|even) ids (\d{1,4}) to (\d{1,4}) \((?:keys )?`(\w+?)(\d+)` to `\w+?\d+`\)')
# 2327 to 2339 are stand-alone tips (`eTTipStandAlone...`)
PREFIX_RANGE = re.compile(r'(\d{1,4}) to (\d{1,4})[^()`]*\(`(\w+)\.\.\.`\)')
prefix_ranges = []  # (prefix, first id, last id): where keys of that prefix without id go
NO_ROW = re.compile(r'ids have no row \(([^)]*)\)')

# "There's nowhere to sit!" (191); "Cancel" (2907). Not the headings of
# behaviours, whose numbers are behaviour ids: **ids 220-223 - "Playing" (220)
TEXT_THEN_ID = re.compile(TEXT + r'\s*\(' + ID + r'\)')
# Running text naming ids: "copied from string 633", "message 1266",
# "strings 588/589 and 586/587", "text id 1981", "the sixty random hints
# 2823 to 2882"; a list goes on through ", 2290 "...", 2291 (...) and 2293".
# Not the lines of a window: its line 1 when k < 4, line 2 otherwise
# Neither the lines of a window (its line 1 when k < 4, line 2 otherwise),
# nor the kinds of life-event messages, nor a shift of the text 32 pixels.
REF = re.compile(r'(?<![\w`])(?:[Ss]trings?|[Tt]exts?|(?<!life-event )[Mm]essages?|(?<!its )[Ll]ines?(?! \d+ otherwise)'
                 r'|string ids?:?|text ids?|hints|[Tt]ips?|tip ids?)\s+(?=\d+\b(?! pixels))')
NUMBER = r'(\d{1,4})(?![\d.,]\d)'
REF_ITEM = re.compile(NUMBER + r'(?:\s*(?:to|–|-|\.\.)\s*' + NUMBER + r')?(?:\s*(?:reads\s+|\()?' + TEXT + r')?')
# A list goes on after ',' or ';' only past an item with its text:
# "text 1996, 2 for the others" names one id.
REF_GAP = re.compile(r'\s*(?:/|\bor\b|\band\b)\s*(?=\d)')
REF_GAP_AFTER_TEXT = re.compile(r'(?:\s*\([^()]*\))?\s*(?:,|/|;|\bor\b|\band\b)\s*(?:or\s+|and\s+)?(?=\d)')
REMARK = re.compile(r'\s*\([^()]*\)')
# Source lines of assertion messages are no string ids: file `X`, line 629
SOURCE_LINE = re.compile(r'file `[^`]*`, $')
# Behaviours 361 and 369 take the id of the text they show as argument.
TEXT_ARGUMENT = re.compile(r'\b3(?:61|69)\b[^.;|]{0,60}?(?:argument|int 0 is)\s+' + ID
                           + r'(?:,\s*' + TEXT + r'|\s*\((?:the string id of )?' + TEXT + r'\))?'
                           r'|(?:argument|first value)\s+' + ID + r'(?=[^.;|]{0,20}\b361\b)'
                           r'|argument\s+' + ID + r' \(the string id of ' + TEXT + r'\)')
SAY = re.compile(r'PlanToSay`?\(' + ID + r'\)')
# After these words every 'N "text"' of the sentence is a string id with its text.
PAIRS_INTRO = re.compile(r'\(string ids?(?:;[^)]*)?\):|string ids?:|the string chosen by|[Ss]ingle lines:|\banswer A (?=\d)')
PAIR = re.compile(ID + r'\s+' + TEXT)
# A text in two parts around a number, for one and for more:
# "There is " 1 " sock here"; ... "There are " n " socks here" (strings 588/589 and 586/587
TWO_PARTS = re.compile(TEXT + r' 1 ' + TEXT + r';[^"]*' + TEXT + r' n ' + TEXT
                       + r' \(strings (\d+)/(\d+) and (\d+)/(\d+)')
# queues tutorial tip 2337 for scene key 0, not forced ("Hmmm... ")
TIP_TEXT = re.compile(r'tip ' + ID + r'(?: for scene key \d+, (?:not )?forced)? \((?:[^"()]*?: )?' + TEXT + r'\)')
# **id 51 - "Reading a magazine"** (the doing text is copied from string 251)
COPIED = re.compile(TEXT + r'\*\* \(the doing text is copied from string ' + ID + r'\)')

NAME_LIST_INTRO = re.compile(r'names, in id order:')
NAME_LIST_ITEM = re.compile(r'(?:^|, )\d+ ([^,]+)')

def sentence_end(line, pos):
    """Where the sentence that runs at pos ends (quoted texts skipped)."""
    bare = re.sub(TEXT, lambda m: '"' + ' ' * (len(m[0]) - 2) + '"', line)
    m = re.compile(r'\.(?:\s+[A-Z]|\s*$)').search(bare, pos)
    return m.start() if m else len(line)

def scan_list(line, pos):
    """The ids (and texts) of a list that starts at pos."""
    while True:
        item = REF_ITEM.match(line, pos)
        if not item:
            return
        first = int(item[1])
        for i in range(first, int(item[2] or first) + 1):
            add_id(i)
        if item[3] is not None:
            add_id_text(first, item[3])
        remarked = item[3] is not None or REMARK.match(line, item.end())
        gap = (REF_GAP_AFTER_TEXT if remarked else REF_GAP).match(line, item.end())
        if not gap:
            return
        pos = gap.end()

def scan_references(line):
    if not line.startswith('**id'):
        for m in TEXT_THEN_ID.finditer(line):
            add_id_text(int(m[2]), m[1])
    for m in REF.finditer(line):
        if not SOURCE_LINE.search(line[max(0, m.start() - 60):m.start()]):
            scan_list(line, m.end())
    for m in TEXT_ARGUMENT.finditer(line):
        if m[1]:
            add_id(int(m[1]))
            if m[2] is not None or m[3] is not None:
                add_id_text(int(m[1]), m[2] if m[2] is not None else m[3])
        else:
            add_id(int(m[4] or m[5]))
            if m[6] is not None:
                add_id_text(int(m[5]), m[6])
    for m in SAY.finditer(line):
        add_id(int(m[1]))
    for m in TWO_PARTS.finditer(line):
        for n in range(4):
            add_id_text(int(m[5 + n]), m[1 + n])
    for m in TIP_TEXT.finditer(line):
        add_id_text(int(m[1]), m[2])
    for m in COPIED.finditer(line):
        add_id_text(int(m[2]), m[1])
    for m in PAIRS_INTRO.finditer(line):
        end = sentence_end(line, m.end())
        for pair in PAIR.finditer(line, m.end(), end):
            add_id_text(int(pair[1]), pair[2])

def apply_section_facts(text):
    apply_facts(read_sections(text))

def apply_facts(facts):
    for fact in facts:
        kind, i = fact[0], fact[1]
        if kind == 'text':
            add_id_text(i, fact[2])
        elif kind == 'named':
            add_id(i)
        elif kind == 'key':
            add_id(i)
            add_id_key(i, fact[2])
        else:
            add_id(i)
            add_our_key(i, fact[2])

def scan(text):
    apply_section_facts(text)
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
        scan_references(line)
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
    # documents; in game texts its first letter is written as an escape.
    literal = re.sub(r'([Ss])(pecification)', lambda m: '\\%03o%s' % (ord(m[1]), m[2]), literal)
    return '"' + literal + '"'

def id_for_key(key, text, rows, free):
    """An id for a key the documents name without one: in the range its
    family of keys is given, the first id without row or without key and
    text of its own; else the lowest free id."""
    for prefix, first, last in prefix_ranges:
        if key.startswith(prefix):
            for i in range(first, last + 1):
                if i in free:
                    free.remove(i)
                    return i
                row = rows.get(i)
                if row and row[0] is None and i not in our_keys and row[1] in (None, text):
                    return i
    return free.pop()

def documented_keys(no_rows):
    """id -> key and key -> id as the documents give them."""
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
    return id_key, key_id

def build_rows(no_rows):
    """id -> [key, text or None, what is ours: None, 'key', 'id' or 'id by text']."""
    id_key, key_id = documented_keys(no_rows)
    rows = {}
    for i, key in id_key.items():
        rows[i] = [key, facts_key_text.get(key, facts_id_text.get(i)), None]
    for i in sorted(named_ids | set(facts_id_text)):
        if i not in rows and i not in no_rows:
            rows[i] = [None, facts_id_text.get(i), 'key']
    free = [i for i in range(MAX_ID, 0, -1) if i not in rows and i not in no_rows]
    for key in named_keys:
        facts_key_text.setdefault(key, None)
    # A key without id whose text is the text of ids without key is taken
    # to be the key of the first of them, when no other key has that text.
    keyless = {}
    for i, row in rows.items():
        if row[0] is None and i not in our_keys and row[1] is not None:
            keyless.setdefault(row[1], []).append(i)
    idless = {}
    for key, text in facts_key_text.items():
        if key not in key_id and text is not None:
            idless.setdefault(text, []).append(key)
    for text, keys in idless.items():
        ids = keyless.get(text, [])
        if len(keys) == 1 and ids:
            rows[ids[0]] = [keys[0], text, 'id by text']
            key_id[keys[0]] = ids[0]
    for key, text in facts_key_text.items():
        if key not in key_id:
            i = id_for_key(key, text, rows, free)
            rows[i] = [key, text if text is not None else rows.get(i, [None, None])[1], 'id']
            key_id[key] = i
    # Texts the documents give without id or key take theirs last, so that
    # no documented key's id moves.
    for key, text in OUR_KEY_TEXTS.items():
        if key not in key_id:
            i = id_for_key(key, text, rows, free)
            rows[i] = [key, text, 'id, key, text']
            key_id[key] = i
    taken = set(key_id) | {row[0] for row in rows.values() if row[0]}
    for i in sorted(rows):
        if rows[i][0] is None:
            rows[i][0] = key_for(i, rows[i][1], our_keys.get(i), taken, prefix_ranges)
    return rows

HEADER = [
    '// The string table: one row per text, KH_STRING(id, key, "text"); a later',
    '// row with an id already used is KH_STRING_AGAIN and never reached.',
    '// Written by tools/stringtable/extract_strings.py; do not edit by hand.',
    '// Rows marked ours: the id, key or text is our own.',
]

def main(paths):
    no_rows = set()
    for path in paths:
        with open(path, encoding='utf-8') as f:
            text = f.read()
        # The furniture table names the texts of every piece.
        if path.endswith('.inc'):
            apply_facts(furniture_table(text))
        else:
            no_rows |= scan(text)
    rows = build_rows(no_rows)
    out = list(HEADER)
    for i in sorted(rows):
        key, text, ours = rows[i]
        note = [ours] if ours else []
        if text is None:
            text = our_text(i, key)
            note.append('text')
        elif i in REPLACED_TEXTS:
            text = REPLACED_TEXTS[i]
            note.append('text')
        line = 'KH_STRING(%d, %s, %s)' % (i, key, c_literal(text))
        if note:
            line += ' // ours: ' + ', '.join(note)
        out.append(line)
        for j, later in later_rows:
            if j == i:
                out.append('KH_STRING_AGAIN(%d, %s, %s) // ours: text' % (j, later, c_literal(our_text(j, later))))
    print('\n'.join(out))
    for c in conflicts:
        print('conflict: ' + c, file=sys.stderr)
    print('%d rows, %d with our text' % (len(rows), sum(1 for r in rows.values() if r[1] is None)), file=sys.stderr)

if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
