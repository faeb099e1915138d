"""The SQLite extension loaded by Python's sqlite3 module into a fresh
database file: answers equal to the report tool's --lot on seeded rows,
NULLs, errors, holidays, an index and a view under trusted_schema=OFF.

usage: sqlite_python.py EXTENSION REPORT_TOOL"""

import os
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import regles_options  # noqa: E402

EXTENSION, OUTIL = sys.argv[1], sys.argv[2]


class ExtensionSqlite(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        self.db = sqlite3.connect(os.path.join(self.dossier.name, "essai.db"))
        self.db.enable_load_extension(True)
        self.db.load_extension(EXTENSION)
        self.db.enable_load_extension(False)

    def tearDown(self):
        self.db.close()
        self.dossier.cleanup()

    def un(self, sql, *parametres):
        return self.db.execute(sql, parametres).fetchone()[0]

    def test_comme_le_lot(self):
        periodes = regles_options.periodes(2000, 1214)
        echeances = regles_options.echeances(2000, 1215)
        self.db.execute("CREATE TABLE periodes(id INTEGER PRIMARY KEY, debut TEXT, fin TEXT)")
        self.db.execute("CREATE TABLE echeances(id INTEGER PRIMARY KEY, n INTEGER, date TEXT)")
        self.db.executemany("INSERT INTO periodes(debut, fin) VALUES (?, ?)", periodes)
        self.db.executemany("INSERT INTO echeances(n, date) VALUES (?, ?)", echeances)
        for texte in regles_options.TEXTES:
            with self.subTest(regles=texte):
                obtenus = [str(r[0]) for r in self.db.execute(
                    "SELECT jours_ouvres(debut, fin, ?) FROM periodes ORDER BY id", (texte,))]
                self.assertEqual(obtenus, regles_options.lot(OUTIL, texte, periodes))
                obtenues = [r[0] for r in self.db.execute(
                    "SELECT echeance(n, date, ?) FROM echeances ORDER BY id", (texte,))]
                self.assertEqual(obtenues, regles_options.lot(OUTIL, texte, echeances, True))
        # Without rules: the default ones.
        self.assertEqual(
            [str(r[0]) for r in self.db.execute(
                "SELECT jours_ouvres(debut, fin) FROM periodes ORDER BY id")],
            regles_options.lot(OUTIL, "", periodes))

    def test_valeurs(self):
        cas = [
            ("SELECT jours_ouvres('2024-01-01', '2024-12-31', 'lun-ven;legaux')", (), 252),
            ("SELECT jours_ouvres('2012-01-01', '2012-12-31')", (), 306),
            ("SELECT jours_ouvres('2024-05-12', '2024-05-06', 'lun-ven;legaux')", (), 0),
            ("SELECT jours_ouvres('2024-01-01 08:00:00', '2024-12-31T17:30', ?)", ("lun-ven;legaux",), 252),
            ("SELECT echeance(1, '2024-04-30', 'lun-ven;legaux')", (), "2024-05-02"),
            ("SELECT echeance('10', '2025-04-28', 'lun-ven;legaux')", (), "2025-05-14"),
            ("SELECT echeance(0, '2024-05-01')", (), "2024-05-01"),
            ("SELECT est_travaille('2024-05-01', 'lun-ven;legaux')", (), 0),
            ("SELECT est_travaille('2024-05-02')", (), 1),
            ("SELECT est_travaille('2024-05-04', 'lun-ven')", (), 0),
            ("SELECT count(*) FROM feries(2025, 'alsace-moselle')", (), 13),
            ("SELECT count(*) FROM feries(2025)", (), 10),
            ("SELECT group_concat(date) FROM feries(2025, '-noel;+12-24;legaux') WHERE cle = 'jour-ajoute'",
             (), "2025-12-24"),
            ("SELECT nom FROM feries WHERE annee = 2025 AND regles = 'legaux' AND date = '2025-07-14'",
             (), "Fête nationale"),
            ("SELECT count(*) FROM feries(NULL)", (), 0),
        ]
        for sql, parametres, attendu in cas:
            with self.subTest(sql=sql):
                self.assertEqual(self.un(sql, *parametres), attendu)

    def test_feries_par_annee(self):
        # The year from another table: a join, the year bound row by row.
        self.db.execute("CREATE TABLE annees(annee INTEGER)")
        self.db.executemany("INSERT INTO annees VALUES (?)", [(2024,), (2025,), (2026,)])
        lignes = self.db.execute(
            "SELECT a.annee, count(f.date), min(f.date) FROM annees a, feries(a.annee, 'guyane') f "
            "GROUP BY a.annee ORDER BY a.annee").fetchall()
        self.assertEqual(lignes, [(2024, 12, "2024-01-01"), (2025, 12, "2025-01-01"),
                                  (2026, 12, "2026-01-01")])

    def test_nuls(self):
        for sql in [
            "SELECT jours_ouvres(NULL, '2024-12-31')",
            "SELECT jours_ouvres('2024-01-01', NULL, 'legaux')",
            "SELECT jours_ouvres('2024-01-01', '2024-12-31', NULL)",
            "SELECT echeance(NULL, '2024-04-30')",
            "SELECT echeance(1, NULL, 'legaux')",
            "SELECT echeance(1, '2024-04-30', NULL)",
            "SELECT est_travaille(NULL)",
            "SELECT est_travaille('2024-05-01', NULL)",
        ]:
            with self.subTest(sql=sql):
                self.assertIsNone(self.un(sql))

    def test_erreurs(self):
        cas = [
            ("SELECT jours_ouvres('2024-01-01', '2024-02-30')",
             "date impossible « 2024-02-30 » : ce jour n'existe pas"),
            ("SELECT jours_ouvres('2024-1-1', '2024-02-03')", "date mal écrite « 2024-1-1 » : attendu AAAA-MM-JJ"),
            ("SELECT jours_ouvres(20240101, '2024-02-03')", "date attendue en texte AAAA-MM-JJ"),
            ("SELECT jours_ouvres('0000-01-01', '2024-02-03')", "année hors limites dans « 0000-01-01 »"),
            ("SELECT jours_ouvres('2024-01-01', '2024-02-03', 'lun-ven;legau')",
             "ensemble de jours fériés inconnu « legau » : ensembles acceptés dix, legaux"),
            ("SELECT est_travaille('2024-01-01', '-saint-etienne')",
             "« saint-etienne » n'est pas un jour férié de l'ensemble « dix »"),
            ("SELECT echeance(1, '9999-12-31')", "l'échéance de 1 jours à partir du 9999-12-31 tombe après"),
            ("SELECT echeance('dix', '2024-01-01')", "nombre de jours mal écrit « dix »"),
            ("SELECT echeance(4000001, '2024-01-01')", "nombre de jours hors limites « 4000001 »"),
            ("SELECT * FROM feries(2025, '+13-01')", "jour férié impossible « +13-01 »"),
            ("SELECT * FROM feries(10000)", "année hors limites « 10000 »"),
            ("SELECT * FROM feries('deux mille')", "année mal écrite « deux mille »"),
            ("SELECT * FROM feries", "feries attend une année"),
        ]
        for sql, debut in cas:
            with self.subTest(sql=sql):
                with self.assertRaises(sqlite3.OperationalError) as erreur:
                    self.db.execute(sql).fetchall()
                self.assertIn(debut, str(erreur.exception))

    def test_index_et_vue_hors_schema_de_confiance(self):
        # Deterministic: usable in an index. Innocuous: usable from a view
        # and an index even when the schema is not trusted.
        self.db.execute("CREATE TABLE absences(debut TEXT, fin TEXT)")
        self.db.executemany("INSERT INTO absences VALUES (?, ?)", regles_options.periodes(200, 3))
        self.db.execute("CREATE INDEX par_duree ON absences(jours_ouvres(debut, fin, 'lun-ven;legaux'))")
        self.db.execute("CREATE VIEW durees AS SELECT jours_ouvres(debut, fin, 'lun-ven;legaux') AS n "
                        "FROM absences")
        self.db.execute("PRAGMA trusted_schema = OFF")
        plan = " ".join(r[3] for r in self.db.execute(
            "EXPLAIN QUERY PLAN SELECT count(*) FROM absences "
            "WHERE jours_ouvres(debut, fin, 'lun-ven;legaux') > 100"))
        self.assertIn("par_duree", plan)
        par_index = self.un("SELECT count(*) FROM absences WHERE jours_ouvres(debut, fin, 'lun-ven;legaux') > 100")
        par_vue = self.un("SELECT count(*) FROM durees WHERE n > 100")
        self.assertEqual(par_index, par_vue)
        self.assertGreater(par_vue, 0)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)
