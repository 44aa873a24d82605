"""Tests of the later FP offers of tools/import/fp.py over the committed data."""

import csv
import os
import pathlib
import shutil
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.environ.get("TRAZELA_IMPORT_TOOLS",
                                  os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "import")))
import fp  # noqa: E402


def records(text):
    """{key: {field: value}} of a centre file's text."""
    found = {}
    for block in text.split("\n== ")[1:]:
        key, *lines = block.splitlines()
        found[key] = dict(line.split(": ", 1) for line in lines if ": " in line and not line.startswith("#"))
    return found


def public_centres(name, column="centre_code"):
    with open(fp.SOURCES / name, encoding="utf-8", newline="") as f:
        rows = csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
        return {r[column] for r in rows if r["ownership"] == "public"}


class LaterOffers(unittest.TestCase):
    """The Madrid and Basque offers, written again into a copy of the edition."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        edition = pathlib.Path(cls.folder.name)
        shutil.copytree(fp.EDITION / "cas", edition / "cas")
        (edition / "centres").mkdir()
        mapping = fp.read_mapping(fp.MAPPING)
        fitter = fp.Fitter(mapping)
        with mock.patch.object(fp, "EDITION", edition):
            known = fp.catalogue_names(mapping)
            cls.madrid = fp.madrid(mapping, fitter, known)
            cls.basque = fp.basque_country(mapping, fitter, known)
        cls.written = {name: (edition / "centres" / name).read_text(encoding="utf-8")
                       for name in ("madrid-offer.txt", "pais-vasco-offer.txt")}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_are_the_committed_files(self):
        for name, text in self.written.items():
            with self.subTest(name=name):
                self.assertEqual((fp.EDITION / "centres" / name).read_text(encoding="utf-8"), text)

    def test_counts_of_the_public_centres_kept(self):
        """Every public centre is kept but those that teach only cycles outside
        the 2016/17 catalogue."""
        cases = [("madrid-offer.txt", "fp_centres_madrid_2023.tsv", self.madrid[0], 187, 180),
                 ("pais-vasco-offer.txt", "fp_centres_euskadi_2025.tsv", self.basque[0], 69, 66)]
        for name, source, written, public, kept in cases:
            with self.subTest(name=name):
                self.assertEqual(len(public_centres(source)), public)
                self.assertEqual(written, kept)
                self.assertEqual(len(records(self.written[name])), kept)

    def test_centres_keep_their_telephone_and_cycles_of_the_catalogue(self):
        cases = [
            # file, key, place, zone, town, telephone, grade, a title taught
            ("madrid-offer.txt", "mad-28000467", "Madrid (zona este)", "Alcalá de Henares", "Alcalá de Henares",
             "918881174", "intermediate", "ADG-gestion"),
            ("madrid-offer.txt", "mad-28000467", "Madrid (zona este)", "Alcalá de Henares", "Alcalá de Henares",
             "918881174", "higher", "ADG-direccion"),
            ("pais-vasco-offer.txt", "eus-10138", "Álava", None, "Vitoria-Gasteiz", "945000440", "higher",
             "TMV-automocion"),
        ]
        for name, key, place, zone, town, phone, grade, title in cases:
            with self.subTest(key=key, title=title):
                record = records(self.written[name])[key]
                self.assertEqual((record["place"], record.get("zone"), record["town"], record["phone"]),
                                 (place, zone, town, phone))
                self.assertIn(title, record[grade].split())
                self.assertNotEqual(record["offer"], "2016-17")

    def test_cycles_created_later_and_specialisation_courses_are_left_out(self):
        for skipped in (self.madrid[1], self.basque[1]):
            self.assertIn("Termalismo y Bienestar", " ".join(skipped))
        self.assertTrue(any(c.startswith("Curso de Especialización") for c in self.madrid[1]))

    def test_a_centre_without_a_telephone_in_the_source_has_none(self):
        with open(fp.SOURCES / "fp_centres_madrid_2023.tsv", encoding="utf-8", newline="") as f:
            blank = {r["centre_code"] for r in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE)
                     if r["ownership"] == "public" and not r["telephone"]}
        written = records(self.written["madrid-offer.txt"])
        self.assertTrue(blank)
        for code in blank:
            if "mad-" + code in written:
                self.assertNotIn("phone", written["mad-" + code])


if __name__ == "__main__":
    unittest.main()
