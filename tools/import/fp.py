#!/usr/bin/env python3
"""Writes the FP sources of the edition that come from public data.

Reads the copies of the public files in tools/import/sources/fp/ (their
origin and terms are in that folder's README.md) and the hand-kept choices
in tools/import/fp-mapping.txt, and writes:

  edition/fp/centres/cataluna.txt   Catalan centres (Departament d'Educació)
  edition/fp/centres/baleares.txt   Balearic centres and cycles, 2015-16 or later (Govern de les Illes Balears)
  edition/fp/centres/malaga.txt     Málaga centres and cycles (Junta de Andalucía)
  edition/fp/centres/extremadura.txt  Extremadura centres of the computing family (Junta de Extremadura)
  edition/fp/centres/castilla-y-leon-offer.txt  Castilla y León centres and cycles (Junta de Castilla y León)
  edition/fp/centres/madrid-offer.txt  Madrid public centres and cycles, 2023-24 (Comunidad de Madrid)
  edition/fp/centres/pais-vasco-offer.txt  Basque public centres and cycles, about 2025-26 (Gobierno Vasco)
  edition/fp/cas/certificates.txt   professional certificates (INCUAL / SEPE)
  edition/fp/LANG/certificates.txt  their names in Catalan/Valencian, Galician and Basque
                                    (translations kept in tools/import/fp-certificate-names.tsv)

Run from anywhere: python3 tools/import/fp.py. The build never runs it; its
outputs are committed, and running it again reproduces them byte for byte.
"""

import csv
import pathlib
import re
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCES = ROOT / "tools" / "import" / "sources" / "fp"
MAPPING = ROOT / "tools" / "import" / "fp-mapping.txt"
CERTIFICATE_NAMES = ROOT / "tools" / "import" / "fp-certificate-names.tsv"
EDITION = ROOT / "edition" / "fp"

NAME_WIDTH = 26       # a centre's name on a town's line
ZONED_NAME_WIDTH = 25  # Catalan lines carry a comarca character
CITY_NAME_WIDTH = 35  # city places list names only; the town list shows 35
TOWN_WIDTH = 17
GRADES = ("higher", "intermediate", "basic")
CERTIFICATE_LINES = 250  # the program's certificah table; certifica runs parallel to it
CERTIFICATE_FIELDS = 9
CERTIFICATE_NAME_WIDTH = 59
DESCRIPTION_WIDTH = 83
# Words a certificate name shortened by whole words may not end with.
HANGING_WORDS = ("a", "al", "amb", "as", "con", "d", "da", "das", "do", "dos", "dun", "e", "en", "na", "no", "o",
                 "os", "para", "per", "por", "sobre", "un", "una")
# Each language's folder and its words for a certificate's description.
LANGUAGES = (("catVal", "Catalan/Valencian", "Nivell {level}.", "Qualificació {code}: {name}"),
             ("galego", "Galician", "Nivel {level}.", "Cualificación {code}: {name}"),
             # The Basque head noun comes last: a short prefix leaves the whole name room.
             ("euskera", "Basque", "{level}. maila,", "{code}: {name}"))


def read_mapping(path):
    sections, current = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1], [])
        else:
            current.append(line.split("\t"))
    return sections


