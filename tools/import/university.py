#!/usr/bin/env python3
"""Writes the university sources of the edition from the official SIIU files
kept in tools/import/sources/university/ and the hand-kept choices of
tools/import/university-mapping.txt:

  edition/university/places.txt            the places table
  edition/university/offerings.txt         every degree-place pair with its mark
  edition/university/double-degrees.txt    the double degrees of each place
  edition/university/documents/Precios_Grado_Master.txt   public prices

and its report, tools/import/university-report.txt (also printed). Not run by
the build: run it from the repository root after changing the sources or the
mapping, and commit what it writes. Python 3 standard library only.
"""

import csv
import decimal
import os
import re
import sys
import unicodedata
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = os.path.join(ROOT, "tools", "import", "sources", "university")
MAPPING = os.path.join(ROOT, "tools", "import", "university-mapping.txt")
REPORT = os.path.join(ROOT, "tools", "import", "university-report.txt")
EDITION = os.path.join(ROOT, "edition", "university")

PLACES_PER_DEGREE = 100  # datcarn lists
DOUBLES_PER_PLACE = 50  # dobles entries per place
PLACE_NAME_WIDTH = 35
OFFERED = ("yes", "likely")
GENERATED = "# Written by tools/import/university.py from the SIIU data; do not edit.\n"


