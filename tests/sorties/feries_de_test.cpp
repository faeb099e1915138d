// The holidays of a range of years in each format, against FeriesActifs
// year by year.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sorties/FeriesDe.h"
#include "sorties/Formats.h"
#include "tests/sorties/Collecte.h"

namespace ouvrables {
namespace {

using std::chrono::weekday;

Regles AlsaceMoselle(Semaine semaine = Semaine::LundiSamedi) {
    Regles regles;
    regles.feries = EnsembleFeries::AlsaceMoselle;
    regles.semaine = semaine;
    return regles;
}

// Builds the expected list apart from the writers: one FeriesActifs call per year, joined in
// ascending years, so that index i here matches the i-th holiday written. A range whose last year
// precedes its first gives an empty list.
std::vector<FerieDate> FeriesDe(PlageAnnees plage, const Regles& regles) {
    std::vector<FerieDate> feries;
    for (int a = plage.premiere; a <= plage.derniere; ++a)
        for (const FerieDate& f : FeriesActifs(static_cast<Annee>(a), regles)) feries.push_back(f);
    return feries;
}

// The lines of today's --feries-de, from the README's example, now followed
// by the next year's.
TEST(FeriesDe, TextOverSeveralYearsKeepsTodaysLines) {
    Collecte collecte;
    ASSERT_TRUE(EcrireFeriesTexte({2025, 2026}, AlsaceMoselle(), *MotifDate::Lire("dd/MM/yyyy"),
                                  collecte.Vers()));
    const std::vector<std::string> lignes = Lignes(collecte.texte);
    ASSERT_EQ(lignes.size(), 26U);
    const std::vector<std::string> attendu2025 = {
        "01/01/2025 Jour de l'an",       "18/04/2025 Vendredi saint", "21/04/2025 Lundi de Pâques",
        "01/05/2025 Fête du travail",    "08/05/2025 Victoire 1945",  "29/05/2025 Ascension",
        "09/06/2025 Lundi de Pentecôte", "14/07/2025 Fête nationale", "15/08/2025 Assomption",
        "01/11/2025 Toussaint",          "11/11/2025 Armistice 1918", "25/12/2025 Noël",
        "26/12/2025 Saint-Étienne"};
    EXPECT_EQ(std::vector(lignes.begin(), lignes.begin() + 13), attendu2025);
    // Index 13 opens 2026 and index 25 closes it, so nothing, neither a blank line nor a heading,
    // stands between the two years.
    EXPECT_EQ(lignes[13], "01/01/2026 Jour de l'an");
    EXPECT_EQ(lignes[25], "26/12/2026 Saint-Étienne");
}

TEST(FeriesDe, CsvReadBack) {
    Regles regles = AlsaceMoselle(Semaine::LundiVendredi);
    // 1 November falls on Toussaint, already in the set, and year 0 repeats it every year; 24
    // December is added for 2025 alone. The file has to agree with FeriesActifs on the overlap as
    // well as on the single year.
    regles.ajoutes = {{0, std::chrono::November / 1}, {2025, std::chrono::December / 24}};
    const PlageAnnees plage{2024, 2026};
    Collecte collecte;
    ASSERT_TRUE(EcrireFeriesCsv(plage, regles, MotifDate::Iso(), collecte.Vers()));
    const std::vector<std::string> lignes = Lignes(collecte.texte);
    const std::vector<FerieDate> feries = FeriesDe(plage, regles);
    // One line more than the holidays, for the column names; checked first because the loop reads
    // line i + 1.
    ASSERT_EQ(lignes.size(), feries.size() + 1);
    EXPECT_EQ(lignes[0], "date;cle;nom;ouvre");
    for (std::size_t i = 0; i < feries.size(); ++i) {
        const std::vector<std::string> champs = Decouper(lignes[i + 1], ';');
        ASSERT_EQ(champs.size(), 4U) << lignes[i + 1];
        EXPECT_EQ(champs[0], MotifDate::Iso().Texte(feries[i].date));
        EXPECT_EQ(champs[1], feries[i].Cle());
        EXPECT_EQ(champs[2], feries[i].Nom());
        // Worked out again from the date's weekday and the rules' week, so the column says whether
        // that weekday works, not whether the holiday does.
        EXPECT_EQ(champs[3], regles.JourTravaille(weekday{feries[i].date}) ? "oui" : "non");
    }
}

// "ouvre" follows the rules' week: a Saturday works Monday to Saturday only,
// a Sunday never.
TEST(FeriesDe, WorkedOnlyOnTheWeeksWorkingDays) {
    const struct {
        Semaine semaine;
        const char* ligne;
    } kCas[] = {
        {Semaine::LundiSamedi, "2025-11-01;toussaint;Toussaint;oui"},  // a Saturday
        {Semaine::LundiVendredi, "2025-11-01;toussaint;Toussaint;non"},
        {Semaine::LundiSamedi, "2026-11-01;toussaint;Toussaint;non"},  // a Sunday
        {Semaine::De({std::chrono::Sunday}), "2026-11-01;toussaint;Toussaint;oui"},
        {Semaine::De({std::chrono::Monday, std::chrono::Tuesday, std::chrono::Thursday,
                      std::chrono::Friday}),
         "2026-05-14;ascension;Ascension;oui"},  // a Thursday
        {Semaine::De({std::chrono::Monday, std::chrono::Tuesday, std::chrono::Thursday,
                      std::chrono::Friday}),
         "2025-11-11;armistice-1918;Armistice 1918;oui"},  // a Tuesday
        {Semaine::De({std::chrono::Monday, std::chrono::Tuesday, std::chrono::Friday}),
         "2026-11-11;armistice-1918;Armistice 1918;non"},  // a Wednesday
    };
    for (const auto& cas : kCas) {
        Collecte collecte;
        ASSERT_TRUE(EcrireFeriesCsv({2025, 2026}, AlsaceMoselle(cas.semaine), MotifDate::Iso(),
                                    collecte.Vers()));
        // The line breaks on both sides demand a whole line: a row with further text after its
        // last field would not match. The column names come first, so even the first holiday has a
        // line break before it.
        EXPECT_NE(collecte.texte.find(std::string("\n") + cas.ligne + "\n"), std::string::npos)
            << cas.ligne;
    }
}

TEST(FeriesDe, JsonReadBack) {
    Regles regles = AlsaceMoselle(Semaine::LundiVendredi);
    // Year 0, meaning every year, is written as 05-02 without a year.
    regles.ajoutes = {{0, std::chrono::May / 2}};
    regles.Retirer(CleFerie::SaintEtienne);
    const PlageAnnees plage{1999, 2001};
    Collecte collecte;
    ASSERT_TRUE(EcrireFeriesJson(plage, regles, collecte.Vers()));
    const nlohmann::json lu = nlohmann::json::parse(collecte.texte);
    // Compared as parsed values, so spacing and the order of keys are free, while the order inside
    // the arrays counts.
    EXPECT_EQ(lu["regles"], nlohmann::json::parse(R"({"semaine": "lun-ven",
        "feries": "alsace-moselle", "ajoutes": ["05-02"], "sans": ["saint-etienne"]})"));
    const std::vector<FerieDate> feries = FeriesDe(plage, regles);
    ASSERT_EQ(lu["feries"].size(), feries.size());
    for (std::size_t i = 0; i < feries.size(); ++i) {
        const nlohmann::json& f = lu["feries"][i];
        EXPECT_EQ(f["date"], MotifDate::Iso().Texte(feries[i].date));
        EXPECT_EQ(f["cle"], feries[i].Cle());
        EXPECT_EQ(f["nom"], feries[i].Nom());
        EXPECT_EQ(f["ouvre"], regles.JourTravaille(weekday{feries[i].date}));
    }
}

// Every format over years 1 to 9999, through the dispatch the options use:
// handed over in pieces, one holiday per line where the format has lines.
TEST(FeriesDe, WholeCalendarStreamsInEveryFormat) {
    const Regles regles = AlsaceMoselle();
    const std::size_t nbFeries = FeriesDe({1, 9999}, regles).size();
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.texte);
        Collecte collecte;
        ASSERT_TRUE(EcrireFeries(format.id, {1, 9999}, regles, MotifDate::Iso(), collecte.Vers()));
        // More than ten pieces show that the text is not handed over whole; the next check bounds
        // the largest of them.
        EXPECT_GT(collecte.morceaux, 10U);
        EXPECT_LE(collecte.plusGrand, kPieceMax);
        switch (format.id) {
            case FormatSortie::Texte:
                EXPECT_EQ(Lignes(collecte.texte).size(), nbFeries);
                break;
            case FormatSortie::Csv:
                EXPECT_EQ(Lignes(collecte.texte).size(), nbFeries + 1);
                break;
            case FormatSortie::Json:
                EXPECT_EQ(nlohmann::json::parse(collecte.texte)["feries"].size(), nbFeries);
                break;
            case FormatSortie::Ics: {
                std::size_t evenements = 0;
                // Stepping i past each match keeps find from returning the same event for ever.
                for (std::size_t i = 0;
                     (i = collecte.texte.find("BEGIN:VEVENT\r\n", i)) != std::string::npos; ++i)
                    ++evenements;
                EXPECT_EQ(evenements, nbFeries);
                break;
            }
        }
    }
}

TEST(FeriesDe, EmptyRangeAndFailedOutput) {
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.texte);
        Collecte vide;
        // The years are reversed, so there is nothing to list, yet writing must still succeed.
        ASSERT_TRUE(EcrireFeries(format.id, {2026, 2025}, {}, MotifDate::Iso(), vide.Vers()));
        // Looks for the years rather than for an empty text, as a format may have parts that are
        // not holidays, such as the CSV's column names.
        EXPECT_EQ(vide.texte.find("2025"), std::string::npos);
        EXPECT_EQ(vide.texte.find("2026"), std::string::npos);

        int appels = 0;
        EXPECT_FALSE(EcrireFeries(format.id, {1, 9999}, {}, MotifDate::Iso(), Refus(appels)));
        // One call and no more: years 1 to 9999 leave much to write after the first piece, so a
        // writer that ignored the refusal would raise the count.
        EXPECT_EQ(appels, 1);
    }
}

}  // namespace
}  // namespace ouvrables
