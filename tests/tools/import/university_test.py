"""Tests of tools/import/university.py over the committed data."""

import os
import sys
import unittest

sys.path.insert(0, os.environ.get("TRAZELA_IMPORT_TOOLS",
                                  os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "import")))
import university  # noqa: E402


def offerings():
    """(degree, place, mark text) of every line of offerings.txt."""
    with open(os.path.join(university.EDITION, "offerings.txt"), encoding="utf-8") as f:
        return [tuple(line.rstrip("\n").split("\t")[:3]) for line in f if not line.startswith("#")]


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
