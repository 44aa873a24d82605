"""Tests of tools/import/university.py over the committed data."""

import os
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.environ.get("TRAZELA_IMPORT_TOOLS",
                                  os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "import")))
import university  # noqa: E402


def offerings():
    """(degree, place, mark text) of every line of offerings.txt."""
    with open(os.path.join(university.EDITION, "offerings.txt"), encoding="utf-8") as f:
        return [tuple(line.rstrip("\n").split("\t")[:3]) for line in f if not line.startswith("#")]


def write(folder, name, lines):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


class SmallData(unittest.TestCase):
    """A public university with two towns, two affiliated centres, an online
    centre and centres without a town, a private one, and what the data does
    not support."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = self.folder.name
        sources, edition = os.path.join(root, "sources"), os.path.join(root, "edition")
        write(sources, "universities.tsv", [
            "university_code\tuniversity\townership\tmodality\tactive_2016_17",
            "001\tPública\tPública\tPresencial\tyes",
            "002\tPrivada\tPrivada\tPresencial\tyes",
            "003\tVacía\tPública\tPresencial\tyes",
            "004\tNueva\tPrivada\tPresencial\tunlikely",
        ])
        write(sources, "university_centres.tsv", ["unit_code\tmunicipality\tunit_kind"])
        write(sources, "university_admissions_2016_17.tsv", [
            "university\tlevel\tshort_name\tcentre_code\ttown_2020\tcentre_kind\tcutoff_mark\truct_code\tplaces_offered",
            "Pública\tGrado\tMedicina\t00000001\tCENTRO\tCentro propio\t12.784",
            "Pública\tGrado\tMedicina\t00000006\tCENTRO\tCentro propio\t5\t2500006",
            "Pública\tGrado\tDerecho\t00000007\t\tCentro propio\t6.25\t2500007\t50",
            "Pública\tGrado\tDerecho\t00000007\t\tCentro propio\t5.5\t2500007\t100",
            "Pública\tGrado\tMedicina\t00000002\tCENTRO\tCentro propio\t12.72",
            "Pública\tGrado\tMedicina\t00000003\tCENTRO\tCentro adscrito\t5",
            "Pública\tGrado\tMedicina\t00000004\tNORTE\tCentro propio\t9.001",
            "Pública\tGrado\tDerecho\t00000005\tCENTRO\tCentro adscrito\t5",
            "Pública\tGrado\tDirección de Empresas\t00000001\tCENTRO\tCentro propio\t",
            "Pública\tPCEO\tGrado en Medicina / Grado en Dirección de Empresas\t00000001\tCENTRO\tCentro propio\t13.1",
            "Pública\tPCEO\tGrado en Medicina / Grado en Derecho\t00000001\tCENTRO\tCentro propio\t11",
        ])
        write(sources, "degree_offerings.tsv", [
            "university_code\tuniversity\tlevel\tshort_name\tcentre_code\ttown\toffered_2016_17\toffered_2016_17_basis\t"
            "ruct_code\tmodality",
            "001\tPública\tGrado\tMedicina\t00000006\tCENTRO\tyes\tSIIU admissions 2016-17\t2500006\tEstudio no presencial",
            "001\tPública\tGrado\tDerecho\t00000001\tCENTRO\tyes\ttitle in SIIU 2013-14 title list",
            "002\tPrivada\tGrado\tDerecho\t00000009\tOESTE\tyes\ttitle in SIIU 2013-14 title list",
            "002\tPrivada\tGrado\tMedicina\t00000009\tOESTE\tlikely\tRUCT code",
            "002\tPrivada\tGrado\tAdministración y Dirección de Empresas\t00000009\tOESTE\tunlikely\tRUCT code",
            "004\tNueva\tGrado\tDerecho\t00000010\tSUR\tyes\ttitle in SIIU 2013-14 title list",
        ])
        write(sources, "university_avg_prices_2016_17.tsv", [
            "community_as_in_source\tgrado_avg_credit_2016_17\tmaster_qualifying_avg_credit_2016_17\t"
            "master_non_qualifying_avg_credit_2016_17",
            "Madrid (Comunidad de)\t25.94\t35.33\t52.65",
        ])
        self.mapping = os.path.join(root, "mapping.txt")
        write(root, "mapping.txt", [
            "[places]",
            "pub\tMadrid\tUniversidad Pública\tpub.es\t001\t*",
            "pub-norte\tMadrid\tPública - Campus Norte\tpub.es\t001\tNORTE",
            "pub-a\tMadrid\tCentro Adscrito A\tpub.es\t001\t00000003",
            "priv\tMadrid\tUniversidad Privada\tpriv.es\t002\t*",
            "vacia\tMadrid\tUniversidad Vacía\tvacia.es\t003\t*",
            "[towns]",
            "00000007\tDerecho\t50\tNORTE",
            "[communities]",
            "Madrid (Comunidad de)\tMadrid",
            "[degrees]",
            "Dirección de Empresas\tade\tade-local",
        ])
        for key, name in (("ade", "Administración y Dirección de Empresas"), ("derecho", "Derecho"),
                          ("medicina", "Medicina")):
            write(edition, "degrees/%s.txt" % key, ["name\tGrado en " + name])
        write(edition, "alt-names.txt", ["ade-local\tGrado en Dirección de Empresas"])
        self.sources, self.edition = sources, edition

    def tearDown(self):
        self.folder.cleanup()

    def written(self, name):
        """The lines of an edition file, or of the report for "report.txt"."""
        report = os.path.join(self.folder.name, "report.txt")
        outputs = university.Importer(self.sources, self.mapping, self.edition, report).run()
        text = outputs[report if name == "report.txt" else os.path.join(self.edition, name)]
        return [line for line in text.splitlines() if not line.startswith("#")]

    def test_offerings_marks_and_local_names(self):
        self.assertEqual(self.written("offerings.txt"), [
            "ade\tpub\t-\tade-local",          # the ministry gives no figure
            "derecho\tpub-norte\t6,3",          # the row of 50 places, whose town the mapping gives
            "derecho\tpriv\t-",                 # private: no official mark
            "medicina\tpub\t12,8",              # the lower own in-person centre, rounded up
            "medicina\tpub-norte\t9,1",         # another town, a place of its own
            "medicina\tpub-a\t5,0",             # the affiliated centre's own mark
            "medicina\tpriv\t-",                # "likely" at a university without admissions
        ])

    def test_places_without_degrees_are_left_out_and_double_degrees_stay_where_taught(self):
        self.assertEqual([line.split("\t")[0] for line in self.written("places.txt")],
                         ["pub", "pub-norte", "pub-a", "priv"])
        # Derecho is taught at another place of the university: the double degree stays at pub.
        self.assertEqual(self.written("double-degrees.txt"), ["pub", "\tmedicina\tade\t13,1", "\tmedicina\tderecho\t11,0"])

    def test_the_report_lists_the_online_offering_and_the_row_without_a_town(self):
        report = self.written("report.txt")
        for reason, item in (("online offering of an in-person university: 1 items, 1 rows", "  Pública: Medicina"),
                             ("centre without a town in the data: 1 items, 1 rows", "  Pública: Derecho"),
                             ("affiliated centre without a place of its own: 1 items, 1 rows", "  Pública: Derecho")):
            with self.subTest(reason=reason):
                self.assertIn(reason, report)
                self.assertEqual(report[report.index(reason) + 1], item)

    def test_a_full_degree_keeps_one_place_per_community_then_main_places(self):
        with mock.patch.object(university, "PLACES_PER_DEGREE", 3):
            offered = [line.split("\t")[1] for line in self.written("offerings.txt") if line.startswith("medicina")]
        self.assertEqual(offered, ["pub", "pub-norte", "priv"])


class MarkTenths(unittest.TestCase):
    def test_rounds_up_to_tenths_in_decimal(self):
        cases = [("12.784", 128), ("12.72", 128), ("12.7", 127), ("5", 50), ("5.018", 51), ("13.999", 140),
                 ("8.1", 81), ("", None)]
        for text, tenths in cases:
            with self.subTest(text=text):
                self.assertEqual(university.mark_tenths(text), tenths)


class CommittedSources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.importer = university.Importer()
        cls.outputs = cls.importer.run()

    def test_are_what_the_importer_writes(self):
        for path, text in self.outputs.items():
            with self.subTest(path=os.path.relpath(path, university.ROOT)):
                with open(path, encoding="utf-8", newline="") as f:
                    self.assertEqual(f.read(), text)

    def test_every_mark_is_a_figure_of_the_admissions_file(self):
        """A place's mark is one of the official figures of that degree at its
        university, rounded up, and no own centre in a town the place takes has
        a lower one; places of other universities have no mark."""
        importer = self.importer
        places = {p["key"]: p for p in importer.mapping.places}
        figures = {}  # (university, degree) -> [(town, kind, tenths)]
        for row in university.read_tsv("university_admissions_2016_17.tsv"):
            target = importer.by_name.get(university.folded(university.bare_degree_name(row["short_name"])))
            if row["level"] == "Grado" and target and row["cutoff_mark"]:
                key = (importer.code_by_name[row["university"]], target[0])
                figures.setdefault(key, []).append((university.folded(row["town_2020"]), row["centre_kind"],
                                                    university.mark_tenths(row["cutoff_mark"])))
        checked = 0
        for degree, place, mark in offerings():
            with self.subTest(degree=degree, place=place):
                code = places[place]["university"]
                if not importer.official(code):
                    self.assertEqual(mark, "-")
                    continue
                if mark == "-":
                    continue
                tenths = int(mark.replace(",", ""))
                found = figures.get((code, degree), [])
                self.assertIn(tenths, [t for _, _, t in found])
                towns = {university.folded(t) for t in places[place]["takes"]}
                for town, kind, figure in found:
                    if town in towns and kind == "Centro propio":
                        self.assertLessEqual(tenths, figure)
                checked += 1
        self.assertGreater(checked, 1500)

    def test_no_degree_twice_at_one_place(self):
        pairs = [(degree, place) for degree, place, _ in offerings()]
        self.assertEqual(len(pairs), len(set(pairs)))


if __name__ == "__main__":
    unittest.main()
