"""The PostgreSQL extension, run inside pg_virtualenv (which sets PGHOST,
PGPORT, PGUSER, PGPASSWORD): CREATE EXTENSION, answers equal to the report
tool's --lot on 10,000 seeded periods and deadlines under several rules,
NULLs, each error with its SQLSTATE, a parallel plan, DROP EXTENSION.

usage: postgresql_test.py REPORT_TOOL"""

import os
import sys
import unittest
from datetime import date

import psycopg2
import psycopg2.errors

sys.path.insert(0, os.path.dirname(__file__))
import regles_options  # noqa: E402

OUTIL = sys.argv[1]
NB_LIGNES = 10_000


class ExtensionPostgresql(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.connexion = psycopg2.connect(dbname="postgres")
        cls.connexion.autocommit = True
        with cls.connexion.cursor() as c:
            c.execute("CREATE EXTENSION jours_ouvrables")

    @classmethod
    def tearDownClass(cls):
        cls.connexion.close()

    def un(self, sql, parametres=()):
        with self.connexion.cursor() as c:
            c.execute(sql, parametres)
            return c.fetchone()[0]

    def toutes(self, sql, parametres=()):
        with self.connexion.cursor() as c:
            c.execute(sql, parametres)
            return c.fetchall()

    def test_1_exemples(self):
        self.assertEqual(self.toutes(
            "SELECT jours_ouvres('2024-01-01', '2024-12-31', 'lun-ven;legaux'), "
            "echeance(1, '2024-04-30', 'lun-ven;legaux')"), [(252, date(2024, 5, 2))])
        self.assertEqual(len(self.toutes("SELECT * FROM feries(2025, 'alsace-moselle')")), 13)
        self.assertEqual(self.un("SELECT jours_ouvres('2012-01-01', '2012-12-31')"), 306)
        self.assertEqual(self.un("SELECT est_travaille('2024-05-01', 'lun-ven;legaux')"), False)
        self.assertEqual(self.toutes(
            "SELECT date, cle, nom FROM feries(2025, '-noel;+12-24;legaux') WHERE date > '2025-12-01'"),
            [(date(2025, 12, 24), "jour-ajoute", "Jour férié ajouté")])
        # The year from a table, one call per row.
        self.assertEqual(self.toutes(
            "SELECT a, count(*) FROM generate_series(2024, 2026) a, feries(a, 'guyane') GROUP BY a ORDER BY a"),
            [(2024, 12), (2025, 12), (2026, 12)])

    def test_2_comme_le_lot(self):
        periodes = regles_options.periodes(NB_LIGNES, 20121214)
        echeances = regles_options.echeances(NB_LIGNES, 20130109)
        with self.connexion.cursor() as c:
            c.execute("CREATE TEMP TABLE periodes(id serial PRIMARY KEY, debut date, fin date)")
            c.execute("CREATE TEMP TABLE echeances(id serial PRIMARY KEY, n integer, date date)")
            c.executemany("INSERT INTO periodes(debut, fin) VALUES (%s, %s)", periodes)
            c.executemany("INSERT INTO echeances(n, date) VALUES (%s, %s)", echeances)
        for texte in regles_options.TEXTES:
            with self.subTest(regles=texte):
                obtenus = [str(r[0]) for r in self.toutes(
                    "SELECT jours_ouvres(debut, fin, %s) FROM periodes ORDER BY id", (texte,))]
                self.assertEqual(obtenus, regles_options.lot(OUTIL, texte, periodes))
                obtenues = [r[0].isoformat() for r in self.toutes(
                    "SELECT echeance(n, date, %s) FROM echeances ORDER BY id", (texte,))]
                self.assertEqual(obtenues, regles_options.lot(OUTIL, texte, echeances, True))
        # Rules that change from row to row: each row under its own.
        textes = regles_options.TEXTES
        lignes = self.toutes(
            "SELECT jours_ouvres(debut, fin, (%s::text[])[1 + id %% %s]) FROM periodes ORDER BY id LIMIT 50",
            (textes, len(textes)))
        for i, (n,) in enumerate(lignes, start=1):
            texte = textes[i % len(textes)]
            self.assertEqual(str(n), regles_options.lot(OUTIL, texte, [periodes[i - 1]])[0])

    def test_3_nuls(self):
        for sql in ["SELECT jours_ouvres(NULL, '2024-12-31')",
                    "SELECT jours_ouvres('2024-01-01', NULL, 'legaux')",
                    "SELECT jours_ouvres('2024-01-01', '2024-12-31', NULL)",
                    "SELECT echeance(NULL, '2024-04-30')",
                    "SELECT echeance(1, '2024-04-30', NULL)",
                    "SELECT est_travaille(NULL)",
                    "SELECT count(*) FROM feries(NULL)"]:
            with self.subTest(sql=sql):
                self.assertIn(self.un(sql), (None, 0))

    def test_4_erreurs(self):
        cas = [
            ("SELECT jours_ouvres('2024-1-x', '2024-12-31')", "22007", None),
            ("SELECT jours_ouvres('2024-02-30', '2024-12-31')", "22008", None),
            ("SELECT jours_ouvres('0001-01-01'::date - 1, '2024-12-31')", "22008",
             "année hors limites dans « 0001-12-31 BC » : années acceptées de 0001 à 9999"),
            ("SELECT jours_ouvres('2024-01-01', 'infinity')", "22008", "date infinie"),
            ("SELECT jours_ouvres('2024-01-01', '10000-01-01')", "22008", "année hors limites"),
            ("SELECT echeance(1, '9999-12-31')", "22008",
             "l'échéance de 1 jours à partir du 9999-12-31 tombe après le 9999-12-31"),
            ("SELECT echeance(-4000001, '2024-01-01')", "22023", "nombre de jours hors limites « -4000001 »"),
            ("SELECT jours_ouvres('2024-01-01', '2024-12-31', 'lun-ven;legau')", "22023",
             "ensemble de jours fériés inconnu « legau » : ensembles acceptés dix, legaux"),
            ("SELECT est_travaille('2024-01-01', 'legaux;-saint-etienne')", "22023",
             "« saint-etienne » n'est pas un jour férié de l'ensemble « legaux »"),
            ("SELECT * FROM feries(2025, '+02-30')", "22023", "jour férié impossible « +02-30 »"),
            ("SELECT * FROM feries(0)", "22008", "année hors limites « 0 »"),
        ]
        for sql, code, message in cas:
            with self.subTest(sql=sql):
                with self.assertRaises(psycopg2.Error) as erreur:
                    self.toutes(sql)
                self.assertEqual(erreur.exception.pgcode, code)
                if message:
                    self.assertIn(message, erreur.exception.pgerror)

    def test_5_parallele(self):
        with self.connexion.cursor() as c:
            c.execute("CREATE TABLE absences(debut date, fin date)")
            c.execute("INSERT INTO absences SELECT d, d + (i % 400) FROM generate_series(1, 200000) i, "
                      "LATERAL (SELECT date '2000-01-01' + (i * 37 % 9000)) AS t(d)")
            c.execute("ANALYZE absences")
            c.execute("SET parallel_setup_cost = 0")
            c.execute("SET parallel_tuple_cost = 0")
            c.execute("SET min_parallel_table_scan_size = 0")
            c.execute("SET max_parallel_workers_per_gather = 4")
            requete = "SELECT sum(jours_ouvres(debut, fin, 'lun-ven;legaux')) FROM absences"
            c.execute("EXPLAIN (ANALYZE, COSTS OFF) " + requete)
            plan = "\n".join(r[0] for r in c.fetchall())
            self.assertIn("Workers Planned: 4", plan)
            self.assertRegex(plan, r"Workers Launched: [1-4]")
            c.execute(requete)
            parallele = c.fetchone()[0]
            c.execute("SET max_parallel_workers_per_gather = 0")
            c.execute(requete)
            self.assertEqual(c.fetchone()[0], parallele)
            c.execute("DROP TABLE absences")

    def test_6_autre_encodage(self):
        # Names and messages in the database's encoding, here LATIN1.
        with self.connexion.cursor() as c:
            c.execute("CREATE DATABASE latin TEMPLATE template0 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'")
        latin = psycopg2.connect(dbname="latin")
        try:
            with latin.cursor() as c:
                c.execute("CREATE EXTENSION jours_ouvrables")
                c.execute("SELECT nom FROM feries(2025) WHERE date = '2025-04-20'")
                self.assertEqual(c.fetchone()[0], "Pâques")
                with self.assertRaises(psycopg2.Error) as erreur:
                    c.execute("SELECT jours_ouvres('2024-01-01', '2024-12-31', 'lun-ven;légaux')")
                self.assertIn("ensemble de jours fériés inconnu « légaux »", erreur.exception.pgerror)
        finally:
            latin.close()
            with self.connexion.cursor() as c:
                c.execute("DROP DATABASE latin")

    def test_7_drop_extension(self):
        with self.connexion.cursor() as c:
            c.execute("DROP EXTENSION jours_ouvrables")
            c.execute("SELECT count(*) FROM pg_proc WHERE proname IN "
                      "('jours_ouvres', 'echeance', 'est_travaille', 'feries')")
            self.assertEqual(c.fetchone()[0], 0)
            c.execute("SELECT count(*) FROM pg_extension WHERE extname = 'jours_ouvrables'")
            self.assertEqual(c.fetchone()[0], 0)
            c.execute("CREATE EXTENSION jours_ouvrables")
            c.execute("SELECT jours_ouvres('2024-01-01', '2024-12-31', 'lun-ven;legaux')")
            self.assertEqual(c.fetchone()[0], 252)
            c.execute("DROP EXTENSION jours_ouvrables")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
