// The period's CSV and JSON, read back: each year's figures against counts
// made apart from the summary, the years adding up to the total of the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/CalendrierOuvrable.h"
#include "core/CompteurJours.h"
#include "sorties/RapportCsv.h"
#include "sorties/RapportJson.h"
#include "tests/sorties/Collecte.h"

namespace ouvrables {
namespace {

using std::chrono::weekday;

// Saturdays are off here, so a holiday on a Saturday costs no working day and must stay out of
// feries_ouvres.
Regles Legaux() {
    Regles regles;
    regles.semaine = Semaine::LundiVendredi;
    regles.feries = EnsembleFeries::Legaux;
    return regles;
}

// A part-time week under Alsace-Moselle, with 2 May every year, one single
// day, and Whit Monday worked.
Regles TempsPartiel() {
    Regles regles;
    regles.semaine = Semaine::De(
        {std::chrono::Monday, std::chrono::Tuesday, std::chrono::Thursday, std::chrono::Friday});
    regles.feries = EnsembleFeries::AlsaceMoselle;
    // Year 0 stands for every year. 2 May 2025 is a Friday and takes a working day, 2 May 2026 is
    // a Saturday and takes none; 15 May 2026, a Friday, takes one.
    regles.ajoutes = {{0, std::chrono::May / 2}, {2026, std::chrono::May / 15}};
    regles.Retirer(CleFerie::LundiDePentecote);
    return regles;
}

// One period and its rules; both ends belong to the period, and `quoi` names the case when a check
// fails.
struct CasPeriode {
    Date debut, fin;
    Regles regles;
    const char* quoi;
};

// The periods cover partial years at either end, a whole year, many years, and an end before its
// start, which must give no year at all. An empty {} stands for the default rules.
const CasPeriode kPeriodes[] = {
    {EncodeDate(2012, 12, 14), EncodeDate(2013, 1, 9), {}, "the window's initial period"},
    {EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), Legaux(), "2024, jours ouvres, legaux"},
    {EncodeDate(1999, 7, 15), EncodeDate(2031, 2, 3), Legaux(), "three decades, legaux"},
    {EncodeDate(2025, 3, 1), EncodeDate(2027, 2, 10), TempsPartiel(), "part time, extra days"},
    {EncodeDate(2013, 1, 9), EncodeDate(2012, 12, 14), {}, "end before start"},
};

// The count of the period's part in `annee`, and what a walk through the
// whole year finds.
struct AnneeVue {
    std::int32_t jours = 0;  // working days of the period in the year
    std::string premierDimanche;
    int dimanches = 0, samedis = 0;
    int feriesOuvres = 0;  // weekdays that work, less the year's working days
};

// The expected figures of one year, found by a walk day by day. Only `jours` is limited to the
// period: for 14 December 2012 to 9 January 2013, 2012 counts from 14 to 31 December and 2013 from
// 1 to 9 January, while the other figures cover each year from end to end.
AnneeVue Attendu(const CasPeriode& cas, Annee annee) {
    const Date premier = EncodeDate(annee, 1, 1);
    const Date dernier = EncodeDate(annee, 12, 31);
    AnneeVue attendu;
    attendu.jours =
        NombreJoursOuvrables(std::max(premier, cas.debut), std::min(dernier, cas.fin), cas.regles);
    int travailles = 0;
    for (Date jour = premier; jour <= dernier; jour += std::chrono::days{1}) {
        // Has to come before the count below: `dimanches` is still 0 only on the first Sunday.
        if (attendu.dimanches == 0 && weekday{jour} == std::chrono::Sunday)
            attendu.premierDimanche = MotifDate::Iso().Texte(jour);
        attendu.dimanches += weekday{jour} == std::chrono::Sunday;
        attendu.samedis += weekday{jour} == std::chrono::Saturday;
        travailles += cas.regles.JourTravaille(weekday{jour});
    }
    // `travailles` ignores holidays, so the difference is the working weekdays they take. With the
    // part-time rules, 2025 has 208 Mondays, Tuesdays, Thursdays and Fridays; eleven holidays fall
    // on them, 2 May included and Whit Monday left out, so 197 working days remain and the result
    // is 11.
    attendu.feriesOuvres = travailles - NombreJoursOuvrables(premier, dernier, cas.regles);
    return attendu;
}

// Both end years count: 1999 to 2031 gives 33. An end in the year before gives 2012 - 2013 + 1 =
// 0, and max keeps a longer step back from going negative.
int NbAnnees(const CasPeriode& cas) {
    return std::max(0, AnneeDe(cas.fin) - AnneeDe(cas.debut) + 1);
}

TEST(RapportCsv, ReadBackYearByYear) {
    for (const CasPeriode& cas : kPeriodes) {
        SCOPED_TRACE(cas.quoi);
        CompteurJours compteur{cas.debut, cas.fin, MotifDate::ParDefaut(), cas.regles};
        Collecte collecte;
        RapportCsv csv{collecte.Vers()};
        compteur.CalculerPeriode(csv);
        ASSERT_TRUE(collecte.texte.ends_with("\n"));

        const std::vector<std::string> lignes = Lignes(collecte.texte);
        // Column names, one line per year and the total; the reversed period leaves just the first
        // and last.
        ASSERT_EQ(lignes.size(), static_cast<std::size_t>(NbAnnees(cas) + 2));
        EXPECT_EQ(lignes.front(), "annee;premier_dimanche;dimanches;samedis;feries_ouvres;jours");
        std::int32_t somme = 0;
        for (int i = 0; i < NbAnnees(cas); ++i) {
            const auto annee = static_cast<Annee>(AnneeDe(cas.debut) + i);
            const std::vector<std::string> champs = Decouper(lignes[i + 1], ';');
            ASSERT_EQ(champs.size(), 6U) << lignes[i + 1];
            const AnneeVue attendu = Attendu(cas, annee);
            EXPECT_EQ(champs[0], std::to_string(annee));
            EXPECT_EQ(champs[1], attendu.premierDimanche);
            EXPECT_EQ(std::stoi(champs[2]), attendu.dimanches);
            EXPECT_EQ(std::stoi(champs[3]), attendu.samedis);
            EXPECT_EQ(std::stoi(champs[4]), attendu.feriesOuvres);
            EXPECT_EQ(std::stoi(champs[5]), attendu.jours);
            somme += std::stoi(champs[5]);
        }
        // Each year is counted only over its part of the period, so the sum must give the total;
        // the last check compares that total with a direct count.
        EXPECT_EQ(somme, compteur.NbJoursTotal());
        // The total line keeps six fields, the four between its label and its count left empty.
        EXPECT_EQ(lignes.back(), "total;;;;;" + std::to_string(compteur.NbJoursTotal()));
        EXPECT_EQ(compteur.NbJoursTotal(), NombreJoursOuvrables(cas.debut, cas.fin, cas.regles));
    }
}

// A pattern that writes the separator, a quote or a line break quotes its
// field as RFC 4180 asks, its quotes doubled; any other stays plain.
TEST(RapportCsv, DateFieldsQuotedOnlyWhenTheyNeedIt) {
    // Each pattern is applied to the year's first Sunday. The pattern dd"MM writes 05"01, which
    // becomes "05""01": the inner quote is doubled, then one is added at each end.
    const struct {
        const char* motif;
        const char* champ2025;  // 5 January 2025
    } kCas[] = {
        {"yyyy-MM-dd", "2025-01-05"}, {"dd/MM/yyyy", "05/01/2025"},
        {"'le' d.M", "le 5.1"},       {"dd;MM;yyyy", "\"05;01;2025\""},
        {"dd\"MM", "\"05\"\"01\""},   {"'\"'yyyy'\"'", "\"\"\"2025\"\"\""},
        {"dd\nMM", "\"05\n01\""},     {"dd\r\nMM", "\"05\r\n01\""},
    };
    const auto ligne2025 = [](const char* motif) {
        CompteurJours compteur{EncodeDate(2025, 1, 1), EncodeDate(2025, 12, 31)};
        Collecte collecte;
        RapportCsv csv{collecte.Vers(), *MotifDate::Lire(motif)};
        compteur.CalculerPeriode(csv);
        const std::size_t debut = collecte.texte.find('\n') + 1;
        // Cuts at the total line and not at the next line break, since the date field itself may
        // hold one.
        return collecte.texte.substr(debut, collecte.texte.find("\ntotal") - debut);
    };
    const std::string iso = ligne2025("yyyy-MM-dd");
    // What follows the date, from the 52 Sundays of 2025 on, is the same under every pattern, so
    // the loop varies the date field alone. This is a view into `iso`, which must outlive it.
    const std::string_view suite = std::string_view{iso}.substr(iso.find(";52;"));
    for (const auto& cas : kCas)
        EXPECT_EQ(ligne2025(cas.motif), "2025;" + std::string(cas.champ2025) + std::string(suite))
            << cas.motif;
}

TEST(RapportJson, ReadBackYearByYear) {
    for (const CasPeriode& cas : kPeriodes) {
        SCOPED_TRACE(cas.quoi);
        CompteurJours compteur{cas.debut, cas.fin, MotifDate::ParDefaut(), cas.regles};
        Collecte collecte;
        RapportJson json{collecte.Vers()};
        compteur.CalculerPeriode(json);

        const nlohmann::json lu = nlohmann::json::parse(collecte.texte);
        const MotifDate iso = MotifDate::Iso();
        EXPECT_EQ(lu["debut"], iso.Texte(cas.debut));
        EXPECT_EQ(lu["fin"], iso.Texte(cas.fin));
        EXPECT_EQ(lu["regles"]["semaine"], TexteSemaine(cas.regles.semaine));
        EXPECT_EQ(lu["regles"]["feries"], TexteEnsemble(cas.regles.feries));
        ASSERT_EQ(lu["annees"].size(), static_cast<std::size_t>(NbAnnees(cas)));
        std::int32_t somme = 0;
        for (int i = 0; i < NbAnnees(cas); ++i) {
            const auto annee = static_cast<Annee>(AnneeDe(cas.debut) + i);
            const nlohmann::json& a = lu["annees"][i];
            const AnneeVue attendu = Attendu(cas, annee);
            EXPECT_EQ(a["annee"], annee);
            EXPECT_EQ(a["premier_dimanche"], attendu.premierDimanche);
            EXPECT_EQ(a["dimanches"], attendu.dimanches);
            EXPECT_EQ(a["samedis"], attendu.samedis);
            EXPECT_EQ(a["jours"], attendu.jours);
            // The holidays of the whole year, even where the period covers only part of it.
            const std::vector<FerieDate> feries = FeriesActifs(annee, cas.regles);
            ASSERT_EQ(a["feries"].size(), feries.size());
            for (std::size_t k = 0; k < feries.size(); ++k) {
                const nlohmann::json& f = a["feries"][k];
                EXPECT_EQ(f["date"], iso.Texte(feries[k].date));
                EXPECT_EQ(f["cle"], feries[k].Cle());
                EXPECT_EQ(f["nom"], feries[k].Nom());
                EXPECT_EQ(f["ouvre"], cas.regles.JourTravaille(weekday{feries[k].date}));
            }
            somme += a["jours"].get<std::int32_t>();
        }
        EXPECT_EQ(somme, compteur.NbJoursTotal());
        EXPECT_EQ(lu["total"], compteur.NbJoursTotal());
        // One line per year, and one each for the head and the tail.
        EXPECT_EQ(Lignes(collecte.texte).size(), static_cast<std::size_t>(NbAnnees(cas) + 2));
    }
}

TEST(RapportJson, RulesWithExtraAndDroppedDays) {
    Regles regles = TempsPartiel();
    regles.ajoutes.push_back({0, std::chrono::February / 29});
    regles.Retirer(CleFerie::JourDeLAn);  // before Whit Monday in the table
    CompteurJours compteur{EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31), MotifDate::ParDefaut(),
                           regles};
    Collecte collecte;
    RapportJson json{collecte.Vers()};
    compteur.CalculerPeriode(json);
    // `ajoutes` keeps the order of addition, so 29 February comes last, and is written though 2025
    // has none; `sans` follows the table's order and not that of the calls to Retirer, which
    // dropped Whit Monday first.
    EXPECT_EQ(nlohmann::json::parse(collecte.texte)["regles"], nlohmann::json::parse(R"({
        "semaine": "lun,mar,jeu,ven", "feries": "alsace-moselle",
        "ajoutes": ["05-02", "2026-05-15", "02-29"],
        "sans": ["jour-de-l-an", "lundi-de-pentecote"]})"));
}

