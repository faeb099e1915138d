#!/usr/bin/python3
"""Reads the iCalendar of ecrire_ics with python3-icalendar, a parser of its
own: Alsace-Moselle's holidays of 2025 and 2026 (13 a year), then names that
need escaping and folding, which must come back as they were given.

usage: lire_ics.py ECRIRE_ICS
"""
import datetime
import subprocess
import sys

import icalendar


def lire(*arguments):
    texte = subprocess.run([sys.argv[1], *arguments], check=True, stdout=subprocess.PIPE).stdout
    return icalendar.Calendar.from_ical(texte)


def verifier(condition, message):
    if not condition:
        sys.exit("lire_ics.py: " + message)


calendrier = lire("alsace-moselle", "2025", "2026")
verifier(str(calendrier["VERSION"]) == "2.0", "VERSION")
verifier(str(calendrier["PRODID"]).startswith("-//jours-ouvrables//"), "PRODID")
verifier(str(calendrier["CALSCALE"]) == "GREGORIAN", "CALSCALE")
evenements = calendrier.walk("VEVENT")
verifier(len(evenements) == 26, f"{len(evenements)} events, 26 expected")

jour = datetime.timedelta(days=1)
uids = set()
for evenement in evenements:
    debut = evenement.decoded("DTSTART")
    verifier(type(debut) is datetime.date, f"DTSTART {debut!r} is no date")
    verifier(evenement.decoded("DTEND") == debut + jour, f"DTEND of {debut}")
    verifier("DTSTAMP" in evenement and "SUMMARY" in evenement, f"DTSTAMP, SUMMARY of {debut}")
    verifier(str(evenement["TRANSP"]) == "TRANSPARENT", f"TRANSP of {debut}")
    uids.add(str(evenement["UID"]))
verifier(len(uids) == 26, "UIDs not distinct")

# The README's list of 2025: dates in order.
attendu_2025 = [(1, 1), (4, 18), (4, 21), (5, 1), (5, 8), (5, 29), (6, 9), (7, 14), (8, 15),
                (11, 1), (11, 11), (12, 25), (12, 26)]
dates = [e.decoded("DTSTART") for e in evenements]
verifier(dates[:13] == [datetime.date(2025, m, d) for m, d in attendu_2025], f"2025: {dates[:13]}")
verifier(all(d.year == 2026 for d in dates[13:]), "2026")

pentecote = [e for e in evenements if str(e["UID"]) == "20250609-lundi-de-pentecote@jours-ouvrables"]
verifier(len(pentecote) == 1, "no event 20250609-lundi-de-pentecote")
verifier(str(pentecote[0]["SUMMARY"]) == "Lundi de Pentecôte", str(pentecote[0]["SUMMARY"]))
verifier(pentecote[0].decoded("DTSTART") == datetime.date(2025, 6, 9), "DTSTART of Whit Monday")
verifier(pentecote[0].decoded("DTEND") == datetime.date(2025, 6, 10), "DTEND of Whit Monday")

for nom in ["Fête; de la ville, dite \\ « la grande »\nsuite",
            "Journée " + "é" * 40 + " — " + "€" * 30]:
    lus = [str(e["SUMMARY"]) for e in lire("--nom", nom).walk("VEVENT")]
    verifier(lus == [nom], f"{lus!r} read for {nom!r}")
