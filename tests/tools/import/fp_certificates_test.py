"""Tests of the certificate part of tools/import/fp.py."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.environ.get("TRAZELA_IMPORT_TOOLS",
                                  os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "import")))
import fp  # noqa: E402


def certificate_fitter():
    mapping = fp.read_mapping(fp.MAPPING)
    return fp.Fitter({"spellings": [], "shortenings": mapping["certificate-shortenings"],
                      "names": mapping["certificate-names"]}, fp.HANGING_WORDS)


class CertificateYears(unittest.TestCase):
    def test_a_code_ends_with_its_year(self):
        for code, later in [("FMEC0119_2", True), ("FMEC0319_2", True), ("FMEC0210", False),
                            ("ADGD0108", False), ("SSCG0111", False), ("HOTR0117", True), ("IFCT0116", False)]:
            with self.subTest(code=code):
                self.assertEqual(fp.created_after_2016(code), later)


class CertificateNames(unittest.TestCase):
    def test_long_names_are_rephrased_and_descriptions_end_on_a_whole_phrase(self):
        fitter = certificate_fitter()
        for name, shown in [
            # Two names that a cut once made the same.
            ("Planificación, gestión y realización del mantenimiento y supervisión del montaje de redes y "
             "sistemas de distribución de fluidos", "Gestión del mantenimiento de redes de fluidos"),
            ("Planificación, gestión y realización del mantenimiento y supervisión del montaje de maquinaria, "
             "equipo industrial y líneas automatizadas de producción",
             "Gestión del mant. de maquinaria y líneas de producción"),
            # A cut would have left "en" at the end.
            ("Atención sociosanitaria a personas dependientes en instituciones sociales",
             "Atención sociosanitaria a dependientes en instituciones"),
            # A description's text not in the list: whole words go, and the "en" they leave hanging too.
            ("Revestimientos continuos de mortero y pasta en fachadas en edificios de varias plantas",
             "Revestimientos continuos de mortero y pasta en fachadas"),
        ]:
            with self.subTest(name=name):
                self.assertEqual(fitter.fit(name, fp.CERTIFICATE_NAME_WIDTH), shown)

    def test_a_name_without_a_rephrasing_that_fits_stops_the_import(self):
        fitter = certificate_fitter()
        self.assertEqual(fp.whole_name(fitter, "Operaciones auxiliares de servicios administrativos y generales"),
                         "Oper. auxiliares de servicios administrativos y generales")
        with self.assertRaises(SystemExit):
            fp.whole_name(fitter, "Revestimientos continuos de mortero y pasta en fachadas en edificios de varias")

    def test_a_basque_name_fits_whole_or_not_at_all(self):
        fitter = certificate_fitter()
        self.assertIsNone(fitter.fits_whole("Eraikinen inguruko instalazio elektrikoen muntaketaren eta "
                                            "mantentzearen koordinazio berria", fp.CERTIFICATE_NAME_WIDTH))
        self.assertEqual(fitter.fits_whole("Baso suteetako eragiketen koordinazioa eta natura eta landa inguruneko "
                                           "gorabeheretarako laguntza", fp.CERTIFICATE_NAME_WIDTH),
                         "Baso suteetako eragiketen koordinazioa")

    def test_no_written_name_ends_mid_phrase(self):
        hanging = set(fp.HANGING_WORDS) | {"de", "del", "dels", "des", "i", "y", "la", "les", "el", "los"}
        for folder, _, _, _ in (("cas", "", "", ""),) + fp.LANGUAGES:
            path = fp.EDITION / folder / "certificates.txt"
            names = re.findall(r"^name: (.*)$", path.read_text(encoding="utf-8"), re.M)
            for name in names:
                with self.subTest(language=folder, name=name):
                    self.assertLessEqual(len(name), fp.CERTIFICATE_NAME_WIDTH)
                    self.assertNotIn(name.split()[-1].lower(), hanging)
                    self.assertFalse(name.endswith(("'", ",")))


if __name__ == "__main__":
    unittest.main()
