"""Readers of the passages that give string ids as a table or a numbered
list rather than in running text: the item and furniture rows, the
profession and level names, the achievements, and the tables whose columns
hold string ids. Each reader takes the lines of one document and returns
facts:

    ('text', id, text)   the id's text
    ('named', id)        an id without its text
    ('key', id, key)     the id's key as the documents give it
    ('ourkey', id, key)  a key we give, for an id the documents name without one
"""
import re

DASH = '[–-]'
ITEM_ROW = re.compile(r'(\d+) (\w+) \([^;)]*; (\d+)\)')
FURNITURE_NAME = re.compile(r'(\d+) (\w+)')
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def words_of_name(name):
    """"BBQPair" -> "BBQ Pair", "Groceries1" -> "Groceries 1"."""
    name = name.replace('_', ' ')
    name = re.sub(r'(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])|(?<=[A-Za-z])(?=\d)', ' ', name)
    return re.sub(r'\s+', ' ', name).strip()


def numbers(cell):
    """The ids of a table cell or list: "2209 to 2213", "888–894, 895 (13)";
    a count in brackets and anything after the first word are left out."""
    cell = re.sub(r'\([^)]*\)', '', cell)
    cell = re.sub(r'^.*\bids\b', '', cell)
    ids = []
    for m in re.finditer(r'(\d+)(?:\s*(?:' + DASH + r'|\bto\b)\s*(\d+))?|([A-Za-z]\w*)', cell):
        if m[3]:
            if m[3] not in ('and', 'or'):
                break
            continue
        first = int(m[1])
        last = int(m[2]) if m[2] else first
        ids.extend(range(first, last + 1))
    return ids


def cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def tables(lines):
    """(intro line, header cells, rows of cells) of every table."""
    i = 0
    while i < len(lines):
        if lines[i].startswith('|') and i + 1 < len(lines) and re.match(r'^\|[-| ]+\|$', lines[i + 1].strip()):
            intro = next((lines[j] for j in range(i - 1, -1, -1) if lines[j].strip()), '')
            header = cells(lines[i])
            rows = []
            j = i + 2
            while j < len(lines) and lines[j].startswith('|'):
                rows.append(cells(lines[j]))
                j += 1
            yield intro, header, rows
            i = j
        else:
            i += 1


def items(lines):
    """The item table: each used row gives its name text id; the
    description text id follows it, but for the exceptions the table's
    description sentence lists."""
    facts = []
    rule = next((l for l in lines if 'description text id (the name text id + 1' in l), None)
    if rule is None:
        return facts
    no_desc, shared, repeat = set(), {}, set()
    m = re.search(r'ids (\d+) and (\d+) have none', rule)
    if m:
        no_desc = {int(m[1]), int(m[2])}
    for m in re.finditer(r'outfits ([\d–\- ,and]+) share (\d+)', rule):
        for i in numbers(m[1]):
            shared[i] = int(m[2])
    m = re.search(r'(\d+) and (\d+) repeat their name text id', rule)
    if m:
        repeat = {int(m[1]), int(m[2])}
    start = next((n for n, l in enumerate(lines) if l.startswith('Rows in use, each written as: id, name')), None)
    if start is None:
        return facts
    for line in lines[start + 1:]:
        if line.strip() and not re.match(r'^\d', line):
            break
        for m in ITEM_ROW.finditer(line):
            item, name, name_id = int(m[1]), m[2], int(m[3])
            facts.append(('ourkey', name_id, 'eString_%sShortDesc' % name))
            if item in no_desc:
                continue
            desc = name_id if item in repeat else shared.get(item, name_id + 1)
            facts.append(('ourkey', desc, 'eString_%sLongDesc' % name))
            facts.append(('named', desc))
    return facts


