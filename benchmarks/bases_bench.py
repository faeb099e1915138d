"""Rows a second of the database extensions, summed over a table of
periods up to one year: SELECT sum(jours_ouvres(debut, fin, 'lun-ven;legaux')),
and the same answer from a calendar table and a join, as it is written
without the extension. SQLite on 1,000,000 rows; PostgreSQL on 4,000,000
rows with no parallel worker, then with 4. The calendar joins run on
20,000 of the rows. Appends one "name value" line per figure, the median of
the repetitions, to the file RESUME_BENCH names.

usage: bases_bench.py sqlite EXTENSION REPETITIONS
       bases_bench.py postgresql REPETITIONS   (inside grappe_postgresql.sh)"""

import os
import random
import sqlite3
import statistics
import sys
import time
from datetime import date

NB_LIGNES = 1_000_000
# PostgreSQL: large enough that starting its workers weighs little.
NB_LIGNES_PG = 4_000_000
NB_LIGNES_CALENDRIER = 20_000
REQUETE = "SELECT sum(jours_ouvres(debut, fin, 'lun-ven;legaux')) FROM absences"
# As it is written without the extension: one row per day, a flag, a join.
REQUETE_CALENDRIER = ("SELECT count(*) FROM absences_calendrier a JOIN calendrier c "
                      "ON c.jour BETWEEN a.debut AND a.fin WHERE c.ouvre")


def periodes(n, graine):
    alea = random.Random(graine)
    premier, dernier = date(2000, 1, 1).toordinal(), date(2029, 12, 31).toordinal()
    lignes = []
    for _ in range(n):
        debut = alea.randint(premier, dernier)
        lignes.append((date.fromordinal(debut).isoformat(),
                       date.fromordinal(debut + alea.randint(0, 365)).isoformat()))
    return lignes


def mesurer(executer, lignes, repetitions):
    """The median rows a second of `executer`, and its answer."""
    debits, reponse = [], None
    for _ in range(repetitions):
        debut = time.perf_counter()
        reponse = executer()
        debits.append(lignes / (time.perf_counter() - debut))
    return statistics.median(debits), reponse


def ecrire(mesures):
    with open(os.environ["RESUME_BENCH"], "a", encoding="utf-8") as resume:
        for nom, valeur in mesures:
            print(f"{nom} {valeur:.0f}")
            resume.write(f"{nom} {valeur}\n")


def verifier(reponse, attendue, quoi):
    if reponse != attendue:
        sys.exit(f"{quoi} : {reponse} au lieu de {attendue}")


def sqlite(extension, repetitions):
    db = sqlite3.connect(":memory:")
    db.enable_load_extension(True)
    db.load_extension(extension)
    lignes = periodes(NB_LIGNES, 20121214)
    db.execute("CREATE TABLE absences(debut TEXT, fin TEXT)")
    db.executemany("INSERT INTO absences VALUES (?, ?)", lignes)
    db.execute("CREATE TABLE absences_calendrier(debut TEXT, fin TEXT)")
    db.executemany("INSERT INTO absences_calendrier VALUES (?, ?)", lignes[:NB_LIGNES_CALENDRIER])
    db.execute("CREATE TABLE calendrier(jour TEXT PRIMARY KEY, ouvre INTEGER) WITHOUT ROWID")
    db.execute("WITH RECURSIVE j(jour) AS (SELECT '2000-01-01' UNION ALL "
               "SELECT date(jour, '+1 day') FROM j WHERE jour < '2030-12-31') "
               "INSERT INTO calendrier SELECT jour, est_travaille(jour, 'lun-ven;legaux') FROM j")
    db.commit()
    debit, _ = mesurer(lambda: db.execute(REQUETE).fetchone()[0], NB_LIGNES, repetitions)
    debit_calendrier, reponse = mesurer(lambda: db.execute(REQUETE_CALENDRIER).fetchone()[0],
                                        NB_LIGNES_CALENDRIER, repetitions)
    verifier(reponse, db.execute(REQUETE.replace("absences", "absences_calendrier")).fetchone()[0],
             "table calendrier SQLite")
    ecrire([("sqlite_rows_per_s", debit), ("sqlite_calendrier_rows_per_s", debit_calendrier)])


def postgresql(repetitions):
    import psycopg2

    connexion = psycopg2.connect(dbname="postgres")
    connexion.autocommit = True
    c = connexion.cursor()
    c.execute("CREATE EXTENSION jours_ouvrables")
    c.execute("CREATE TABLE absences(debut date, fin date)")
    c.execute("SELECT setseed(0.1214)")
    c.execute("INSERT INTO absences SELECT d, d + (random() * 365)::int FROM "
              "(SELECT date '2000-01-01' + (random() * 10956)::int FROM generate_series(1, %s)) s(d)",
              (NB_LIGNES_PG,))
    c.execute("CREATE TABLE absences_calendrier AS SELECT * FROM absences LIMIT %s",
              (NB_LIGNES_CALENDRIER,))
    c.execute("CREATE TABLE calendrier(jour date PRIMARY KEY, ouvre boolean)")
    c.execute("INSERT INTO calendrier SELECT j::date, est_travaille(j::date, 'lun-ven;legaux') "
              "FROM generate_series(date '2000-01-01', date '2030-12-31', '1 day') j")
    c.execute("ALTER TABLE absences SET (parallel_workers = 4)")
    c.execute("VACUUM ANALYZE")

    def un(requete):
        c.execute(requete)
        return c.fetchone()[0]

    c.execute("SET max_parallel_workers_per_gather = 0")
    debit, reponse = mesurer(lambda: un(REQUETE), NB_LIGNES_PG, repetitions)
    debit_calendrier, reponse_calendrier = mesurer(lambda: un(REQUETE_CALENDRIER),
                                                   NB_LIGNES_CALENDRIER, repetitions)
    verifier(reponse_calendrier, un(REQUETE.replace("absences", "absences_calendrier")),
             "table calendrier PostgreSQL")
    c.execute("SET max_parallel_workers_per_gather = 4")
    c.execute("EXPLAIN " + REQUETE)
    if "Workers Planned: 4" not in "\n".join(r[0] for r in c.fetchall()):
        sys.exit("PostgreSQL ne prévoit pas 4 processus parallèles")
    debit_parallele, reponse_parallele = mesurer(lambda: un(REQUETE), NB_LIGNES_PG, repetitions)
    verifier(reponse_parallele, reponse, "somme en parallèle")
    ecrire([("pg_rows_per_s", debit), ("pg_parallel_rows_per_s", debit_parallele),
            ("pg_calendrier_rows_per_s", debit_calendrier)])


if __name__ == "__main__":
    if sys.argv[1] == "sqlite":
        sqlite(sys.argv[2], int(sys.argv[3]))
    else:
        postgresql(int(sys.argv[2]))