def read_tsv(name, sources=SOURCES):
    with open(os.path.join(sources, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def folded(text):
    """A name compared without case, accents or repeated blanks."""
    text = unicodedata.normalize("NFD", text.casefold())
    text = "".join(c for c in text if unicodedata.category(c) != "Mn")
    return " ".join(text.split())


def bare_degree_name(name):
    """A degree name without "Grado en" and without "por la Universidad ..."."""
    name = re.sub(r"\s+por la Universidad.*$", "", name.strip())
    return re.sub(r"^(Grado|Graduado o Graduada) (en|de) ", "", name)


def mark_tenths(text):
    """The official mark in tenths, rounded up: a pupil who reaches the
    figure shown reached the real one. None when there is no figure."""
    if not text.strip():
        return None
    tenths = (decimal.Decimal(text) * 10).to_integral_value(rounding=decimal.ROUND_CEILING)
    return int(tenths)


def mark_text(tenths):
    return "-" if tenths is None else "%d,%d" % divmod(tenths, 10)


class Mapping:
    def __init__(self, path):
        self.places = []  # dicts in table order
        self.degrees = {}  # folded name -> (key, alt) or None when left out
        self.communities = {}  # SIIU community -> edition community
        self.towns = {}  # (centre code, short name, places or "-") -> town where the data's is missing or wrong
        section = None
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                if line.startswith("["):
                    section = line.strip("[]")
                    continue
                fields = line.split("\t")
                where = "%s:%d" % (os.path.relpath(path, ROOT), number)
                if section == "places" and len(fields) == 6:
                    key, community, name, address, university, takes = fields
                    if len(name) > PLACE_NAME_WIDTH:
                        sys.exit("%s: place name longer than %d characters" % (where, PLACE_NAME_WIDTH))
                    self.places.append({"key": key, "community": community, "name": name, "address": address,
                                        "university": university, "takes": [t for t in takes.split(";") if t]})
                elif section == "degrees" and len(fields) in (2, 3):
                    target = None if fields[1] == "-" else (fields[1], fields[2] if len(fields) == 3 else None)
                    if folded(fields[0]) in self.degrees:
                        sys.exit("%s: name given twice" % where)
                    self.degrees[folded(fields[0])] = target
                elif section == "communities" and len(fields) == 2:
                    self.communities[fields[0]] = fields[1]
                elif section == "towns" and len(fields) == 4:
                    if tuple(fields[:3]) in self.towns:
                        sys.exit("%s: row given twice" % where)
                    self.towns[tuple(fields[:3])] = fields[3]
                else:
                    sys.exit("%s: not a line of [%s]" % (where, section))


class Edition:
    """What the importer needs of the hand-kept university sources."""

    def __init__(self, edition):
        self.degree_names = {}  # key -> Castilian name
        folder = os.path.join(edition, "degrees")
        for file in sorted(os.listdir(folder)):
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                for line in f:
                    if line.startswith("name\t"):
                        self.degree_names[file[:-4]] = line.rstrip("\n").split("\t")[1]
        self.alt_names = set()
        with open(os.path.join(edition, "alt-names.txt"), encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    self.alt_names.add(line.split("\t")[0])


class Importer:
    """Reads `sources`, `mapping` and the hand-kept files of `edition`; run()
    returns the files to write under `edition` and the `report`."""

    def __init__(self, sources=SOURCES, mapping=MAPPING, edition=EDITION, report=REPORT):
        self.sources, self.folder, self.report_path = sources, edition, report
        self.mapping = Mapping(mapping)
        self.edition = Edition(edition)
        self.left_out = defaultdict(lambda: defaultdict(int))  # reason -> item -> rows
        self.universities = {u["university_code"]: u for u in read_tsv("universities.tsv", sources)}
        self.code_by_name = {u["university"]: code for code, u in self.universities.items()}
        self.centres = {c["unit_code"]: c for c in read_tsv("university_centres.tsv", sources)}
        self.offerings_data = read_tsv("degree_offerings.tsv", sources)
        self.modality = {(o["university_code"], o.get("ruct_code", ""), o["centre_code"]): o.get("modality", "")
                         for o in self.offerings_data}
        self.check_mapping()
        self.index_places()
        self.by_name = {folded(bare_degree_name(name)): (key, None) for key, name in self.edition.degree_names.items()}
        self.by_name.update(self.mapping.degrees)
        self.names_seen = set()
        self.towns_used = set()

    def check_mapping(self):
        for target in self.mapping.degrees.values():
            if target and target[0] not in self.edition.degree_names:
                sys.exit("mapping: no degree file for \"%s\"" % target[0])
            if target and target[1] and target[1] not in self.edition.alt_names:
                sys.exit("mapping: no alternative name \"%s\"" % target[1])
        for place in self.mapping.places:
            if place["university"] not in self.universities:
                sys.exit("mapping: unknown university %s" % place["university"])

    def index_places(self):
        self.place_by_centre = {}
        self.place_by_town = {}
        self.place_for_rest = {}
        for number, place in enumerate(self.mapping.places):
            university = place["university"]
            for item in place["takes"]:
                if re.fullmatch(r"\d{8}", item):
                    self.place_by_centre[item] = number
                elif item == "*":
                    self.place_for_rest[university] = number
                else:
                    self.place_by_town[(university, folded(item))] = number

    def in_scope(self, university):
        u = self.universities[university]
        if u["active_2016_17"] in OFFERED:
            return True
        self.left_out["university not active in 2016/17 by the data (%s)" % u["active_2016_17"]][u["university"]] += 1
        return False

    def official(self, university):
        u = self.universities[university]
        return u["ownership"] == "Pública" and u["modality"] == "Presencial"

    def online_only(self, university, ruct, centre, name):
        """True for a title an in-person university teaches only online at
        that centre: it belongs to none of its in-person places (a centre the
        mapping takes by its code is a place of its own)."""
        if self.universities[university]["modality"] != "Presencial" or centre in self.place_by_centre or \
                self.modality.get((university, ruct, centre)) != "Estudio no presencial":
            return False
        self.left_out["online offering of an in-person university"][
            "%s: %s" % (self.universities[university]["university"], name)] += 1
        return True

    def rows(self):
        """Every offering of 2016/17 the data supports: (university, level,
        short name, centre, kind, towns, mark in tenths or None)."""
        for a in read_tsv("university_admissions_2016_17.tsv", self.sources):
            if a["level"] not in ("Grado", "PCEO"):
                self.left_out["admissions row of another level"][a["short_name"]] += 1
                continue
            university = self.code_by_name[a["university"]]
            if self.online_only(university, a.get("ruct_code", ""), a["centre_code"], a["short_name"]):
                continue
            town = self.town_of(a)
            yield (university, a["level"], a["short_name"], a["centre_code"], a["centre_kind"], [town],
                   mark_tenths(a["cutoff_mark"]))
        for o in self.offerings_data:
            university = o["university_code"]
            if self.official(university):
                if o["offered_2016_17"] in OFFERED and not o["offered_2016_17_basis"].startswith("SIIU admissions 2016-17"):
                    self.left_out["public in-person offering absent from the complete 2016/17 admissions"][
                        "%s: %s" % (o["university"], o["short_name"])] += 1
                continue
            if o["offered_2016_17"] not in OFFERED:
                self.left_out["offering not supported for 2016/17 (%s)" % o["offered_2016_17"]][o["university"]] += 1
                continue
            if not self.in_scope(university) or \
                    self.online_only(university, o.get("ruct_code", ""), o["centre_code"], o["short_name"]):
                continue
            kind = self.centres.get(o["centre_code"], {}).get("unit_kind", "Centro propio")
            yield (university, o["level"], o["short_name"], o["centre_code"], kind, o["town"].split("|"), None)

    def town_of(self, row):
        """The town of an admissions row: the mapping's where it gives one,
        else the centre's town in the data (empty when it has none)."""
        towns = self.mapping.towns
        for places in (row.get("places_offered", ""), "-"):
            if (row["centre_code"], row["short_name"], places) in towns:
                self.towns_used.add((row["centre_code"], row["short_name"], places))
                return towns[(row["centre_code"], row["short_name"], places)]
        return row["town_2020"] or self.centres.get(row["centre_code"], {}).get("municipality", "")

    def places_of(self, university, centre, kind, towns):
        if centre in self.place_by_centre and self.mapping.places[self.place_by_centre[centre]]["university"] == university:
            return [self.place_by_centre[centre]]
        if kind == "Centro adscrito" or not any(towns):
            return []
        found = []
        for town in towns:
            place = self.place_by_town.get((university, folded(town)), self.place_for_rest.get(university))
            if place is not None and place not in found:
                found.append(place)
        return found

    def degree_of(self, name):
        """(key, alternative name key) of a short name; None when left out."""
        self.names_seen.add(folded(bare_degree_name(name)))
        target = self.by_name.get(folded(bare_degree_name(name)))
        if target is None:
            reason = "name left out on purpose" if folded(bare_degree_name(name)) in self.mapping.degrees \
                else "name without a degree of the edition"
            self.left_out[reason][bare_degree_name(name)] += 1
        return target

    def collect(self):
        self.pairs = defaultdict(list)  # (degree, place) -> [(mark, alt)]
        self.doubles = defaultdict(list)  # (place, first, second) -> [mark]
        for university, level, name, centre, kind, towns, mark in self.rows():
            u = self.universities[university]["university"]
            places = self.places_of(university, centre, kind, towns)
            if not places:
                why = "affiliated centre without a place of its own" if kind == "Centro adscrito" \
                    else "town without a place" if any(towns) else "centre without a town in the data"
                self.left_out[why]["%s: %s" % (u, name)] += 1
                continue
            if level == "Grado":
                target = self.degree_of(name)
                if target:
                    for place in places:
                        self.pairs[(target[0], place)].append((mark, target[1]))
                continue
            halves = re.split(r"\s*/\s*(?=Grado )", name.strip())
            if len(halves) == 1:
                halves = re.split(r"\s*/\s*", name.strip())
            if len(halves) != 2:
                self.left_out["double degree that is not two degrees"]["%s: %s" % (u, name)] += 1
                continue
            targets = [self.degree_of(half) for half in halves]
            if not all(targets):
                self.left_out["double degree with a degree outside the edition"]["%s: %s" % (u, name)] += 1
                continue
            for place in places:
                self.doubles[(place, targets[0][0], targets[1][0])].append(mark)

    def offerings(self):
        """degree -> [(place, mark, alt)] in place order, at most 100."""
        by_degree = defaultdict(list)
        for (degree, place), found in sorted(self.pairs.items(), key=lambda item: item[0][1]):
            marks = [m for m, _ in found if m is not None]
            mark = min(marks) if marks else None
            # The local name of the centre that gives the mark; none when a
            # centre there uses the degree's own name.
            alts = [alt for _, alt in found]
            alt = None if None in alts else min(found, key=lambda f: (f[0] is None, f[0] or 0, f[1]))[1]
            by_degree[degree].append((place, mark, alt))
        for degree, places in by_degree.items():
            if len(places) > PLACES_PER_DEGREE:
                by_degree[degree] = self.capped(degree, places)
        return by_degree

    def capped(self, degree, places):
        """One place per community first, then each university's main place
        (the one that takes "*"), then the others, each in table order."""
        kept = []
        main_first = sorted(places, key=lambda entry: "*" not in self.mapping.places[entry[0]]["takes"])
        for rule in ("community", "university", None):
            taken = {self.mapping.places[entry[0]][rule] for entry in kept} if rule else set()
            for entry in main_first if rule == "university" else places:
                value = self.mapping.places[entry[0]][rule] if rule else None
                if len(kept) < PLACES_PER_DEGREE and entry not in kept and (rule is None or value not in taken):
                    kept.append(entry)
                    taken.add(value)
        for entry in places:
            if entry not in kept:
                self.left_out["more than %d places for one degree" % PLACES_PER_DEGREE][
                    "%s at %s" % (degree, self.mapping.places[entry[0]]["key"])] += 1
        return sorted(kept)

    def run(self):
        self.collect()
        offered = self.offerings()
        doubles = self.double_degrees()
        used = sorted({place for places in offered.values() for place, _, _ in places} | set(doubles))
        for number, place in enumerate(self.mapping.places):
            if number not in used:
                self.left_out["place without a 2016/17 degree"][place["key"]] += 1
        placed = {self.mapping.places[p]["university"] for p in used}
        for code, u in sorted(self.universities.items()):
            if code not in placed:
                why = "active_2016_17 %s" % u["active_2016_17"] if u["active_2016_17"] not in OFFERED \
                    else "no 2016/17 degree at a place"
                self.left_out["university without a place"]["%s (%s)" % (u["university"], why)] += 1
        outputs = {
            os.path.join(self.folder, "places.txt"): places_text([self.mapping.places[p] for p in used]),
            os.path.join(self.folder, "offerings.txt"): offerings_text(offered, self.mapping.places),
            os.path.join(self.folder, "double-degrees.txt"): doubles_text(doubles, self.mapping.places),
            os.path.join(self.folder, "documents", "Precios_Grado_Master.txt"): prices_text(
                read_tsv("university_avg_prices_2016_17.tsv", self.sources), self.mapping.communities),
        }
        for row in sorted(set(self.mapping.towns) - self.towns_used):
            self.left_out["mapping town for a row the admissions do not have"]["\t".join(row)] += 1
        for name in sorted(set(self.mapping.degrees) - self.names_seen):
            self.left_out["mapping line for a name no 2016/17 offering has"][name] += 1
        for key in sorted(set(self.edition.degree_names) - set(offered)):
            self.left_out["degree of the edition without a 2016/17 offering"][key] += 1
        outputs[self.report_path] = self.report(offered, doubles, used)
        return outputs

    def double_degrees(self):
        """place -> [(first, second, mark)]: the double degrees taught there,
        wherever the university teaches the two single degrees."""
        blocks = defaultdict(dict)
        for (place, first, second), marks in sorted(self.doubles.items()):
            key = self.mapping.places[place]["key"]
            if first == second:
                self.left_out["double degree of one degree with itself"]["%s: %s" % (key, first)] += 1
                continue
            pair = tuple(sorted((first, second)))
            known = [m for m in marks if m is not None]
            mark = min(known) if known else None
            previous = blocks[place].get(pair)
            if previous is None or (mark is not None and (previous[2] is None or mark < previous[2])):
                blocks[place][pair] = (first, second, mark)
        result = {}
        for place, pairs in blocks.items():
            ordered = sorted(pairs.values(), key=lambda p: (folded(self.edition.degree_names[p[0]]),
                                                            folded(self.edition.degree_names[p[1]])))
            for first, second, _ in ordered[DOUBLES_PER_PLACE:]:
                self.left_out["more than %d double degrees at one place" % DOUBLES_PER_PLACE][
                    "%s: %s + %s" % (self.mapping.places[place]["key"], first, second)] += 1
            result[place] = ordered[:DOUBLES_PER_PLACE]
        return result

    def report(self, offered, doubles, used):
        universities = {self.mapping.places[p]["university"] for p in used}
        pairs = [entry for places in offered.values() for entry in places]
        lines = [
            "University import report (written by tools/import/university.py)",
            "",
            "universities with places: %d" % len(universities),
            "places: %d" % len(used),
            "degrees: %d" % len(offered),
            "degree-place pairs: %d" % len(pairs),
            "pairs with an official 2016/17 cut-off mark: %d" % sum(1 for _, mark, _ in pairs if mark is not None),
            "pairs under a local name: %d" % sum(1 for _, _, alt in pairs if alt),
            "double degrees: %d at %d places" % (sum(len(b) for b in doubles.values()), len(doubles)),
            "",
            "Left out (source rows or items per reason):",
        ]
        for reason in sorted(self.left_out):
            items = self.left_out[reason]
            lines.append("")
            lines.append("%s: %d items, %d rows" % (reason, len(items), sum(items.values())))
            for item in sorted(items):
                lines.append("  %s%s" % (item, "" if items[item] == 1 else " (%d)" % items[item]))
        return "\n".join(lines) + "\n"


def places_text(places):
    text = GENERATED + (
        "# Universities and campuses, in the order of the places table: the place\n"
        "# number is the position. key, community, name (at most 35 characters),\n"
        "# web address without \"http://\" and \"www.\" (the program adds both).\n")
    for place in places:
        text += "\t".join((place["key"], place["community"], place["name"], place["address"])) + "\n"
    return text


def offerings_text(offered, places):
    text = GENERATED + (
        "# The degrees offered at each place in 2016/17: degree key, place key, cut-off\n"
        "# mark, and the key of the local name when the place gives the degree one.\n"
        "# Marks are the official 2016/17 minimum admission marks of the public\n"
        "# in-person universities, in tenths rounded up; \"-\": no official mark.\n")
    for degree in sorted(offered):
        for place, mark, alt in offered[degree]:
            fields = [degree, places[place]["key"], mark_text(mark)] + ([alt] if alt else [])
            text += "\t".join(fields) + "\n"
    return text


def doubles_text(doubles, places):
    text = GENERATED + (
        "# Double degrees by place: a place key, then one line per double degree: a\n"
        "# tab, the two degrees (keys), the official 2016/17 cut-off mark (\"-\" for none).\n")
    for place in sorted(doubles):
        text += places[place]["key"] + "\n"
        for first, second, mark in doubles[place]:
            text += "\t%s\t%s\t%s\n" % (first, second, mark_text(mark))
    return text


def euros(text):
    return text.replace(".", ",") if re.fullmatch(r"\d+\.\d+", text) else "-"


def prices_text(rows, communities):
    text = GENERATED + (
        "# The first line is the title; \"Fuente: \" right after it names the source of\n"
        "# official figures; \"== \" headings; lines with tabs are table rows.\n"
        "Precios públicos de matrícula en grado y máster (curso 2016/17)\n"
        "Fuente: Sistema Integrado de Información Universitaria (SIIU). Secretaría General de Universidades. "
        "Ministerio de Universidades.\n"
        "Cada comunidad autónoma fija cada curso el precio del crédito ECTS en sus universidades públicas, "
        "dentro de los límites que marca el Estado. El precio depende de la rama de conocimiento y de si el "
        "crédito se matricula por primera vez o se repite.\n"
        "== Precio medio del crédito en primera matrícula, curso 2016/17 (euros)\n"
        "Comunidad\tGrado\tMáster habilitante\tMáster no habilitante\n")
    for row in rows:
        source = row["community_as_in_source"]
        name = communities.get(source)
        if name is None:
            sys.exit("mapping: no community for prices row \"%s\"" % source)
        text += "\t".join((name, euros(row["grado_avg_credit_2016_17"]), euros(row["master_qualifying_avg_credit_2016_17"]),
                           euros(row["master_non_qualifying_avg_credit_2016_17"]))) + "\n"
    text += (
        "== Cómo calcular el coste de un curso\n"
        "Un curso completo tiene 60 créditos: multiplica el precio del crédito de tu comunidad por 60. El precio "
        "de cada grado depende de su rama, así que el de tu grado puede ser algo mayor o menor que la media. "
        "Las segundas y siguientes matrículas de una misma asignatura cuestan más.\n"
        "Las familias numerosas, las personas con discapacidad y quienes obtienen una beca del Ministerio tienen "
        "exención total o parcial del pago.\n"
        "== Universidades privadas\n"
        "Las universidades privadas fijan sus propios precios, que no figuran en esta tabla: consúltalos en cada "
        "universidad.\n")
    return text


def main(arguments):
    """Writes the outputs, or with --check says which differ from the files."""
    outputs = Importer().run()
    if arguments == ["--check"]:
        stale = []
        for path, text in sorted(outputs.items()):
            with open(path, encoding="utf-8", newline="") as f:
                if f.read() != text:
                    stale.append(os.path.relpath(path, ROOT))
        for path in stale:
            print("differs from what the importer writes: " + path)
        return 1 if stale else 0
    for path, text in outputs.items():
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    sys.stdout.write(outputs[REPORT])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
