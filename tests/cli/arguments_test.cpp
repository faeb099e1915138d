// The report tool's command line, read in process.
#include <gtest/gtest.h>

#include <vector>

#include "cli/ArgumentsRapport.h"

namespace ouvrables {
namespace {

// Checks how a list of command-line words becomes either an ArgumentsRapport or an
// ErreurArguments, without starting a process. The Arguments tests go through Lire, which returns
// a variant: a test first asserts which alternative it holds, then reads it with std::get.
// Accepted lines are checked on the fields they fill, refused ones on an excerpt of their message
// taken from the kRefus table or from a parallel list. The last test leaves the command line aside
// and checks the ISO date reader and writer against each other. The words are string_views that
// own nothing; here they point at literals, which outlive every result.
ResultatArguments Lire(std::vector<std::string_view> arguments) {
    return LireArguments(arguments);
}

// ASSERT_TRUE stands before std::get because std::get throws on the wrong alternative: a refusal
// then fails the test at the line that names the cause, not through an exception.
TEST(Arguments, AcceptedForms) {
    const auto simple = Lire({"2012-12-14", "2013-01-09"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(simple));
    // A reference into simple, not a copy, so simple has to stay a named variable while a is read.
    const auto& a = std::get<ArgumentsRapport>(simple);
    EXPECT_EQ(a.action, ArgumentsRapport::Action::Rapport);
    EXPECT_EQ(a.debut, EncodeDate(2012, 12, 14));
    EXPECT_EQ(a.fin, EncodeDate(2013, 1, 9));

    // Options may stand before the dates and between them. Once --total and the value of --format
    // are taken out, the two words left fill debut and fin in their order. They are also the first
    // and last dates the tool accepts.
    const auto options = Lire({"--total", "0001-01-01", "--format", "d.M.yyyy", "9999-12-31"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(options));
    const auto& b = std::get<ArgumentsRapport>(options);
    EXPECT_EQ(b.action, ArgumentsRapport::Action::Total);
    // d and M write no leading zero and yyyy pads to four digits, so 0001-01-01 gives 1.1.0001.
    EXPECT_EQ(b.motif.Texte(b.debut), "1.1.0001");
    EXPECT_EQ(b.fin, EncodeDate(9999, 12, 31));

    // The value may be joined to its option by '='. The dates are inverted on purpose, 29 February
    // before 28 February: the parser accepts such a period, which batch mode counts as 0 days.
    const auto egal = Lire({"--format=yyyy", "2012-02-29", "2012-02-28"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(egal));
    EXPECT_EQ(std::get<ArgumentsRapport>(egal).motif.Texte(EncodeDate(2012, 2, 29)), "2012");

    // --help takes precedence over the operand after it. That word is not a date and would be
    // refused in a report, yet the result is the Aide action and not an error.
    const auto aide = Lire({"--help", "n'importe quoi"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(aide));
    EXPECT_EQ(std::get<ArgumentsRapport>(aide).action, ArgumentsRapport::Action::Aide);
}

// --regles TEXTE gives the rules that the four options give.
TEST(Arguments, RulesTextEqualsTheOptions) {
    // One set of rules written twice, as a single text and as option words. Neither side holds
    // dates; the loop adds the same two to both.
    struct Cas {
        std::string_view texte;
        std::vector<std::string_view> options;
    };
    // An empty text equals no option at all. In a text, '-' before a key stands for --sans, '+'
    // before a day for --ferie, and a bare word names a week or a set of holidays. The third row
    // puts its elements in another order than its options, and removes lundi-de-pentecote before
    // naming the set it belongs to, so neither side may depend on order.
    const Cas cas[] = {
        {"", {}},
        {"lun-ven;legaux", {"--semaine", "lun-ven", "--feries", "legaux"}},
        {"-lundi-de-pentecote;alsace-moselle;+12-24;+2025-06-10;mar-sam",
         {"--sans", "lundi-de-pentecote", "--feries", "alsace-moselle", "--ferie", "12-24",
          "--ferie", "2025-06-10", "--semaine", "mar-sam"}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string_view> parTexte{"--regles", c.texte, "2024-01-01", "2024-12-31"};
        // Copied because the dates are appended to it and the table is const.
        std::vector<std::string_view> parOptions = c.options;
        parOptions.insert(parOptions.end(), {"2024-01-01", "2024-12-31"});
        const auto a = Lire(parTexte);
        const auto b = Lire(parOptions);
        ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(a)) << c.texte;
        ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(b)) << c.texte;
        // Rules alone are compared, as the dates are equal by construction. The text of the row is
        // printed on failure, since the loop gives no other sign of which row failed.
        EXPECT_EQ(std::get<ArgumentsRapport>(a).regles, std::get<ArgumentsRapport>(b).regles)
            << c.texte;
    }
}

// One refused command line. Matching an excerpt and not the whole message lets the rest of the
// wording change without touching the row.
struct CasRefus {
    std::vector<std::string_view> arguments;
    const char* extrait;  // part of the message that says what is wrong
};

const CasRefus kRefus[] = {
    {{"2012-12-1", "2013-01-09"}, "date mal écrite « 2012-12-1 »"},
    {{"14/12/2012", "2013-01-09"}, "date mal écrite « 14/12/2012 »"},
    {{"2012-12-14", "2013-1-09"}, "AAAA-MM-JJ"},
    {{"2012-12-14", " 2013-01-09"}, "date mal écrite"},
    {{"2012-12-14", "+2013-01-09"}, "date mal écrite"},
    {{"2012-12-14", "2013\n01-09"}, "« 2013\\x0a01-09 »"},  // found by fuzzing
    {{"--\x1b[31m"}, "« --\\x1b[31m »"},
    {{"2023-02-30", "2023-03-01"}, "date impossible « 2023-02-30 »"},
    {{"2023-13-01", "2023-03-01"}, "date impossible"},
    {{"2023-00-10", "2023-03-01"}, "date impossible"},
    {{"0000-01-01", "2013-01-09"}, "années acceptées de 0001 à 9999"},
    {{"2012-12-14", "10000-01-01"}, "année hors limites"},
    {{"2012-12-14", "99999999999999999999-01-01"}, "année hors limites"},
    {{}, "il manque les dates DEBUT et FIN"},
    {{"2012-12-14"}, "il manque la date FIN"},
    {{"2012-12-14", "2013-01-09", "2014-01-01"}, "argument en trop « 2014-01-01 »"},
    {{"--totale", "2012-12-14", "2013-01-09"}, "option inconnue « --totale »"},
    {{"-t", "2012-12-14", "2013-01-09"}, "option inconnue"},
    {{"2012-12-14", "2013-01-09", "--format"}, "--format attend un motif"},
    {{"--format", "", "2012-12-14", "2013-01-09"}, "motif de date vide"},
    {{"--format=", "2012-12-14", "2013-01-09"}, "motif de date vide"},
    {{"--format", "dd\nMM", "2012-12-14", "2013-01-09"}, "« dd\\x0aMM » : il ne peut pas"},
    {{"--format=\tyyyy", "2012-12-14", "2013-01-09"}, "caractère de contrôle"},
    {{"--format", "dd\xe2\x80\xa8MM", "2012-12-14", "2013-01-09"}, "« dd\\u2028MM »"},
    {{"--format", "dd\xc2\x85MM", "2012-12-14", "2013-01-09"}, "« dd\\u0085MM »"},
    {{"--format", "dd\xe2\x80\xaeMM", "2012-12-14", "2013-01-09"}, "« dd\\u202eMM »"},
    {{"--format", "dd\xffMM\xe9", "2012-12-14", "2013-01-09"}, "« dd\\xffMM\\xe9 » : il doit"},
    {{"--format", "\xed\xa0\x80", "2012-12-14", "2013-01-09"}, "UTF-8 valide"},  // a surrogate
    {{"--semaine", "lun-dimanche", "2012-12-14", "2013-01-09"},
     "semaine inconnue « lun-dimanche » : « lun-dimanche » n'est ni un jour"},
    {{"--semaine", "lun,Mar", "2012-12-14", "2013-01-09"}, "« Mar » n'est ni un jour"},
    {{"--semaine", "", "2012-12-14", "2013-01-09"}, "semaine vide «  » : il faut au moins un jour"},
    {{"--semaine=,", "2012-12-14", "2013-01-09"}, "semaine vide"},
    {{"--semaine", "sam-mar", "2012-12-14", "2013-01-09"},
     "intervalle à l'envers « sam-mar » dans « sam-mar »"},
    {{"--semaine", "lun,dim-lun", "2012-12-14", "2013-01-09"}, "« dim-lun » dans « lun,dim-lun »"},
    {{"--semaine"}, "--semaine attend lun-sam, lun-ven ou une liste de jours"},
    {{"--feries", "bretagne", "2012-12-14", "2013-01-09"}, "ensembles acceptés dix, legaux"},
    {{"--sans", "paque", "2012-12-14", "2013-01-09"}, "clé de jour férié inconnue « paque »"},
    {{"--sans", "victoire-1945", "2012-12-14", "2013-01-09"},
     "« victoire-1945 » n'est pas un jour férié de l'ensemble « dix »"},
    {{"--feries", "legaux", "--sans", "saint-etienne", "2012-12-14", "2013-01-09"},
     "de l'ensemble « legaux »"},
    {{"--ferie", "6-10", "2012-12-14", "2013-01-09"}, "jour férié mal écrit « 6-10 »"},
    {{"--ferie", "02-30", "2012-12-14", "2013-01-09"}, "jour férié impossible « 02-30 »"},
    {{"--ferie", "2023-02-29", "2012-12-14", "2013-01-09"}, "--ferie : date impossible"},
    {{"--ferie", "10000-01-01", "2012-12-14", "2013-01-09"}, "année hors limites"},
    {{"--ajouter", "10"}, "--ajouter attend un nombre de jours N et une date"},
    {{"--ajouter", "dix", "2024-04-30"}, "nombre de jours mal écrit « dix »"},
    {{"--ajouter", "1.5", "2024-04-30"}, "attendu un entier"},
    {{"--ajouter", "4000001", "2024-04-30"}, "nombre de jours hors limites « 4000001 »"},
    {{"--ajouter", "-99999999999999999999", "2024-04-30"}, "N va de -4000000 à 4000000"},
    {{"--ajouter", "1", "2024-02-30"}, "date impossible"},
    {{"--ajouter", "1", "2024-04-30", "2024-05-01"}, "--ajouter ne se combine pas avec des dates"},
    {{"--total", "--ajouter", "1", "2024-04-30"}, "--ajouter ne se combine pas avec --total"},
    {{"--feries-de", "2024", "--total"}, "--feries-de ne se combine pas avec --total"},
    {{"--feries-de", "2024", "2024-01-01", "2024-12-31"}, "--feries-de ne se combine pas"},
    {{"--feries-de", "0"}, "années acceptées de 1 à 9999"},
    {{"--feries-de", "10000"}, "année hors limites « 10000 »"},
    {{"--feries-de", "deux-mille"}, "année mal écrite"},
    {{"--feries-de"}, "--feries-de attend une année"},
    {{"--feries-de", "2026:2025"}, "plage d'années à l'envers « 2026:2025 »"},
    {{"--feries-de", "2025:"},
     "année mal écrite «  » : --feries-de attend une année de 1 à 9999 ou"},
    {{"--feries-de", "2025:2026:2027"}, "année mal écrite « 2026:2027 »"},
    {{"--feries-de", "2025:10000"}, "année hors limites « 10000 »"},
    {{"--sortie", "pdf", "2024-01-01", "2024-12-31"},
     "format de sortie inconnu « pdf » : --sortie attend un format parmi texte, csv, json, ics"},
    {{"--sortie", "ics", "2024-01-01", "2024-12-31"},
     "--sortie ics ne vaut que pour --feries-de : le rapport d'une période s'écrit en texte, csv "
     "ou json"},
    {{"--sortie", "csv", "--total", "2024-01-01", "2024-12-31"},
     "--sortie ne se combine pas avec --total"},
    {{"--sortie", "json", "--ajouter", "1", "2024-01-01"},
     "--sortie ne se combine pas avec --ajouter"},
    {{"--lot", "--sortie", "csv"}, "--sortie ne se combine pas avec --lot"},
    {{"--sortie"}, "--sortie attend un format parmi texte"},
    // --regles holds the rules whole, with the options' messages.
    {{"--regles", "lun-ven", "--feries", "legaux", "2024-01-01", "2024-12-31"},
     "--regles ne se combine pas avec --feries"},
    {{"--sans", "paques", "--regles", "legaux", "2024-01-01", "2024-12-31"},
     "--regles ne se combine pas avec --sans"},
    {{"--regles", "lun-ven;bzh", "2024-01-01", "2024-12-31"},
     "ensemble de jours fériés inconnu « bzh » : ensembles acceptés dix"},
    {{"--regles", "sam-mar", "2024-01-01", "2024-12-31"}, "intervalle à l'envers « sam-mar »"},
    {{"--regles", "legaux;-saint-etienne", "2024-01-01", "2024-12-31"},
     "« saint-etienne » n'est pas un jour férié de l'ensemble « legaux »"},
    {{"--regles", "+02-30", "2024-01-01", "2024-12-31"}, "jour férié impossible « +02-30 »"},
    {{"--regles"}, "--regles attend un texte de règles"},
    {{"--lot", "2024-01-01", "2024-12-31"}, "--lot ne se combine pas avec des dates"},
    {{"--lot", "--feries-de", "2024"}, "--lot ne se combine pas avec --feries-de"},
    // The options of a batch: --colonnes names two different columns that
    // can exist (one missing from the header is refused when it is read).
    {{"--lot", "--colonnes", "2,2"}, "--colonnes nomme deux fois la même colonne dans « 2,2 »"},
    {{"--lot", "--colonnes", "Début,DEBUT"}, "deux fois la même colonne"},
    {{"--lot", "--colonnes", "0,1"}, "colonne 0 dans « 0,1 » : les colonnes se comptent à partir"},
    {{"--lot", "--colonnes", "3"}, "colonnes mal écrites « 3 » : --colonnes attend deux colonnes"},
    {{"--lot", "--colonnes", "1,2,3"}, "colonnes mal écrites « 1,2,3 »"},
    {{"--lot", "--colonnes", "1, "}, "colonne vide dans « 1,  »"},
    {{"--lot", "--colonnes"}, "--colonnes attend deux colonnes séparées par une virgule"},
    {{"--lot", "--colonnes", "debut,fin", "--sans-entete"},
     "--colonnes nomme des colonnes de l'en-tête : il ne se combine pas avec --sans-entete"},
    {{"--colonnes", "1,2", "2024-01-01", "2024-12-31"}, "--colonnes ne vaut qu'avec --lot"},
    {{"--encodage", "cp1252", "2024-01-01", "2024-12-31"}, "--encodage ne vaut qu'avec --lot"},
    // --format-entree is refused as --format is, and must read a whole date.
    {{"--lot", "--format-entree", ""}, "motif de date vide : --format-entree attend un motif"},
    {{"--lot", "--format-entree", "x"}, "« x » : il n'écrit ni jour, ni mois, ni année"},
    {{"--lot", "--format-entree", "dd\nMM/yyyy"}, "« dd\\x0aMM/yyyy » : il ne peut pas"},
    {{"--lot", "--format-entree", "dd/MM/yyyy\xff"}, "UTF-8 valide"},
    {{"--lot", "--format-entree", "dd/MM"},
     "« dd/MM » : --format-entree lit le jour (d ou dd), le mois (M ou MM) et l'année"},
    {{"--lot", "--format-entree", "dd/MM/yyyy dd"}, "chacun une fois"},
    {{"--lot", "--encodage", "latin9"},
     "encodage inconnu « latin9 » : --encodage attend un encodage parmi utf-8, cp1252"},
    {{"--lot", "--encodage", "UTF-8"}, "encodage inconnu « UTF-8 »"},
    {{"--lot", "--entete", "--sans-entete"}, "--entete ne se combine pas avec --sans-entete"},
    {{"--lot", "--nom-colonne", ""}, "nom de colonne vide"},
    {{"--lot", "--nom-colonne", "a\tb"}, "nom de colonne refusé « a\\x09b » : il ne peut pas"},
    {{"--lot", "--encodage", "cp1252", "--nom-colonne", "jours \xe2\x9c\x93"},
     "--encodage cp1252 n'écrit que les caractères de Windows-1252"},
    {{"--lot", "--encodage", "cp1252", "--format", "dd \xe2\x86\x92 MM"},
     "--encodage cp1252 n'écrit que les caractères de Windows-1252"},
    // A pattern must write some part of the date.
    {{"--format", "x", "2012-12-14", "2013-01-09"},
     "motif de date refusé « x » : il n'écrit ni jour, ni mois, ni année"},
    {{"--format", "'", "2012-12-14", "2013-01-09"}, "« ' » : il n'écrit ni jour"},
    {{"--format='abc'", "2012-12-14", "2013-01-09"}, "au moins un des jetons d, dd, M, MM"},
    {{"--format", "'dd/MM/yyyy'", "2012-12-14", "2013-01-09"}, "il n'écrit ni jour"},
    // Invisible characters are shown escaped.
    {{"2024-02-01\xef\xbb\xbf", "2024-02-02"}, "date mal écrite « 2024-02-01\\ufeff »"},
    {{"2024-02-01\xe2\x80\x8b", "2024-02-02"}, "« 2024-02-01\\u200b »"},
    {{"2024\xc2\xad-02-01", "2024-02-02"}, "« 2024\\u00ad-02-01 »"},
    {{"2024-02-01\xf3\xa0\x80\x81", "2024-02-02"}, "« 2024-02-01\\U000e0001 »"},
    {{"--format", "dd\xe2\x80\x8bMM", "2012-12-14", "2013-01-09"}, "« dd\\u200bMM » : il ne peut"},
    // Numbers beyond their limits whatever their leading zeros.
    {{"--ajouter", "00004000001", "2024-04-30"}, "nombre de jours hors limites"},
    {{"--feries-de", "000010000"}, "année hors limites « 000010000 »"},
    {{"2012-12-14", "000010000-01-01"}, "année hors limites"},
    // --ajouter takes N and DATE, the operands after it.
    {{"2024-05-01", "--ajouter", "1", "2024-04-30"}, "« 2024-05-01 » est en trop"},
    {{"--ajouter", "1", "--total", "2024-04-30"}, "--ajouter ne se combine pas avec --total"},
    {{"--ajouter", "--lot", "1", "2024-04-30"}, "--lot ne se combine pas avec des dates"},
    {{"--valeurs", "total"}, "valeurs inconnues « total » : --valeurs attend options, format"},
    {{"--valeurs"}, "--valeurs attend options, ou le nom d'une option"},
};

// Runs the whole table in one loop. A wrong message is reported and the loop goes on, while a line
// accepted by mistake stops the test, as there is then no message to look into.
TEST(Arguments, RefusalsSayWhatIsWrong) {
    for (const CasRefus& cas : kRefus) {
        const auto lu = Lire(cas.arguments);
        ASSERT_TRUE(std::holds_alternative<ErreurArguments>(lu)) << cas.extrait;
        const std::string& message = std::get<ErreurArguments>(lu).message;
        // The full message is printed on failure, which shows at once how it differs from the
        // excerpt.
        EXPECT_NE(message.find(cas.extrait), std::string::npos) << message;
        // A refusal stays on one line even when the argument holds a newline, as in 2013\n01-09.
        // Batch mode relies on the same property: it prints one line of stderr for each refused
        // record.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// What follows an option that takes a value is its value, never an option,
// whether it is the next argument or joined by '='.
TEST(Arguments, AValueIsNeverReadAsAnOption) {
    // Each entry holds two spellings of one command line, the value as the next word and then
    // joined by '='. The values are themselves names of options. Some entries give no dates: the
    // message expected is still the one that quotes the value, not the one about missing dates.
    const std::vector<std::vector<std::string_view>> paires[] = {
        {{"--format", "--lot", "2024-01-01", "2024-01-02"},
         {"--format=--lot", "2024-01-01", "2024-01-02"}},
        {{"--feries", "--total", "2024-01-01", "2024-01-02"},
         {"--feries=--total", "2024-01-01", "2024-01-02"}},
        {{"--sans", "--lot"}, {"--sans=--lot"}},
        {{"--semaine", "--help"}, {"--semaine=--help"}},
        {{"--ferie", "--version", "2024-01-01", "2024-01-02"},
         {"--ferie=--version", "2024-01-01", "2024-01-02"}},
        {{"--feries-de", "--ajouter"}, {"--feries-de=--ajouter"}},
    };
    // extraits[i] goes with paires[i]. The loop is bounded by paires alone, so an entry added
    // there needs its excerpt here, at the same place.
    const char* const extraits[] = {"« --lot »",  "« --total »",   "« --lot »",
                                    "« --help »", "« --version »", "« --ajouter »"};
    for (std::size_t i = 0; i < std::size(paires); ++i) {
        const auto separe = Lire(paires[i][0]);
        const auto joint = Lire(paires[i][1]);
        ASSERT_TRUE(std::holds_alternative<ErreurArguments>(separe)) << extraits[i];
        ASSERT_TRUE(std::holds_alternative<ErreurArguments>(joint)) << extraits[i];
        // The two spellings have to agree word for word. Finding the quoted word in the message
        // then proves that it was taken as a value: had --lot been read as an option, the refusal
        // would be about something else.
        const std::string& message = std::get<ErreurArguments>(separe).message;
        EXPECT_EQ(message, std::get<ErreurArguments>(joint).message);
        EXPECT_NE(message.find(extraits[i]), std::string::npos) << message;
    }
    // A pattern that names an option is a pattern all the same.
    const auto motif = Lire({"--format", "--lot-d", "2024-01-01", "2024-01-02"});
    // In --lot-d the last letter is a token for the day and the rest is plain text, so 2024-01-09
    // is written --lot-9. Without that token the pattern writes no part of the date and is
    // refused, as in the first pair above. The action stays Rapport, which shows that no batch was
    // started.
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(motif));
    EXPECT_EQ(std::get<ArgumentsRapport>(motif).action, ArgumentsRapport::Action::Rapport);
    EXPECT_EQ(std::get<ArgumentsRapport>(motif).motif.Texte(EncodeDate(2024, 1, 9)), "--lot-9");
}

TEST(Arguments, BatchOptions) {
    // --colonnes comes before --lot here although it is refused without it, so that check has to
    // wait until every word is read. The blanks around 3 are there to be trimmed.
    const auto lu = Lire({"--colonnes", " 3 ,Date de début", "--lot", "--encodage=cp1252",
                          "--format-entree", "d/M/yyyy", "--entete", "--nom-colonne", "jours"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(lu));
    const OptionsLot& lot = std::get<ArgumentsRapport>(lu).lot;
    ASSERT_TRUE(lot.colonnes.has_value());
    // A column is given by number or by name. A numero of 0 marks one given by name, which is free
    // to use because columns count from 1 and « 0,1 » is refused.
    EXPECT_EQ((*lot.colonnes)[0].numero, 3U);
    EXPECT_EQ((*lot.colonnes)[1].numero, 0U);
    EXPECT_EQ((*lot.colonnes)[1].nom, "Date de début");
    EXPECT_EQ(lot.encodage, EncodageLot::Cp1252);
    ASSERT_TRUE(lot.motifEntree.has_value());
    // The input pattern puts the day first: 9/12/2024 is 9 December, not 12 September.
    EXPECT_EQ(lot.motifEntree->Relire("9/12/2024").date, EncodeDate(2024, 12, 9));
    EXPECT_EQ(lot.entete, EnteteLot::Oui);
    EXPECT_EQ(lot.nomColonne, "jours");
    // Without --ajouter the lines of the batch are periods to count, not offsets to add to a date.
    EXPECT_FALSE(lot.ajouter);
}

// Alone, --ajouter takes N and a date as operands; with --lot it takes none, because each line
// brings its own. The parser cannot tell which holds when it meets --ajouter first, so both orders
// of the two words are tried.
TEST(Arguments, CombinationIsDecidedOnceAllAreRead) {
    using Action = ArgumentsRapport::Action;
    struct Cas {
        std::vector<std::string_view> arguments;
        Action action;
        // Rows that leave it out expect 0, so they also check that no stray offset is stored.
        std::int32_t decalage = 0;
    };
    // -5 is read as a number although it starts with a dash like an option. 0000000000010 is 10:
    // the limit applies to the value, not to the count of digits. After --valeurs feries, the
    // unknown --bogus is not refused, unlike elsewhere on the command line.
    const Cas cas[] = {
        {{"--lot", "--ajouter"}, Action::Lot},
        {{"--ajouter", "--lot"}, Action::Lot},
        {{"--ajouter", "-5", "2024-05-02"}, Action::Ajouter, -5},
        {{"--ajouter", "1", "--semaine", "lun-ven", "2024-04-30"}, Action::Ajouter, 1},
        {{"--ajouter", "0000000000010", "2024-01-01"}, Action::Ajouter, 10},
        {{"--feries-de", "000000002024"}, Action::FeriesDe},
        {{"--valeurs", "feries", "--bogus"}, Action::Valeurs},
    };
    for (const Cas& c : cas) {
        const auto lu = Lire(c.arguments);
        ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(lu)) << c.arguments.front();
        const auto& a = std::get<ArgumentsRapport>(lu);
        EXPECT_EQ(a.action, c.action) << c.arguments.front();
        EXPECT_EQ(a.decalage, c.decalage) << c.arguments.front();
        // Both batch rows carry --ajouter, so the flag is expected for that action. A batch row
        // without --ajouter would need an expected value of its own in Cas.
        if (c.action == Action::Lot) {
            EXPECT_TRUE(a.lot.ajouter);
        }
    }
}

// The -- word must not count as an operand itself, or the line would hold three of them and be
// refused for an extra argument.
TEST(Arguments, DoubleDashEndsOptions) {
    const auto lu = Lire({"--", "2012-12-14", "2013-01-09"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(lu));
}

// A year may have more than four digits as long as its value fits: 00002024 and 02024 are both
// 2024, whereas 000010000 is refused in kRefus as beyond 9999.
TEST(Arguments, LeadingZerosAreAcceptedInEveryNumber) {
    const auto lu = Lire({"00002024-01-01", "02024-12-31"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(lu));
    EXPECT_EQ(std::get<ArgumentsRapport>(lu).debut, EncodeDate(2024, 1, 1));
    EXPECT_EQ(std::get<ArgumentsRapport>(lu).fin, EncodeDate(2024, 12, 31));
}

// Goes from text to date and back. The samples are both ends of the accepted range, a leap day,
// and a year below 1000 whose leading zero has to be put back.
TEST(DateIso, WritesBackWhatItReads) {
    for (const char* texte : {"0001-01-01", "2012-02-29", "9999-12-31", "0476-09-04"}) {
        const auto lu = LireDateIso(texte);
        ASSERT_TRUE(std::holds_alternative<Date>(lu)) << texte;
        EXPECT_EQ(EcrireDateIso(std::get<Date>(lu)), texte);
    }
}

}  // namespace
}  // namespace ouvrables
