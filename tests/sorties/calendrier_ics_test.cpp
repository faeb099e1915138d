// The iCalendar as octets: CRLF line ends, lines folded at 75 octets between
// UTF-8 sequences, text escaped, events stable from run to run. Its reading
// by an iCalendar parser is lire_ics.py's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sorties/CalendrierIcs.h"
#include "sorties/FeriesDe.h"
#include "tests/sorties/Collecte.h"

namespace ouvrables {
namespace {

// The physical lines, each of which must end with CRLF.
std::vector<std::string> LignesCrlf(const std::string& texte) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos) {
            ADD_FAILURE() << "text after the last CRLF: " << texte.substr(debut);
            break;
        }
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return lignes;
}

bool SuiteUtf8(char octet) {
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

// Every line of at most 75 octets, no bare CR or LF, no UTF-8 sequence cut
// at a fold; returns the logical lines, unfolded.
std::vector<std::string> Deplier(const std::string& texte) {
    std::vector<std::string> logiques;
    for (const std::string& ligne : LignesCrlf(texte)) {
        EXPECT_LE(ligne.size(), 75U) << ligne;
        EXPECT_EQ(ligne.find_first_of("\r\n"), std::string::npos) << ligne;
        if (!ligne.empty() && ligne[0] == ' ') {
            EXPECT_FALSE(logiques.empty());
            EXPECT_TRUE(ligne.size() > 1 && !SuiteUtf8(ligne[1])) << "cut sequence: " << ligne;
            if (!logiques.empty()) logiques.back() += ligne.substr(1);
        } else {
            logiques.push_back(ligne);
        }
    }
    return logiques;
}

std::string Calendrier(Date date, std::string_view cle, std::string_view nom) {
    Collecte collecte;
    CalendrierIcs calendrier{collecte.Vers()};
    calendrier.Ajouter(date, cle, nom);
    EXPECT_TRUE(calendrier.Finir());
    return collecte.texte;
}

TEST(CalendrierIcs, OneEventLineByLine) {
    EXPECT_EQ(
        Deplier(Calendrier(EncodeDate(2025, 6, 9), "lundi-de-pentecote", "Lundi de Pentecôte")),
        (std::vector<std::string>{
            "BEGIN:VCALENDAR",
            "VERSION:2.0",
            "PRODID:-//jours-ouvrables//jours-ouvrables-rapport 1.0//FR",
            "CALSCALE:GREGORIAN",
            "BEGIN:VEVENT",
            "UID:20250609-lundi-de-pentecote@jours-ouvrables",
            "DTSTAMP:20250609T000000Z",
            "DTSTART;VALUE=DATE:20250609",
            "DTEND;VALUE=DATE:20250610",
            "SUMMARY:Lundi de Pentecôte",
            "TRANSP:TRANSPARENT",
            "END:VEVENT",
            "END:VCALENDAR",
        }));
}

// Every year from 1 to 9999 keeps its four digits; the next day of the last
// one cannot be written, so that event has no DTEND and lasts its day.
TEST(CalendrierIcs, DatesOfEveryYear) {
    const struct {
        Date date;
        const char* jour;
        const char* lendemain;  // null: no DTEND
    } kCas[] = {
        {EncodeDate(1, 1, 1), "00010101", "00010102"},
        {EncodeDate(999, 12, 31), "09991231", "10000101"},
        {EncodeDate(2024, 2, 29), "20240229", "20240301"},
        {EncodeDate(3000, 12, 31), "30001231", "30010101"},
        {EncodeDate(3001, 1, 1), "30010101", "30010102"},
        {EncodeDate(9999, 12, 30), "99991230", "99991231"},
        {EncodeDate(9999, 12, 31), "99991231", nullptr},
    };
    for (const auto& cas : kCas) {
        SCOPED_TRACE(cas.jour);
        const std::vector<std::string> lignes =
            Deplier(Calendrier(cas.date, "jour-ajoute", "Jour férié ajouté"));
        const auto une = [&lignes](const std::string& ligne) {
            EXPECT_EQ(std::count(lignes.begin(), lignes.end(), ligne), 1) << ligne;
        };
        une("UID:" + std::string(cas.jour) + "-jour-ajoute@jours-ouvrables");
        une("DTSTAMP:" + std::string(cas.jour) + "T000000Z");
        une("DTSTART;VALUE=DATE:" + std::string(cas.jour));
        if (cas.lendemain) {
            une("DTEND;VALUE=DATE:" + std::string(cas.lendemain));
        } else {
            for (const std::string& ligne : lignes) EXPECT_FALSE(ligne.starts_with("DTEND"));
        }
    }
}

// A long name of two- and three-octet characters is folded between them;
// backslash, semicolon, comma and line break are escaped.
TEST(CalendrierIcs, LongNamesFoldedAndEscaped) {
    const struct {
        std::string nom;
        std::string summary;
    } kCas[] = {
        {"Fête; de la ville, dite \\ « la grande »\nsuite, édition de l'été",
         R"(SUMMARY:Fête\; de la ville\, dite \\ « la grande »\nsuite\, édition de l'été)"},
        {std::string(40, 'x') + std::string(30, 'e') + "éééééééééé—————",
         "SUMMARY:" + std::string(40, 'x') + std::string(30, 'e') + "éééééééééé—————"},
    };
    for (const auto& cas : kCas) {
        const std::string texte = Calendrier(EncodeDate(2025, 7, 1), "fete", cas.nom);
        const std::vector<std::string> logiques = Deplier(texte);
        EXPECT_EQ(std::count(logiques.begin(), logiques.end(), cas.summary), 1) << texte;
        EXPECT_NE(texte.find("\r\n "), std::string::npos) << "not folded: " << texte;
    }
    // Every offset of a multi-octet character against the fold.
    for (std::size_t n = 60; n < 70; ++n) {
        Deplier(Calendrier(EncodeDate(2025, 7, 1), "fete", std::string(n, 'a') + "ÉÉÉ€€€"));
    }
}

// The same rules give the same octets: UID and DTSTAMP come from the date
// and the key alone.
TEST(CalendrierIcs, HolidaysStableAndOnePerEvent) {
    Regles regles;
    regles.feries = EnsembleFeries::AlsaceMoselle;
    Collecte une, deux;
    ASSERT_TRUE(EcrireFeriesIcs({2025, 2026}, regles, une.Vers()));
    ASSERT_TRUE(EcrireFeriesIcs({2025, 2026}, regles, deux.Vers()));
    EXPECT_EQ(une.texte, deux.texte);
    const std::vector<std::string> logiques = Deplier(une.texte);
    EXPECT_EQ(std::count(logiques.begin(), logiques.end(), "BEGIN:VEVENT"), 26);
    EXPECT_EQ(std::count(logiques.begin(), logiques.end(), "TRANSP:TRANSPARENT"), 26);
    EXPECT_EQ(
        std::count(logiques.begin(), logiques.end(), "UID:20261226-saint-etienne@jours-ouvrables"),
        1);
    EXPECT_EQ(logiques.back(), "END:VCALENDAR");
}

}  // namespace
}  // namespace ouvrables