def furniture(lines):
    """The furniture rows that give their two text ids; the documents give
    the keys: "eString_" + name + "ShortDesc" and + "LongDesc"."""
    facts = []
    for _, header, rows in tables(lines):
        if 'texts' not in header or 'name' not in header:
            continue
        at_name, at_texts = header.index('name'), header.index('texts')
        for row in rows:
            m = re.fullmatch(r'(\d+)/(\d+)', row[at_texts])
            if m:
                facts.append(('key', int(m[1]), 'eString_%sShortDesc' % row[at_name]))
                facts.append(('key', int(m[2]), 'eString_%sLongDesc' % row[at_name]))
    return facts


FURNITURE_ROW = re.compile(r'^FURNITURE\((\d+), "?(\w+)"?, \w+, -?\d+, \d+, \d+, (\d+), (\d+),', re.M)


def furniture_table(text):
    """The two texts of every row of the furniture table
    (src/Inventory/FurnitureDefs.inc), whose ids are ours where the
    documents give none; the keys are "eString_" + name + "ShortDesc" and
    + "LongDesc"."""
    facts = []
    for m in FURNITURE_ROW.finditer(text):
        facts.append(('ourkey', int(m[3]), 'eString_%sShortDesc' % m[2]))
        facts.append(('ourkey', int(m[4]), 'eString_%sLongDesc' % m[2]))
    return facts


def offset_names(lines):
    """Names kept as string base + index: the professions (listed by
    category as "id name (scale)") and the level names ("level "name"")."""
    facts = []
    for line in lines:
        m = re.search(r'profession p is string (\d+) \+ p', line)
        if m:
            base = int(m[1])
            start = next((n for n, l in enumerate(lines) if l.startswith('Professions by category')), len(lines))
            for row in lines[start + 1:]:
                if not row.startswith('- '):
                    break
                for p in re.finditer(r'(?:: |; )(\d+) ([^;(]+?) \(', row):
                    facts.append(('text', base + int(p[1]), p[2]))
        m = re.search(r'string ids (\d+) \+ level[^:]*:(.*)', line)
        if m:
            for p in re.finditer(r'(\d+) ' + QUOTED.pattern, m[2]):
                facts.append(('text', int(m[1]) + int(p[1]), p[2]))
    return facts


def achievements(lines):
    """The achievement list: title id, title, and the description under the
    next id."""
    facts = []
    for _, header, rows in tables(lines):
        if 'title id' not in header or 'description' not in header:
            continue
        at_id, at_title, at_desc = header.index('title id'), header.index('title'), header.index('description')
        for row in rows:
            title, desc = QUOTED.fullmatch(row[at_title]), QUOTED.fullmatch(row[at_desc])
            if row[at_id].isdigit() and title and desc:
                facts.append(('text', int(row[at_id]), title[1]))
                facts.append(('text', int(row[at_id]) + 1, desc[1]))
    return facts


def refusals(lines):
    """A numbered list that begins "Refusal text, first match:" gives its
    string ids after arrows ("same sex → 2020") and as "refusal 2021"."""
    facts = []
    for n, line in enumerate(lines):
        if 'Refusal text, first match:' not in line:
            continue
        for row in lines[n:]:
            if not re.match(r'^\d+\. ', row):
                break
            for m in re.finditer(r'(?:→|\brefusal) (\d+)\b', row):
                facts.append(('named', int(m[1])))
            if row.startswith(('5. Refusal', '5. ')):
                break
    return facts


STRING_COLUMNS = {'string', 'strings', 'ids', 'title', 'description', 'choice A', 'choice B', 'quotations'}


def id_columns(lines):
    """Tables whose columns hold string ids: a column headed "string", or,
    under a sentence that says the table holds string ids, the columns of
    ids, titles, descriptions, choices and quotations."""
    facts = []
    for intro, header, rows in tables(lines):
        says = re.search(r'string ids?\b', intro) is not None
        columns = [n for n, h in enumerate(header) if h in ('string', 'strings') or says and h in STRING_COLUMNS]
        for row in rows:
            for n in columns:
                if n < len(row):
                    facts.extend(('named', i) for i in numbers(row[n]))
    return facts


READERS = [items, furniture, offset_names, achievements, id_columns, refusals]


def read_sections(text):
    lines = text.splitlines()
    facts = []
    for reader in READERS:
        facts.extend(reader(lines))
    return facts
