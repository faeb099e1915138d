// The holiday sets, the weeks, and extra and dropped days: dates against a
// calendar, and counts against a day-by-day walk over every year.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"
#include "core/Regles.h"

namespace ouvrables {
namespace {

using std::chrono::days;
using E = EnsembleFeries;

// Rules that differ from a default-constructed Regles only by their set and their week. Called
// with the set alone, it gives the Monday to Saturday week.
Regles Avec(E ensemble, Semaine semaine = Semaine::LundiSamedi) {
    Regles regles;
    regles.feries = ensemble;
    regles.semaine = semaine;
    return regles;
}

// Month and day of each holiday, in the order FeriesActifs returns them. Nothing is sorted or
// merged here, so comparing with a table row checks the order too, and two holidays on one date
// must show twice: in 2008 Ascension falls on 1 May, hence "05-01" two times in those rows.
std::vector<std::string> Dates(Annee annee, const Regles& regles) {
    std::vector<std::string> dates;
    for (const FerieDate& f : FeriesActifs(annee, regles))
        dates.push_back(MotifDate::Lire("MM-dd")->Texte(f.date));
    return dates;
}

struct CasEnsemble {
    E ensemble;
    Annee annee;
    std::vector<std::string> dates;  // month-day, in date order
};

// Easter from a printed calendar: 2024-03-31, 2025-04-20, 2008-03-23 (so
// Ascension on 1 May), 2038-04-25 (the latest possible), 1900-04-15.
const CasEnsemble kEnsembles[] = {
    {E::Dix,
     2024,
     {"01-01", "03-31", "04-01", "05-01", "05-09", "05-19", "05-20", "08-15", "11-01", "12-25"}},
    {E::Dix,
     2008,
     {"01-01", "03-23", "03-24", "05-01", "05-01", "05-11", "05-12", "08-15", "11-01", "12-25"}},
    {E::Legaux,
     2024,
     {"01-01", "04-01", "05-01", "05-08", "05-09", "05-20", "07-14", "08-15", "11-01", "11-11",
      "12-25"}},
    {E::Legaux,
     2008,
     {"01-01", "03-24", "05-01", "05-01", "05-08", "05-12", "07-14", "08-15", "11-01", "11-11",
      "12-25"}},
    {E::Legaux,
     2038,
     {"01-01", "04-26", "05-01", "05-08", "06-03", "06-14", "07-14", "08-15", "11-01", "11-11",
      "12-25"}},
    {E::AlsaceMoselle,
     2024,
     {"01-01", "03-29", "04-01", "05-01", "05-08", "05-09", "05-20", "07-14", "08-15", "11-01",
      "11-11", "12-25", "12-26"}},
    {E::AlsaceMoselle,
     1900,
     {"01-01", "04-13", "04-16", "05-01", "05-08", "05-24", "06-04", "07-14", "08-15", "11-01",
      "11-11", "12-25", "12-26"}},
    {E::Guadeloupe,
     2025,
     {"01-01", "04-18", "04-21", "05-01", "05-08", "05-27", "05-29", "06-09", "07-14", "08-15",
      "11-01", "11-11", "12-25"}},
    {E::Martinique,
     2025,
     {"01-01", "04-18", "04-21", "05-01", "05-08", "05-22", "05-29", "06-09", "07-14", "08-15",
      "11-01", "11-11", "12-25"}},
    {E::Guyane,
     2038,
     {"01-01", "04-26", "05-01", "05-08", "06-03", "06-10", "06-14", "07-14", "08-15", "11-01",
      "11-11", "12-25"}},
    {E::LaReunion,
     1900,
     {"01-01", "04-16", "05-01", "05-08", "05-24", "06-04", "07-14", "08-15", "11-01", "11-11",
      "12-20", "12-25"}},
    {E::Mayotte,
     2008,
     {"01-01", "03-24", "04-27", "05-01", "05-01", "05-08", "05-12", "07-14", "08-15", "11-01",
      "11-11", "12-25"}},
    // Decree no. 83-1003 as amended: 9 October, 28 May.
    {E::SaintBarthelemy,
     2025,
     {"01-01", "04-21", "05-01", "05-08", "05-29", "06-09", "07-14", "08-15", "10-09", "11-01",
      "11-11", "12-25"}},
    {E::SaintMartin,
     2025,
     {"01-01", "04-21", "05-01", "05-08", "05-28", "05-29", "06-09", "07-14", "08-15", "11-01",
      "11-11", "12-25"}},
};

// EXPECT lets the remaining rows run after a mismatch, so one run shows each set and year that
// differs.
TEST(Ensembles, HolidayDatesMatchTheCalendar) {
    for (const CasEnsemble& cas : kEnsembles)
        EXPECT_EQ(Dates(cas.annee, Avec(cas.ensemble)), cas.dates)
            << TexteEnsemble(cas.ensemble) << ' ' << cas.annee;
}

TEST(Ensembles, TenSetMatchesTheWindowsTable) {
    for (int y = kAnneeMin; y <= kAnneeMax; ++y) {
        const auto annee = static_cast<Annee>(y);
        const auto fixes = FeriesDe(annee);
        // Multisets leave the order of the two lists out of the comparison but keep repeats: a
        // date shared by two holidays, as 1 May 2008, has to come up twice on both sides.
        std::multiset<Date> attendues(fixes.begin(), fixes.end());
        std::multiset<Date> obtenues;
        for (const FerieDate& f : FeriesActifs(annee, Regles{})) obtenues.insert(f.date);
        ASSERT_EQ(obtenues, attendues) << y;
    }
}

// Days of the year on working weekdays that are not holidays, by walking them.
int OuvresParMarche(Annee annee, const Regles& regles) {
    // binary_search below needs sorted dates, so the walk relies on FeriesActifs returning them in
    // date order. A repeated date does no harm: the search only tells whether the day is present,
    // and the day is left out once.
    std::vector<Date> feries;
    for (const FerieDate& f : FeriesActifs(annee, regles)) feries.push_back(f.date);
    int n = 0;
    const Date fin = EncodeDate(annee, 12, 31);
    // The bound is included, so 31 December is walked too. Each day adds 1 when its weekday is
    // worked and it is not a holiday, otherwise 0; a holiday falling on a day off is therefore not
    // taken away a second time.
    for (Date d = EncodeDate(annee, 1, 1); d <= fin; d += days{1})
        n += regles.JourTravaille(std::chrono::weekday{d}) &&
             !std::binary_search(feries.begin(), feries.end(), d);
    return n;
}

// Every year: the constant-time count and the year table of the report both
// give the walk's figure.
void CompterChaqueAnnee(const Regles& regles) {
    // The same calendar and counter serve for the whole range of years, so a figure carried over
    // from one year to the next would show as a mismatch.
    const CalendrierOuvrable calendrier{regles};
    CompteurJours compteur{EncodeDate(kAnneeMin, 1, 1), EncodeDate(kAnneeMax, 12, 31),
                           MotifDate::ParDefaut(), regles};
    // The sink accepts each piece of the report and drops it: only the counts matter here.
    compteur.EcrireVers([](std::string_view) { return true; });
    const std::string nom =
        std::string(TexteEnsemble(regles.feries)) + ' ' + TexteSemaine(regles.semaine);
    for (int y = kAnneeMin; y <= kAnneeMax; ++y) {
        const auto annee = static_cast<Annee>(y);
        const int attendu = OuvresParMarche(annee, regles);
        // Both calls are made for the year before its sum is read.
        compteur.Calculer(annee);
        compteur.List_jour_feries(annee);
        // A failed ASSERT returns from this function alone: the first wrong year ends the run for
        // these rules, and the calling loop goes on with the next ones. The message names the set,
        // the week and the year.
        ASSERT_EQ(compteur.SommeTabJours(), attendu) << nom << ' ' << y;
        ASSERT_EQ(calendrier.Compter(EncodeDate(y, 1, 1), EncodeDate(y, 12, 31)), attendu)
            << nom << ' ' << y;
    }
}

TEST(Ensembles, EveryYearCountMatchesAWalkOfItsDaysUnderEachSet) {
    // The cast takes the sets to be numbered from 0 without a gap, kNbEnsembles being one past the
    // last.
    for (std::size_t e = 0; e < kNbEnsembles; ++e)
        for (const Semaine semaine : {Semaine::LundiSamedi, Semaine::LundiVendredi})
            CompterChaqueAnnee(Avec(static_cast<E>(e), semaine));
}

// Part-time and shop weeks, a week of Sundays alone and the whole week.
TEST(Ensembles, EveryYearCountMatchesAWalkOfItsDaysUnderAnyWeek) {
    for (const char* texte :
         {"lun-jeu", "mar-sam", "lun,mar,jeu,ven", "mer", "dim", "sam,dim", "lun-dim", "ven-dim"}) {
        const LectureSemaine lue = LireSemaine(texte);
        // A refused text ends the test before its week is used. Eight weeks under three sets make
        // 24 runs over the years.
        ASSERT_EQ(lue.refus, RefusSemaine::Aucun) << texte;
        for (const E ensemble : {E::Dix, E::Legaux, E::AlsaceMoselle})
            CompterChaqueAnnee(Avec(ensemble, lue.semaine));
    }
}

// Both debut and fin are counted, which is why the one-day row of 20 May 2024 expects 1.
struct CasVariante {
    const char* quoi;
    Regles regles;
    Date debut, fin;
    int total;
};

// The rules are taken by value, so the change is made on a copy: kOuvres stays as it is for the
// other rows, and calls can be nested.
Regles Sans(Regles regles, CleFerie cle) {
    regles.Retirer(cle);
    return regles;
}

// Works on a copy like Sans. In a JourAjoute, year 0 stands for every year: {0, June / 10} takes a
// day off June 2025, while {2025, June / 10} leaves June 2026 whole. Nothing removes a day given
// twice.
Regles Plus(Regles regles, JourAjoute jour) {
    regles.ajoutes.push_back(jour);
    return regles;
}

// Must stay above kVariantes, whose rows copy it: within one source file, such objects are
// initialised from top to bottom.
const Regles kOuvres = Avec(E::Legaux, Semaine::LundiVendredi);

// Counted by hand on a calendar.
const CasVariante kVariantes[] = {
    {"2024 in jours ouvrés, legal holidays", kOuvres, EncodeDate(2024, 1, 1),
     EncodeDate(2024, 12, 31), 252},
    {"2024, legal holidays, Monday to Saturday: 366 - 52 Sundays - 10 (14 July a Sunday)",
     Avec(E::Legaux), EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 304},
    {"Whit Monday worked (solidarity day)", Sans(kOuvres, CleFerie::LundiDePentecote),
     EncodeDate(2024, 5, 20), EncodeDate(2024, 5, 20), 1},
    {"10 June every year, a Tuesday in 2025", Plus(kOuvres, {0, std::chrono::June / 10}),
     EncodeDate(2025, 6, 9), EncodeDate(2025, 6, 13), 3},
    {"10 June 2025 only", Plus(kOuvres, {2025, std::chrono::June / 10}), EncodeDate(2025, 6, 10),
     EncodeDate(2025, 6, 10), 0},
    {"10 June 2025 only: 10 June 2026 works", Plus(kOuvres, {2025, std::chrono::June / 10}),
     EncodeDate(2026, 6, 8), EncodeDate(2026, 6, 12), 5},
    {"29 February every year: none in 2023", Plus(kOuvres, {0, std::chrono::February / 29}),
     EncodeDate(2023, 2, 27), EncodeDate(2023, 3, 3), 5},
    {"29 February every year: a Thursday in 2024", Plus(kOuvres, {0, std::chrono::February / 29}),
     EncodeDate(2024, 2, 26), EncodeDate(2024, 3, 1), 4},
    {"two one-off days in one year, one in the next",
     Plus(Plus(Plus(kOuvres, {2025, std::chrono::June / 10}), {2025, std::chrono::June / 11}),
          {2026, std::chrono::June / 10}),
     EncodeDate(2025, 6, 9), EncodeDate(2025, 6, 13), 2},
    {"an extra day on 14 July counts once", Plus(kOuvres, {0, std::chrono::July / 14}),
     EncodeDate(2025, 7, 14), EncodeDate(2025, 7, 14), 0},
    {"an extra day on a Sunday changes nothing", Plus(kOuvres, {2025, std::chrono::July / 13}),
     EncodeDate(2025, 7, 7), EncodeDate(2025, 7, 13), 5},
    {"an extra day on a Saturday counts in jours ouvrables",
     Plus(Regles{}, {2025, std::chrono::July / 12}), EncodeDate(2025, 7, 7),
     EncodeDate(2025, 7, 13), 5},
    {"Ascension on 1 May 2008 counts once", Avec(E::Legaux), EncodeDate(2008, 5, 1),
     EncodeDate(2008, 5, 1), 0},
    // 2024 by a separate script: the legal eleven less those on days off.
    {"a four-day week, Monday to Thursday, 2024", Avec(E::Legaux, LireSemaine("lun-jeu").semaine),
     EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 201},
    {"a shop week, Tuesday to Saturday, 2024", Avec(E::Legaux, LireSemaine("mar-sam").semaine),
     EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 255},
};

// The yearly totals can be redone by hand. Monday to Friday 2024: 366 - 52 Saturdays - 52 Sundays
// = 262, less ten legal holidays (14 July is a Sunday) = 252. Monday to Thursday: 53 + 53 + 52 +
// 52 = 210, less nine, as 1 November is a Friday = 201. Tuesday to Saturday: 53 + 4 x 52 = 261,
// less the six not on a Sunday or Monday = 255.
TEST(Variantes, CountsUnderOtherRules) {
    for (const CasVariante& cas : kVariantes) {
        // Each row goes through two routes, the direct count and the counter's walk of the period,
        // and both must give the total. NbJoursTotal is read once CalculerPeriode has run.
        EXPECT_EQ(NombreJoursOuvrables(cas.debut, cas.fin, cas.regles), cas.total) << cas.quoi;
        CompteurJours compteur{cas.debut, cas.fin, MotifDate::ParDefaut(), cas.regles};
        compteur.CalculerPeriode();
        EXPECT_EQ(compteur.NbJoursTotal(), cas.total) << cas.quoi;
    }
}

// element is the piece of text the refusal is about, whole and as typed: "lun-mar-mer" comes back
// entire, not just its surplus day. It is empty when the text is accepted or holds no day.
struct CasSemaine {
    std::string_view texte;
    std::string_view ecrite;  // as TexteSemaine writes it back; empty when refused
    RefusSemaine refus;
    std::string_view element;
};

// Writing back puts the days in week order, Monday first, and joins a run of three or more with a
// dash: "lun,mar,mer" becomes "lun-mer", whereas "lun-mar,sam-dim" becomes four separate days.
// Reading tells capitals apart, and since Sunday ends the week, "dim-lun" runs backwards.
const CasSemaine kSemaines[] = {
    {"lun-sam", "lun-sam", RefusSemaine::Aucun, ""},
    {"lun-ven", "lun-ven", RefusSemaine::Aucun, ""},
    {"lun,mar,jeu,ven", "lun,mar,jeu,ven", RefusSemaine::Aucun, ""},
    {"jeu,lun,ven,mar", "lun,mar,jeu,ven", RefusSemaine::Aucun, ""},
    {"lun,mar,mer", "lun-mer", RefusSemaine::Aucun, ""},
    {"lun-mar,sam-dim", "lun,mar,sam,dim", RefusSemaine::Aucun, ""},
    {"mar-sam,lun", "lun-sam", RefusSemaine::Aucun, ""},
    {"lun-dim", "lun-dim", RefusSemaine::Aucun, ""},
    {"dim", "dim", RefusSemaine::Aucun, ""},
    {"", "", RefusSemaine::Vide, ""},
    {",", "", RefusSemaine::Vide, ""},
    {"lundi", "", RefusSemaine::JourInconnu, "lundi"},
    {"lun,Mar", "", RefusSemaine::JourInconnu, "Mar"},
    {"lun-", "", RefusSemaine::JourInconnu, "lun-"},
    {"lun-mar-mer", "", RefusSemaine::JourInconnu, "lun-mar-mer"},
    {"sam-lun", "", RefusSemaine::IntervalleInverse, "sam-lun"},
    {"dim-lun", "", RefusSemaine::IntervalleInverse, "dim-lun"},
};

TEST(Semaines, ReadAndWrittenBack) {
    for (const CasSemaine& cas : kSemaines) {
        const LectureSemaine lue = LireSemaine(cas.texte);
        EXPECT_EQ(lue.refus, cas.refus) << cas.texte;
        EXPECT_EQ(lue.element, cas.element) << cas.texte;
        // The week is compared only for accepted texts; for the others, the reason and the element
        // are what is checked.
        if (cas.refus == RefusSemaine::Aucun) {
            EXPECT_EQ(TexteSemaine(lue.semaine), cas.ecrite);
        }
    }
    // The named weeks must equal the ones read from text, not merely be written the same way.
    EXPECT_EQ(LireSemaine("lun-sam").semaine, Semaine::LundiSamedi);
    EXPECT_EQ(LireSemaine("lun-ven").semaine, Semaine::LundiVendredi);
}

// Under a week other than Monday to Saturday, each day off but Sunday gets
// its line after the Sundays', in week order. 2024 starts on a Monday and
// has 366 days: 53 Mondays and Tuesdays, 52 of every other day.
TEST(Semaines, ReportListsEachDayOffInWeekOrder) {
    struct Cas {
        std::string_view semaine;
        std::vector<std::string> lignes;  // after the first Sunday's lines
    };
    // The Sundays' line is there even when Sunday is worked, as under "lun-dim" and "sam,dim". The
    // other lines are for days off alone, so "sam,dim" has none for Saturday.
    const Cas cas[] = {
        {"lun-ven", {"52 Dimanches dans l'année", "52 Samedis dans l'année"}},
        {"lun-jeu",
         {"52 Dimanches dans l'année", "52 Vendredis dans l'année", "52 Samedis dans l'année"}},
        {"mar-sam", {"52 Dimanches dans l'année", "53 Lundis dans l'année"}},
        {"lun-dim", {"52 Dimanches dans l'année"}},
        {"sam,dim",
         {"52 Dimanches dans l'année", "53 Lundis dans l'année", "53 Mardis dans l'année",
          "52 Mercredis dans l'année", "52 Jeudis dans l'année", "52 Vendredis dans l'année"}},
    };
    for (const Cas& c : cas) {
        Regles regles;
        regles.semaine = LireSemaine(c.semaine).semaine;
        CompteurJours compteur{EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31),
                               MotifDate::ParDefaut(), regles};
        compteur.Calculer(2024);
        std::vector<std::string> lignes = compteur.LeRapport().Lignes();
        // Guards the erase below: with fewer than three lines, begin() + 3 would lie past the end,
        // which is undefined behaviour.
        ASSERT_GE(lignes.size(), 3U) << c.semaine;
        lignes.erase(lignes.begin(), lignes.begin() + 3);
        // The whole remainder is compared, so a surplus line or a wrong order fails as much as a
        // missing one.
        EXPECT_EQ(lignes, c.lignes) << c.semaine;
    }
}

}  // namespace
}  // namespace ouvrables