def read_tsv(name):
    with open(SOURCES / name, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def folded(text):
    """A cycle name compared without case, accents, punctuation or the (Pefpb) mark."""
    text = re.sub(r"\(Pefpb\)", "", text)
    text = unicodedata.normalize("NFKD", text)
    text = "".join(c for c in text if not unicodedata.combining(c))
    return " ".join(re.sub(r"[^a-z0-9]+", " ", text.lower()).split())


class Fitter:
    """Fits names and towns to their columns: a name of the mapping's list, or
    fixed spellings, then the mapping's shortenings in order while too long,
    then whole words dropped from the end."""

    def __init__(self, mapping, hanging=()):
        self.spellings = [(a, b) for a, b in mapping["spellings"]]
        self.shortenings = [(a, b) for a, b in mapping["shortenings"]]
        self.names = dict(mapping.get("names", []))
        self.hanging = set(hanging)

    def hanging_word(self, word):
        """A word a shortened name may not end with: one of the given words, or
        an elided or comma-ended word, when such words are given."""
        return bool(self.hanging) and (word.lower() in self.hanging or word.endswith(("'", ",")))

    def shortened(self, text, width):
        """The text spelled, then shortened one shortening at a time until it fits."""
        text = self.spelled(text.strip())
        for long, short in self.shortenings:
            if len(text) <= width:
                break
            text = text.replace(long, short)
        return text

    def fits_whole(self, text, width):
        """The text as a name of the list or after the shortenings, when that fits."""
        if text in self.names:
            return self.names[text]
        text = self.shortened(text, width)
        return text if len(text) <= width else None

    def spelled(self, text):
        for long, short in self.spellings:
            text = text.replace(long, short)
        return text

    def fit(self, text, width):
        if text in self.names:
            return self.names[text]
        text = self.shortened(text, width)
        if len(text) <= width:
            return text
        words = text.split()
        while len(" ".join(words)) > width and len(words) > 1:
            words.pop()
            while len(words) > 1 and (words[-1] in ("de", "del", "dels", "des", "i", "y", "la", "les", "el", "los", "-")
                                      or self.hanging_word(words[-1])):
                words.pop()
        text = " ".join(words)
        if text.count("(") > text.count(")"):
            text = text[: text.rindex("(")].rstrip()
        return text[:width]


def town_of(locality):
    """The municipality of a locality written "Locality (Municipality)"."""
    match = re.fullmatch(r"(.*?) \((.*)\)", locality)
    return match.group(1) if match else locality


def record(key, fields, comments=()):
    lines = ["== " + key]
    lines += ["# " + c for c in comments]
    for name, value in fields:
        if value:
            lines.append(f"{name}: {value}")
    return "\n".join(lines) + "\n"


def titles_fields(titles):
    return [(g, " ".join(titles.get(g, []))) for g in GRADES]


def add_title(titles, grade, key):
    if key not in titles.setdefault(grade, []):
        titles[grade].append(key)


def teaching(centres):
    """(code, source row, titles) of the centres with a title, by code."""
    for code in sorted(centres):
        if centres[code]["titles"]:
            yield code, centres[code]["row"], centres[code]["titles"]


def write(path, header, records):
    text = "".join("# " + h + "\n" if h else "#\n" for h in header) + "\n" + "\n".join(records)
    path.write_text(text, encoding="utf-8")


# --- Catalonia -------------------------------------------------------------

CATALAN_PROVINCES = {"6": "Barcelona (provincia)", "7": "Girona", "8": "Lleida", "9": "Tarragona"}
BARCELONES_TOWNS = ("L'Hospitalet de Llobregat", "Badalona", "Santa Coloma de Gramenet", "Sant Adrià de Besòs")


def comarca_codes():
    codes = {}
    for line in (ROOT / "edition" / "geography" / "comarcas.txt").read_text(encoding="utf-8").splitlines():
        parts = line.split("\t")
        if len(parts) == 3 and not line.startswith("#"):
            codes[parts[2]] = parts[1]
    return codes


def catalan_titles(row, mapping):
    """Illustrative cycles for the levels the centre teaches."""
    levels = dict(mapping["catalan-levels"])
    grades = [levels[c] for c in row["fp_study_codes"].split("|") if c in levels]
    rules = mapping["catalan-cycles"]
    default = {g: keys.split() for g, keys in mapping["catalan-default"]}
    word = next((w for w, _, _ in rules if w in row["name"]), None)
    chosen = {g: keys.split() for w, g, keys in rules if w == word}
    start = int(row["centre_code"]) % 97
    titles = {}
    for grade in grades:
        target = grade.split("-")[-1]
        if grade in chosen:
            keys = chosen[grade]
        else:
            pool = default[grade]
            keys = [pool[(start + i) % len(pool)] for i in range(min(2, len(pool)))]
        for key in keys:
            if key not in titles.setdefault(target, []):
                titles[target].append(key)
    return titles


def catalonia(mapping, fitter):
    codes = comarca_codes()
    aliases = dict(mapping["catalan-comarcas"])
    districts = dict(mapping["barcelona-districts"])
    records = []
    for row in sorted(read_tsv("fp_centres_catalunya.tsv"), key=lambda r: r["centre_code"]):
        titles = catalan_titles(row, mapping)
        if not titles:
            continue  # no FP cycle: only programmes of another kind
        town = row["town"]
        if town == "Barcelona":
            place = "Barcelona (ciudad)" if row["public"] == "yes" else "Barcelona ciudad (privados)"
            zone, shown_town, width = districts[row["zone_service"]], None, CITY_NAME_WIDTH
        else:
            comarca = aliases.get(row["comarca"], row["comarca"])
            place = CATALAN_PROVINCES[codes[comarca][0]] if comarca != "Barcelonès" else "Barcelona (provincia)"
            zone = town if comarca == "Barcelonès" else comarca
            shown_town, width = fitter.fit(town_of(town), TOWN_WIDTH), ZONED_NAME_WIDTH
        fields = [("place", place), ("zone", zone), ("town", shown_town),
                  ("name", fitter.fit(row["name"], width)), ("phone", row["phone"])]
        records.append(record("cat-" + row["centre_code"], fields + titles_fields(titles),
                              ["ILLUSTRATIVE cycles (the source gives the levels taught)"]))
    write(EDITION / "centres" / "cataluna.txt", [
        "Centres of Catalonia that teach FP cycles, written by tools/import/fp.py: do not edit.",
        "Name, town, comarca, telephone and levels taught: Departament d'Educació -",
        "Generalitat de Catalunya (centres.json of its innovation-programme map, EUPL-1.2).",
        "The cycles of each centre are ILLUSTRATIVE, chosen from its name and levels",
        "(tools/import/fp-mapping.txt); names and towns shortened to fit their columns.",
    ], records)
    return len(records)


# --- Illes Balears ---------------------------------------------------------

def balearics(mapping, fitter):
    cycles = {code: (grade, key) for code, grade, key in mapping["balearic-cycles"]}
    centres = {}
    for row in read_tsv("fp_centres_illes_balears_2013_14.tsv"):
        centre = centres.setdefault(row["centre_code"], {"row": row, "titles": {}})
        if row["cycle_code_regional"] in cycles:
            add_title(centre["titles"], *cycles[row["cycle_code_regional"]])
    records = []
    for code, row, titles in teaching(centres):
        fields = [("place", "Illes Balears"), ("town", fitter.fit(row["town"], TOWN_WIDTH)),
                  ("name", fitter.fit(row["centre_name"], NAME_WIDTH)), ("offer", "2015-16 or later")]
        records.append(record("ib-" + code, fields + titles_fields(titles)))
    write(EDITION / "centres" / "baleares.txt", [
        "Centres of the Illes Balears and the cycles they taught, written by tools/import/fp.py:",
        "do not edit. Source: Govern de les Illes Balears, FP offer of 2015-16 or later (it has",
        "the basic titles created in 2015; the nearest complete list to 2016/17). Telephones unknown, left blank. Names and towns shortened",
        "to fit their columns.",
    ], records)
    return len(records)


# --- Málaga ----------------------------------------------------------------

def malaga(mapping, fitter):
    offers = sorted(mapping["malaga-offers"], key=lambda o: -len(o[0]))
    cycles = {(grade, folded(name)): key for grade, name, key in mapping["malaga-cycles"]}
    towns = {t: (place, shown) for t, place, shown in mapping["malaga-towns"]}
    centres, skipped = {}, set()
    for row in read_tsv("fp_centres_malaga.tsv"):
        centre = centres.setdefault(row["centre_code"], {"row": row, "titles": {}})
        grade = next((g for prefix, g in offers if row["offer_type"].startswith(prefix)), None)
        if grade is None:
            continue
        candidates = GRADES[:2] if grade == "any" else (grade,)
        found = [(g, cycles[(g, folded(row["cycle_name"]))]) for g in candidates
                 if (g, folded(row["cycle_name"])) in cycles]
        if not found:
            skipped.add(row["cycle_name"])
            continue
        add_title(centre["titles"], *found[0])
    records = []
    for code, row, titles in teaching(centres):
        place, shown = towns.get(row["town"], ("Málaga (provincia)", row["town"]))
        city = place == "Málaga (capital)"
        fields = [("place", place), ("town", None if city else fitter.fit(shown, TOWN_WIDTH)),
                  ("name", fitter.fit(row["centre_name"], CITY_NAME_WIDTH if city else NAME_WIDTH)),
                  ("offer", "2025-26")]
        records.append(record("mal-" + code, fields + titles_fields(titles)))
    write(EDITION / "centres" / "malaga.txt", [
        "Public centres of the province of Málaga and their cycles, written by tools/import/fp.py:",
        "do not edit. Source: Junta de Andalucía, FP offer of the province (2025-26), kept to",
        "the titles of the 2016/17 catalogue; cycles created later are left out. Telephones",
        "unknown, left blank. Names and towns shortened to fit their columns.",
    ], records)
    return len(records), sorted(skipped)


# --- Extremadura ----------------------------------------------------------

def slug(text):
    return "-".join(folded(text).split())


def extremadura(mapping, fitter):
    grades = dict(mapping["extremadura-grades"])
    cycles = dict(mapping["extremadura-cycles"])
    towns = {t: (place, shown) for t, place, shown in mapping["extremadura-towns"]}
    centres = {}
    for row in read_tsv("fp_centres_extremadura_ifc.tsv"):
        centre = centres.setdefault((row["town"], row["centre_name"]), {})
        add_title(centre, grades[row["grade"]], cycles[row["cycle_name"]])
    records = []
    for (town, name), titles in sorted(centres.items(), key=lambda c: (slug(c[0][0]), slug(c[0][1]))):
        place, shown = towns[town]
        fields = [("place", place), ("town", shown), ("name", fitter.fit(name, NAME_WIDTH)), ("offer", "about 2020")]
        records.append(record("ext-" + slug(fitter.spelled(name)) + "-" + slug(shown), fields + titles_fields(titles)))
    write(EDITION / "centres" / "extremadura.txt", [
        "Centres of Extremadura that teach cycles of the computing family, written by",
        "tools/import/fp.py: do not edit. Source: Junta de Extremadura, offer of the",
        "Informática y Comunicaciones family (about 2020, the nearest year found to 2016/17);",
        "no other family of Extremadura is known from a source. Telephones unknown, left blank.",
    ], records)
    return len(records)


# --- Castilla y León -------------------------------------------------------

LOWER_WORDS = ("de", "del", "y", "e", "da")
ARTICLES = ("el", "la", "los", "las")
CENTRE_KINDS = ("IES", "CIFP")


def title_case(name):
    """A name the offer writes in capitals, as the centre writes it: kinds and
    Roman numerals in capitals, particles in lower case, an article after the
    kind capitalised."""
    words = name.split()
    shown = []
    for i, word in enumerate(words):
        lower = word.lower()
        first = i == 0 or (i == 1 and words[0] in CENTRE_KINDS)
        if "-" in word and all(p.isalpha() and p not in CENTRE_KINDS for p in word.split("-")):
            shown.append("-".join(p[0] + p[1:].lower() for p in word.split("-")))
        elif word in CENTRE_KINDS or re.fullmatch(r"[IVX]+", word) or not word.isalpha():
            shown.append(word)
        elif lower in LOWER_WORDS or (lower in ARTICLES and not first):
            shown.append(lower)
        else:
            shown.append(lower[0].upper() + lower[1:])
    return " ".join(shown)


def phone_digits(phone):
    digits = re.sub(r"\D", "", phone)
    return digits if len(digits) == 9 else None


def castilla_y_leon(mapping, fitter):
    grades = dict(mapping["castilla-y-leon-grades"])
    cycles = {code: (folded(name), key) for code, name, key in mapping["castilla-y-leon-cycles"]}
    towns = dict(mapping["castilla-y-leon-towns"])
    names = dict(mapping["castilla-y-leon-names"])
    centres, skipped = {}, set()
    for row in read_tsv("fp_centres_castilla_y_leon.tsv"):
        centre = centres.setdefault(row["centre_code"], {"row": row, "titles": {}})
        code = row["cycle_code"].removesuffix("d") if row["modality"] == "Distancia" else row["cycle_code"]
        if code not in cycles:
            skipped.add(row["cycle_name"])
            continue
        name, key = cycles[code]
        if folded(row["cycle_name"].removesuffix(" (distancia)")) != name:
            sys.exit(f"fp_centres_castilla_y_leon.tsv: {row['cycle_code']} is not {row['cycle_name']}")
        add_title(centre["titles"], grades[row["level"]], key)
    records = []
    for code, row, titles in teaching(centres):
        name = names.get(row["centre_name"]) or fitter.fit(title_case(row["centre_name"]), NAME_WIDTH)
        fields = [("place", row["province"]), ("town", fitter.fit(towns.get(row["town"], row["town"]), TOWN_WIDTH)),
                  ("name", name), ("phone", phone_digits(row["phone"])), ("offer", "2022-23 or later")]
        records.append(record("cyl-" + code, fields + titles_fields(titles)))
    write(EDITION / "centres" / "castilla-y-leon-offer.txt", [
        "Public centres of Castilla y León and their cycles, written by tools/import/fp.py:",
        "do not edit. Source: Junta de Castilla y León, open data of the FP offer (2022-23 or",
        "later), kept to the titles of the 2016/17 catalogue; cycles created later are left",
        "out. Telephones from the same source. Names and towns shortened to fit their columns.",
    ], records)
    return len(records), sorted(skipped)


# --- Madrid and the Basque Country (offers of later courses) ---------------

def catalogue_names(mapping):
    """(grade, folded name) -> title keys, from the title lists and the Málaga
    and Castilla y León names; the mapping's later-offer names override."""
    known = {}
    for grade in GRADES:
        key = None
        for line in (EDITION / "cas" / f"{grade}.txt").read_text(encoding="utf-8").splitlines():
            if line.startswith("== "):
                key = line[3:]
            elif line.startswith("name: ") and key:
                known[(grade, folded(line[6:]))] = [key]
    for grade, name, key in mapping["malaga-cycles"]:
        known[(grade, folded(name))] = [key]
    grades = dict(mapping["castilla-y-leon-grades"])
    levels = {"B": grades["Grado Básico"], "M": grades["Grado Medio"], "S": grades["Grado Superior"]}
    for code, name, key in mapping["castilla-y-leon-cycles"]:
        if code[-1] in levels:
            known[(levels[code[-1]], folded(name))] = [key]
    for grade, name, keys in mapping["later-offer-cycles"]:
        known[(grade, offer_name(name))] = [] if keys == "-" else keys.split()
        known[(None, offer_name(name))] = (grade, known[(grade, offer_name(name))])
    return known


def offer_name(cycle):
    """A cycle's name compared without its law mark: "(LOE)", "(LOE-LOMCE)"."""
    return folded(re.sub(r"\((LOE|LOE-LOMCE)\)", "", cycle))


def offer_titles(known, grade, cycle, skipped):
    """The title keys of a cycle of a later offer; none when it is outside the
    catalogue. A cycle without a grade takes the mapping's grade, or else
    matches a name of one grade only."""
    name = offer_name(cycle)
    found = [known[(None, name)]] if not grade and (None, name) in known else [(g, known[(g, name)]) for g in ((grade,) if grade else GRADES) if (g, name) in known]
    if len(found) != 1:
        sys.exit(f"unknown or ambiguous cycle \"{cycle}\" ({grade or 'no grade'}): add it to [later-offer-cycles]")
    if not found[0][1]:
        skipped.add(cycle)
    return found[0]


def capitalised(text):
    """A town written in capitals, as the town writes itself."""
    words = []
    for word in text.lower().split():
        parts = re.split(r"([-/])", word)
        word = "".join(p if p in "-/" or (p in LOWER_WORDS and words) else p[:1].upper() + p[1:] for p in parts)
        words.append(word)
    return " ".join(words)


def inverted(town):
    """"Rozas de Madrid, Las" -> "Las Rozas de Madrid"."""
    match = re.fullmatch(r"(.*), (La|El|Las|Los)", town)
    return f"{match.group(2)} {match.group(1)}" if match else town


def later_offer(rows, known, centre_key):
    centres, skipped = {}, set()
    for row in rows:
        centre = centres.setdefault(centre_key(row), {"row": row, "titles": {}})
        grade, keys = offer_titles(known, row["grade"], row["cycle"], skipped)
        for key in keys:
            add_title(centre["titles"], grade, key)
    return centres, skipped


def madrid(mapping, fitter, known):
    zones = dict(mapping["madrid-zones"])
    areas = dict(mapping["madrid-areas"])
    rows = [r for r in read_tsv("fp_centres_madrid_2023.tsv") if r["ownership"] == "public"]
    centres, skipped = later_offer(rows, known, lambda r: r["centre_code"])
    records = []
    for code, row, titles in teaching(centres):
        town = inverted(row["municipality"])
        name = f"{row['centre_type']} {title_case(row['centre_name'])}"
        fields = [("place", areas[row["dat_area"]]), ("zone", zones.get(row["district"] or row["municipality"], row["district"] or town)),
                  ("town", fitter.fit(town, TOWN_WIDTH)), ("name", fitter.fit(name, ZONED_NAME_WIDTH)),
                  ("phone", phone_digits(row["telephone"])), ("offer", "2023-24")]
        records.append(record("mad-" + code, fields + titles_fields(titles)))
    write(EDITION / "centres" / "madrid-offer.txt", [
        "Public centres of the Comunidad de Madrid and their cycles, written by tools/import/fp.py:",
        "do not edit. Source: Comunidad de Madrid - Buscador de centros educativos, offer of the",
        "course 2023-24 (a later course than 2016/17), kept to the titles of the 2016/17",
        "catalogue; cycles created later and specialisation courses are left out. Telephones",
        "from the same source. Names and towns shortened to fit their columns.",
    ], records)
    return len(records), sorted(skipped)


def basque_town(town):
    """The first of a town's two official names."""
    return capitalised(re.split(r"\s*/\s*", town)[0])


def basque_country(mapping, fitter, known):
    places = dict(mapping["basque-territories"])
    grades = dict(mapping["basque-grades"])
    rows = [dict(r, grade=grades.get(r["grade_by_name_match"], ""))
            for r in read_tsv("fp_centres_euskadi_2025.tsv") if r["ownership"] == "public"]
    centres, skipped = later_offer(rows, known, lambda r: r["centre_code"])
    records = []
    for code, row, titles in teaching(centres):
        # A name in Castilian and Basque, "HOSTELERÍA/OSTALARITZA", shows the first.
        shown = re.split(r"\s*/\s*", row["centre_name"])[0]
        name = " ".join(w for w in (row["centre_type"], title_case(shown)) if w)
        town = basque_town(row["municipality"])
        city = town == "Bilbao"  # a city place, listed by name
        fields = [("place", "Bilbao" if city else places[row["territory"]]),
                  ("town", None if city else fitter.fit(town, TOWN_WIDTH)),
                  ("name", fitter.fit(name, CITY_NAME_WIDTH if city else NAME_WIDTH)), ("phone", phone_digits(row["telephone"])),
                  ("offer", "2025-26")]
        records.append(record("eus-" + code, fields + titles_fields(titles)))
    write(EDITION / "centres" / "pais-vasco-offer.txt", [
        "Public centres of the Basque Country and their cycles, written by tools/import/fp.py:",
        "do not edit. Source: Gobierno Vasco - Departamento de Educación, centre lists per",
        "cycle (about 2025-26, a later course than 2016/17) and its directory of centres for",
        "telephones, kept to the titles of the 2016/17 catalogue; cycles created later are",
        "left out. Names and towns shortened to fit their columns.",
    ], records)
    return len(records), sorted(skipped)


# --- Professional certificates ---------------------------------------------

def family_order():
    keys = []
    for line in (EDITION / "cas" / "families.txt").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            keys.append(line.split("\t")[0])
    return keys


def selected_certificates(certificates, linked):
    """Every certificate of levels 1 and 2; then level-3 certificates whose
    qualification belongs to an FP title, one family at a time in turn, while
    the tables have room."""
    order = family_order()
    chosen = [c for c in certificates if c["level"] in ("1", "2")]

    def lines(selection):
        return CERTIFICATE_FIELDS + len({c["family_code"] for c in selection}) + len(selection)

    queues = {f: [c for c in certificates if c["level"] == "3" and c["family_code"] == f
                  and c["qualification_code"] in linked] for f in order}
    while any(queues.values()):
        for family in order:
            if queues[family] and lines(chosen + queues[family][:1]) <= CERTIFICATE_LINES:
                chosen.append(queues[family].pop(0))
            else:
                queues[family] = []
    return sorted(chosen, key=lambda c: (order.index(c["family_code"]), c["code"]))


def describe(certificate, level, qualification, qualification_name, fitter):
    """The level and the qualification; a qualification name too long for the
    line is fitted on its own (rephrased where the mapping says how)."""
    text = level.format(level=certificate["level"])
    if not certificate["qualification_code"]:
        return text
    full = text + " " + qualification.format(code=certificate["qualification_code"], name=qualification_name)
    if len(full) <= DESCRIPTION_WIDTH:
        return full
    head = text + " " + qualification.format(code=certificate["qualification_code"], name="")
    return head + fitter.fit(qualification_name, DESCRIPTION_WIDTH - len(head))


def whole_name(fitter, name):
    """A certificate name as shown: whole, abbreviated or rephrased, never cut."""
    shown = fitter.fits_whole(name, CERTIFICATE_NAME_WIDTH)
    if not shown:
        sys.exit("fp-mapping.txt [certificate-names] lacks a rephrasing that fits: " + name)
    return shown


def translate_certificates(chosen, shortenings):
    """The certificate files of the other languages: every name and description."""
    names = {}
    for line in CERTIFICATE_NAMES.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            castilian, *translations = line.split("\t")
            names[castilian] = translations
    missing = sorted({n for c in chosen for n in (c["name"], c["qualification_name"]) if n and n not in names})
    if missing:
        sys.exit("fp-certificate-names.tsv lacks: " + "; ".join(missing))
    for column, (folder, language, level, qualification) in enumerate(LANGUAGES):
        records = []
        for c in chosen:
            translated = names[c["qualification_name"]][column] if c["qualification_code"] else ""
            name = whole_name(shortenings, names[c["name"]][column])
            if folder == "euskera" and translated and not shortenings.fits_whole(
                    translated, DESCRIPTION_WIDTH - len(describe(c, level, qualification, "", shortenings))):
                sys.exit("fp-mapping.txt [certificate-names] lacks a Basque qualification name that fits: "
                         + translated)
            fields = [("name", name),
                      ("description", shortenings.fit(describe(c, level, qualification, translated, shortenings),
                                                      DESCRIPTION_WIDTH))]
            records.append(record(c["code"], fields))
        write(EDITION / folder / "certificates.txt", [
            f"{language} names and descriptions of ../cas/certificates.txt, written by",
            "tools/import/fp.py from tools/import/fp-certificate-names.tsv: do not edit.",
        ], records)


def created_after_2016(code):
    """A certificate code ends with the two digits of its year ("FMEC0119_2": 2019)."""
    return int(code.split("_")[0].split()[0][-2:]) > 16


def certificates(mapping, fitter):
    hours = {code: hours for code, hours, *_ in mapping["certificate-hours"]}
    sources = {code: source[0] for code, _, *source in mapping["certificate-hours"] if source}
    level_hours = dict(mapping["certificate-level-hours"])
    requirements = dict(mapping["certificate-level-requirements"])
    shortenings = Fitter({"spellings": [], "shortenings": mapping["certificate-shortenings"],
                          "names": mapping["certificate-names"]}, HANGING_WORDS)
    splits = {}
    for joined, code, name in mapping["certificate-splits"]:
        splits.setdefault(joined, []).append((code, name))
    fixes = dict(mapping["certificate-fixes"])
    rows = []
    for row in read_tsv("certificates.tsv"):
        if created_after_2016(row["code"]):
            continue
        row["name"] = fixes.get(row["name"], row["name"])
        row["qualification_name"] = fixes.get(row["qualification_name"], row["qualification_name"])
        if " " not in row["code"]:
            rows.append(row)
            continue
        if row["code"] not in splits:
            sys.exit(f"certificates.tsv: split the joined row {row['code']} in fp-mapping.txt")
        rows += [dict(row, code=code, name=name) for code, name in splits[row["code"]]]
    rows += [{"code": code, "family_code": family, "level": level, "name": name, "qualification_code": "",
              "qualification_name": ""}
             for code, family, level, name in mapping["extra-certificates"]]
    linked = {q["code"] for q in read_tsv("qualifications.tsv") if q["fp_titles"].strip()}
    chosen = selected_certificates(rows, linked)
    records = []
    for c in chosen:
        comments = [] if c["code"] in sources else \
            ["Hours as recalled from the royal decree, unconfirmed"] if c["code"] in hours else \
            ["ILLUSTRATIVE hours (typical of the level)"]
        description = describe(c, "Nivel {level}.", "Cualificación {code}: {name}", c["qualification_name"],
                               shortenings)
        fields = [("family", c["family_code"]), ("name", whole_name(shortenings, c["name"])),
                  ("requires", requirements[c["level"]]), ("hours", hours.get(c["code"], level_hours[c["level"]])),
                  ("hours-source", sources.get(c["code"])),
                  ("description", shortenings.fit(description, DESCRIPTION_WIDTH))]
        records.append(record(c["code"], fields, comments))
    translate_certificates(chosen, shortenings)
    write(EDITION / "cas" / "certificates.txt", [
        "Professional certificates (certificados de profesionalidad), written by tools/import/fp.py:",
        "do not edit. Codes, names, families, levels and qualifications: INCUAL / SEPE catalogues;",
        "requirements by level from RD 34/2008 as amended by RD 189/2013. Hours: the total of each",
        "certificate's royal decree where hours-source names a source that confirms it; otherwise as",
        "recalled from the decree or ILLUSTRATIVE, as the record says. Names over 59 characters",
        "abbreviated or rephrased as fp-mapping.txt says, never cut. The certificate tables hold",
        "250 lines: every certificate of levels 1 and 2 created by 2016, then level-3 ones tied to",
        "an FP title, a family at a time.",
    ], records)
    return len(chosen), len(rows) - len(chosen)


def main():
    mapping = read_mapping(MAPPING)
    fitter = Fitter(mapping)
    print("Catalonia:", catalonia(mapping, fitter), "centres")
    print("Illes Balears:", balearics(mapping, fitter), "centres")
    count, skipped = malaga(mapping, fitter)
    print("Málaga:", count, "centres; cycles outside the catalogue:", "; ".join(skipped))
    print("Extremadura:", extremadura(mapping, fitter), "centres")
    count, skipped = castilla_y_leon(mapping, fitter)
    print("Castilla y León:", count, "centres; cycles outside the catalogue:", "; ".join(skipped))
    known = catalogue_names(mapping)
    count, skipped = madrid(mapping, fitter, known)
    print("Madrid:", count, "centres; cycles outside the catalogue:", "; ".join(skipped))
    count, skipped = basque_country(mapping, fitter, known)
    print("Basque Country:", count, "centres; cycles outside the catalogue:", "; ".join(skipped))
    print("Certificates: %d written, %d left out for room" % certificates(mapping, fitter))
    return 0


if __name__ == "__main__":
    sys.exit(main())
