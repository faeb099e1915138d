// The rules text: what each text reads to, what it is refused with, and the
// text written back.
#include <gtest/gtest.h>

#include <string>

#include "core/CalendrierOuvrable.h"
#include "core/LectureRegles.h"

namespace ouvrables {
namespace {

using namespace std::chrono_literals;
using std::chrono::December, std::chrono::February, std::chrono::June;

// A refusal is recorded with ADD_FAILURE, which fails the test without stopping it, and default
// rules are returned so the caller's comparison can go on. The message of the refusal is therefore
// printed before any mismatch it causes.
Regles Lire(std::string_view texte) {
    auto lu = LireRegles(texte);
    if (auto* erreur = std::get_if<ErreurRegles>(&lu)) ADD_FAILURE() << erreur->message;
    return std::holds_alternative<Regles>(lu) ? std::get<Regles>(lu) : Regles{};
}

// Mirror of Lire for texts that must be refused. An accepted text fails the test and yields an
// empty message, so the caller goes on to its next case.
std::string Refus(std::string_view texte) {
    auto lu = LireRegles(texte);
    if (std::holds_alternative<Regles>(lu)) {
        ADD_FAILURE() << "accepté : " << texte;
        return {};
    }
    // std::get throws when the variant holds the other type; the early return above leaves only
    // the error here.
    return std::get<ErreurRegles>(lu).message;
}

// Sets the week and the holiday set and leaves the rest at its default, so a test adds its own
// removals and added days afterwards.
Regles Avec(Semaine semaine, EnsembleFeries feries) {
    Regles r;
    r.semaine = semaine;
    r.feries = feries;
    return r;
}

// Expected rules are built by hand and compared whole with what the text reads to. The cases also
// fix the defaults: an empty text equals "lun-sam;dix", a text with only "legaux" keeps Monday to
// Saturday, and one with only a week keeps the set of ten.
TEST(LectureRegles, TextesAcceptes) {
    Regles pentecote = Avec(Semaine::LundiVendredi, EnsembleFeries::Legaux);
    pentecote.Retirer(CleFerie::LundiDePentecote);
    // Year 0 stands for every year, so this is what "+12-24" reads to. It cannot clash with a real
    // date, because a written year 0000 is refused. The entry is pushed once although one text
    // below gives the day twice: a repeated day must not be stored again.
    pentecote.ajoutes.push_back({0, December / 24});
    Regles mardiSamedi =
        Avec(Semaine::De({std::chrono::Tuesday, std::chrono::Wednesday, std::chrono::Thursday,
                          std::chrono::Friday, std::chrono::Saturday}),
             EnsembleFeries::AlsaceMoselle);
    mardiSamedi.ajoutes.push_back({2025, June / 10});
    // 29 February is accepted without a year, since it exists in some years; with a year it must
    // exist in that one, so "+2023-02-29" is refused further down.
    mardiSamedi.ajoutes.push_back({0, February / 29});
    // A week need not be one run of days: Wednesday is missing here, which the text writes as a
    // list separated by commas.
    const Regles partiel = Avec(Semaine::De({std::chrono::Monday, std::chrono::Tuesday,
                                             std::chrono::Thursday, std::chrono::Friday}),
                                EnsembleFeries::Dix);

    const struct {
        std::string_view texte;
        Regles attendu;
    } kCas[] = {
        {"", Regles{}},
        {" ; ;", Regles{}},
        {"lun-sam;dix", Regles{}},
        {"lun-ven;legaux", Avec(Semaine::LundiVendredi, EnsembleFeries::Legaux)},
        {"legaux;lun-ven", Avec(Semaine::LundiVendredi, EnsembleFeries::Legaux)},
        {"lun-ven;legaux;-lundi-de-pentecote;+12-24", pentecote},
        // The key before its set, blanks, a day given twice.
        {" -lundi-de-pentecote ; +12-24;legaux;+12-24; lun-ven ", pentecote},
        {"mar-sam;alsace-moselle;+2025-06-10;+02-29", mardiSamedi},
        {"lun,mar,jeu,ven", partiel},
        {"legaux", Avec(Semaine::LundiSamedi, EnsembleFeries::Legaux)},
    };
    for (const auto& cas : kCas) EXPECT_EQ(Lire(cas.texte), cas.attendu) << cas.texte;
}

// Reads a text, writes the rules back and reads that again. The rules are compared and not the
// texts, because the writer uses one fixed form that may differ from the input.
TEST(LectureRegles, TexteRelu) {
    for (const std::string_view texte :
         {"", "lun-ven;legaux;-lundi-de-pentecote;+12-24",
          "mar-sam;alsace-moselle;-saint-etienne;-vendredi-saint;+2025-06-10;+02-29",
          "lun,mer,ven;la-reunion", "dim;saint-martin;+0001-01-02"}) {
        const Regles regles = Lire(texte);
        const std::string ecrit = TexteRegles(regles);
        EXPECT_EQ(Lire(ecrit), regles) << texte << " -> " << ecrit;
    }
    // Default rules are written out in full, not as an empty text, although both read to the same
    // rules.
    EXPECT_EQ(TexteRegles(Regles{}), "lun-sam;dix");
    // Parts come out as week, set, removals, then additions, whatever their order in the input.
    // Removals follow the order of the keys: "-noel" was given first here but is written after
    // "-jour-de-l-an".
    EXPECT_EQ(TexteRegles(Lire("+2025-06-10;-noel;lun-ven;legaux;-jour-de-l-an")),
              "lun-ven;legaux;-jour-de-l-an;-noel;+2025-06-10");
}

// The count follows the text: 2024 in jours ouvrés under the legal set is
// 252 (the report tool's README example); without Whit Monday and with
// Christmas Eve (a Tuesday) it stays 252; the default rules give 306.
TEST(LectureRegles, ComptesDesRegles) {
    const auto compte = [](std::string_view texte) {
        return CalendrierOuvrable{Lire(texte)}.Compter(EncodeDate(2024, 1, 1),
                                                       EncodeDate(2024, 12, 31));
    };
    // 2024 has 262 days from Monday to Friday. Eleven legal holidays apply, but 14 July is a
    // Sunday and takes nothing away, so 262 - 10 = 252.
    EXPECT_EQ(compte("lun-ven;legaux"), 252);
    EXPECT_EQ(compte("lun-ven;legaux;-lundi-de-pentecote;+12-24"), 252);
    // Giving Whit Monday back adds one day, 252 + 1 = 253; the line above loses it again to 24
    // December.
    EXPECT_EQ(compte("lun-ven;legaux;-lundi-de-pentecote"), 253);
    // Monday to Saturday with the set of ten: 366 days less 52 Sundays less the 8 holidays not on
    // a Sunday, Easter and Pentecost being Sundays, gives 306.
    EXPECT_EQ(compte(""), 306);
}

// Each refusal must quote the faulty part and say what is accepted. "-saint-etienne;legaux" shows
// that a removal is checked against the set named after it: the key itself is known, but not in
// that set. "+12/24" is badly written, whereas "+02-30" is well written but names no real day, and
// the two get different messages.
TEST(LectureRegles, TextesRefuses) {
    const struct {
        std::string_view texte;
        std::string_view message;
    } kCas[] = {
        {"lun-ven;legau",
         "ensemble de jours fériés inconnu « legau » : ensembles acceptés dix, legaux, "
         "alsace-moselle, guadeloupe, martinique, guyane, la-reunion, mayotte, "
         "saint-barthelemy, saint-martin ; les règles s'écrivent par exemple "
         "lun-ven;legaux;-lundi-de-pentecote;+12-24"},
        {"lun-vem",
         "semaine inconnue « lun-vem » : « lun-vem » n'est ni un jour ni un intervalle de "
         "jours ; une semaine s'écrit lun-sam (jours ouvrables) ou lun-ven (jours ouvrés), ou "
         "des jours (lun, mar, mer, jeu, ven, sam, dim) et des intervalles séparés par des "
         "virgules, par exemple lun,mar,jeu,ven ou mar-sam"},
        {"ven-lun;legaux",
         "intervalle à l'envers « ven-lun » dans « ven-lun » : un intervalle va dans l'ordre de "
         "la semaine, du lundi au dimanche (mar-sam, pas sam-mar) ; une semaine s'écrit"},
        {"lun,dim-jeu", "intervalle à l'envers « dim-jeu » dans « lun,dim-jeu »"},
        {"-lundi",
         "clé de jour férié inconnue « lundi » : clés acceptées jour-de-l-an, vendredi-saint, "
         "paques, lundi-de-paques, fete-du-travail, victoire-1945, ascension, pentecote, "
         "lundi-de-pentecote, fete-nationale, assomption, toussaint, armistice-1918, noel, "
         "saint-etienne, abolition-esclavage"},
        {"-saint-etienne;legaux",
         "« saint-etienne » n'est pas un jour férié de l'ensemble « legaux » : clés de cet "
         "ensemble jour-de-l-an, lundi-de-paques, fete-du-travail, victoire-1945, ascension, "
         "lundi-de-pentecote, fete-nationale, assomption, toussaint, armistice-1918, noel"},
        {"+12/24",
         "jour férié mal écrit « +12/24 » : un jour ajouté s'écrit +MM-JJ (chaque année) ou "
         "+AAAA-MM-JJ (une date), par exemple +06-10 ou +2025-06-10"},
        {"+",
         "jour férié mal écrit « + » : un jour ajouté s'écrit +MM-JJ (chaque année) ou "
         "+AAAA-MM-JJ (une date), par exemple +06-10 ou +2025-06-10"},
        {"+02-30",
         "jour férié impossible « +02-30 » : ce jour n'existe pas (mois 01 à 12, jour valable "
         "pour le mois)"},
        {"+2023-02-29",
         "jour férié ajouté : date impossible « 2023-02-29 » : ce jour n'existe pas (mois 01 "
         "à 12, jour valable pour le mois)"},
        {"+0000-01-01",
         "jour férié ajouté : année hors limites dans « 0000-01-01 » : années acceptées de "
         "0001 à 9999"},
        {"legaux;dix",
         "deux ensembles de jours fériés dans les règles, « legaux » et « dix » : un seul est "
         "accepté"},
        {"lun-ven;lun-sam",
         "deux semaines dans les règles, « lun-ven » et « lun-sam » : une seule est acceptée"},
        // Controls and bytes that are not UTF-8 stay out of the message.
        {"leg\naux", "ensemble de jours fériés inconnu « leg\\x0aaux » :"},
        {"l\xe9gaux", "ensemble de jours fériés inconnu « l\\xe9gaux » :"},
        {"légaux", "ensemble de jours fériés inconnu « légaux » :"},
    };
    for (const auto& cas : kCas) {
        const std::string message = Refus(cas.texte);
        // Just the start is compared, so some entries give a short opening and leave the advice
        // that follows unchecked.
        EXPECT_TRUE(message.starts_with(cas.message)) << cas.texte << "\n" << message;
        // A line feed in the input must reach the message as the four characters \x0a, which keeps
        // the message on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// A single date needs its year: "12-14" is badly written here, although a rule may add a day
// without one. "10000-01-01" is refused for its year and not for its form, and an empty text is
// quoted as empty.
TEST(LectureRegles, Dates) {
    EXPECT_EQ(std::get<Date>(LireDateTexte("2012-12-14")), EncodeDate(2012, 12, 14));
    EXPECT_EQ(std::get<Date>(LireDateTexte("9999-12-31")), EncodeDate(9999, 12, 31));
    const struct {
        std::string_view texte;
        std::string_view debut;
    } kRefus[] = {
        {"2012-12-1", "date mal écrite « 2012-12-1 » : attendu AAAA-MM-JJ"},
        {"12-14", "date mal écrite"},
        {"10000-01-01", "année hors limites dans « 10000-01-01 »"},
        {"0000-12-31", "année hors limites"},
        {"2023-02-29", "date impossible « 2023-02-29 »"},
        {"", "date mal écrite «  »"},
    };
    for (const auto& cas : kRefus) {
        auto lu = LireDateTexte(cas.texte);
        // Stops the test before the std::get below, which would throw if the text had been
        // accepted.
        ASSERT_TRUE(std::holds_alternative<ErreurRegles>(lu)) << cas.texte;
        EXPECT_TRUE(std::get<ErreurRegles>(lu).message.starts_with(cas.debut))
            << std::get<ErreurRegles>(lu).message;
    }
}

}  // namespace
}  // namespace ouvrables