// Years 1 to 9999 stream in pieces of about 64 KiB, never held whole.
TEST(RapportJson, WholeCalendarStreamsAndParses) {
    CompteurJours compteur{EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)};
    Collecte collecte;
    RapportJson json{collecte.Vers()};
    compteur.CalculerPeriode(json);
    EXPECT_GT(collecte.morceaux, 100U);
    EXPECT_LE(collecte.plusGrand, kPieceMax);
    const nlohmann::json lu = nlohmann::json::parse(collecte.texte);
    ASSERT_EQ(lu["annees"].size(), 9999U);
    EXPECT_EQ(lu["annees"][0]["annee"], 1);
    EXPECT_EQ(lu["annees"][9998]["annee"], 9999);
    EXPECT_EQ(lu["total"], 3057637);  // the whole calendar, as the core's tests count it
}

TEST(Rapports, StopAtTheFirstFailedHandOver) {
    for (const bool enJson : {false, true}) {
        SCOPED_TRACE(enJson ? "json" : "csv");
        int appels = 0;
        RapportCsv csv{Refus(appels)};
        RapportJson json{Refus(appels)};
        // The cast gives both branches one type, the base class. Only the chosen report is passed
        // to the count, so the `appels` they share holds its calls alone.
        SortieResume& sortie = enJson ? static_cast<SortieResume&>(json) : csv;
        CompteurJours compteur{EncodeDate(1, 1, 1), EncodeDate(9999, 12, 31)};
        compteur.CalculerPeriode(sortie);
        EXPECT_TRUE(sortie.EnEchec());
        EXPECT_EQ(appels, 1);
        // The count itself must stop too, not just the writing: the last year summed up lies
        // before 9999.
        EXPECT_LT(compteur.Resume().annee, 9999);
    }
}

}  // namespace
}  // namespace ouvrables
