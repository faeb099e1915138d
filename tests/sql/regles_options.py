"""The report tool's options that say what a rules text says, and seeded
random rows for both: what the database tests compare against --lot."""

import random
import subprocess
from datetime import date, timedelta

# Rules texts in any order; the rules text's own features (blanks, errors)
# are in the core's tests.
TEXTES = [
    "",
    "lun-ven;legaux",
    "lun-ven;legaux;-lundi-de-pentecote;+12-24",
    "alsace-moselle;+2025-06-10;lun-sam",
    "lun-ven;la-reunion;-noel;+02-29",
    "-noel;mar-sam;guyane",
    "lun,mar,jeu,ven;saint-martin",
]
JOURS = ("lun", "mar", "mer", "jeu", "ven", "sam", "dim")


def options(texte):
    """The report tool's options for a rules text."""
    resultat = []
    for partie in filter(None, (p.strip() for p in texte.split(";"))):
        if partie.startswith("+"):
            resultat += ["--ferie", partie[1:]]
        elif partie.startswith("-"):
            resultat += ["--sans", partie[1:]]
        elif partie[:3] in JOURS:
            resultat += ["--semaine", partie]
        else:
            resultat += ["--feries", partie]
    return resultat


def periodes(n, graine):
    """n (debut, fin) pairs of ISO dates, periods of up to two years, some
    of them reversed, across years 1 to 9999."""
    alea = random.Random(graine)
    premier, dernier = date(1, 1, 1).toordinal(), date(9999, 12, 31).toordinal()
    lignes = []
    for _ in range(n):
        debut = alea.randint(premier, dernier)
        fin = min(dernier, max(premier, debut + alea.randint(-30, 730)))
        lignes.append((date.fromordinal(debut).isoformat(), date.fromordinal(fin).isoformat()))
    return lignes


def echeances(n, graine):
    """n (N, date) pairs, |N| up to 10,000, dates far enough from either end."""
    alea = random.Random(graine)
    premier, dernier = date(100, 1, 1).toordinal(), date(9900, 12, 31).toordinal()
    return [(alea.randint(-10_000, 10_000), date.fromordinal(alea.randint(premier, dernier)).isoformat())
            for _ in range(n)]


def lot(outil, texte, lignes, ajouter=False):
    """The report tool's --lot answers for the rows, as text."""
    entree = "".join(f"{a};{b}\n" for a, b in lignes)
    commande = [outil, "--lot"] + (["--ajouter"] if ajouter else []) + options(texte)
    sortie = subprocess.run(commande, input=entree, capture_output=True, text=True, check=True)
    return [ligne.rsplit(";", 1)[1] for ligne in sortie.stdout.splitlines()]
