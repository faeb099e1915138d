// Batch mode of the report tool (--lot), run in process on text input read
// in pieces of every size, and once as a process behind a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/OutilRapport.h"
#include "tests/support/Processus.h"

namespace ouvrables {
namespace {

// Feeds text to the tool's batch mode and compares exit code, output and errors, held together in
// one Resultat. In-process tests call ExecuterOutil, directly or through Outil, Lot and
// LotEnMorceaux, with a Lecteur that hands out the input and Ecoulement callbacks that collect
// what is written. Tables give exact answers; random tests compare with a second source, either
// the tool run on the fields of one line or a small CSV reader written here. Tests that need real
// descriptors start the built program at OUTIL_RAPPORT.
struct Resultat {
    // The runs below expect 0, 1 or 2, so a Resultat whose code was not set cannot pass for a
    // finished run.
    int code = -1;
    std::string sortie;
    std::string erreur;
    bool operator==(const Resultat&) const = default;
};

// GoogleTest prints a Resultat through this operator when a comparison fails. It has to stay in
// the namespace of Resultat to be found.
std::ostream& operator<<(std::ostream& flux, const Resultat& r) {
    return flux << "code " << r.code << "\nsortie:\n" << r.sortie << "erreur:\n" << r.erreur;
}

// Reads `texte` at most `morceau` bytes at a time.
Lecteur DepuisTexte(std::string_view texte, std::size_t morceau) {
    // The lambda carries its own position lu, hence mutable, and each call of DepuisTexte starts
    // again at byte 0. It keeps a view of the text, which has to outlive the reader.
    return [texte, morceau, lu = std::size_t{0}](char* tampon, std::size_t taille) mutable {
        // The smallest of the room in the buffer, the piece size and what is left. Ten bytes read
        // by 7 give 7, then 3, then 0, and 0 means end of input, as with read(2).
        const std::size_t n = std::min({taille, morceau, texte.size() - lu});
        std::memcpy(tampon, texte.data() + lu, n);
        lu += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

// The returned callback appends to texte by reference, so the string has to outlive it. Returning
// true says that the piece was written; a failing writer returns false and leaves the reason in
// errno.
Ecoulement Vers(std::string& texte) {
    return [&texte](std::string_view morceau) {
        texte += morceau;
        return true;
    };
}

// Runs the whole tool in process. The reader may be left out for actions that take their values
// from the arguments, as --total and --ajouter do without --lot.
Resultat Outil(std::vector<std::string_view> arguments, const Lecteur& entree = {}) {
    Resultat r;
    r.code = ExecuterOutil(arguments, Vers(r.sortie), Vers(r.erreur), entree);
    return r;
}

// npos is the largest size_t, so as a piece size it sets no limit and the room in the tool's
// buffer decides. The options are taken by value because --lot is put in front of them, and the
// caller's list has to stay without it for the next run.
Resultat Lot(std::vector<std::string_view> options, std::string_view entree,
             std::size_t morceau = std::string_view::npos) {
    options.insert(options.begin(), "--lot");
    return Outil(options, DepuisTexte(entree, morceau));
}

// The same answer whatever the size of the reads, which moves the line
// boundaries to every place of the input buffer.
Resultat LotEnMorceaux(const std::vector<std::string_view>& options, std::string_view entree) {
    // The run without a limit is the reference, and it is what the caller compares with the
    // expected text. Reads of one byte cut every sequence in two: CRLF, the byte order mark, an
    // accented letter. A difference is reported here with the size of read that caused it.
    const Resultat entier = Lot(options, entree);
    for (const std::size_t morceau : {1, 2, 3, 7, 64})
        EXPECT_EQ(Lot(options, entree, morceau), entier) << "lu par " << morceau << " octets";
    return entier;
}

// Starts each message on stderr, where batch mode adds the line number after it. The answer column
// gives the same reason without this prefix, after « erreur: ».
constexpr std::string_view kNom = "jours-ouvrables-rapport : ";
// This text holds a semicolon, a comma and spaces, so a refusal that ends with it is put in quotes
// whichever of these separators the line uses.
constexpr std::string_view kDeuxDates =
    "attendu deux dates DEBUT et FIN, AAAA-MM-JJ, séparées par « ; », « , », une tabulation ou "
    "des espaces, par exemple 2024-01-01;2024-12-31";
// Holds a comma but no semicolon: the same refusal stands bare in a line separated by ; and in
// quotes in a line separated by commas. Cas has a row for each.
constexpr std::string_view kImpossible =
    "date impossible « 2023-02-30 » : ce jour n'existe pas (mois 01 à 12, jour valable pour le "
    "mois)";

std::string Repete(char c, std::size_t n) {
    return std::string(n, c);
}

// One batch run and its exact result. The options leave out --lot, which Lot adds. Input and
// results are strings and not views because several rows are put together at run time.
struct CasLot {
    std::string nom;
    std::vector<std::string_view> options;
    std::string entree;
    std::string sortie;
    // 0 when every line is answered, 2 as soon as one is refused, even if the lines around it get
    // their answer.
    int code;
    std::string erreur;
};

// Counts checked on a calendar: 2024-05-06 .. 2024-05-12 is Monday to Sunday
// with Ascension on Thursday 9 May (and 8 May, a holiday of the legal set
// only), so 5 jours ouvrables by default and 3 jours ouvrés under the legal
// holidays; 2012-12-14 .. 2013-01-09 is the example of the issue.
const std::vector<CasLot>& Cas() {
    // The two dates and the semicolon take 10 + 10 + 1 = 21 bytes, so 4075 spaces make a line of
    // exactly 4096 bytes, the longest accepted. In its row it is followed by CRLF, which shows
    // that the line end does not count.
    static const std::string ligne4096 = "2024-05-06;" + Repete(' ', 4096 - 21) + "2024-05-12";
    // One space more gives 4097 bytes, the shortest line that is refused.
    static const std::string ligne4097 = "2024-05-06;" + Repete(' ', 4097 - 21) + "2024-05-12";
    // 10 bytes of names and 4990 of filler make 5000, too long for a line. Since the columns are
    // chosen by name in that row, the run cannot find them and ends there: the period below the
    // header is not even copied out.
    static const std::string entete5000 = "debut;fin;" + Repete('x', 4990);
    // Each expected output repeats the input bytes and adds one field. Its separator is the one of
    // the line; a line that has none takes that of the line before, and after a run of spaces a
    // single space is added. The line end is copied too: a last line without one takes that of the
    // line before, or a plain newline if it is alone. Blank lines come back unchanged and still
    // count in the line numbers of the messages.
    static const std::vector<CasLot> cas = {
        {"point-virgule", {}, "2024-05-06;2024-05-12\n", "2024-05-06;2024-05-12;5\n", 0, ""},
        {"virgule", {}, "2024-05-06,2024-05-12\n", "2024-05-06,2024-05-12,5\n", 0, ""},
        {"tabulation", {}, "2024-05-06\t2024-05-12\n", "2024-05-06\t2024-05-12\t5\n", 0, ""},
        {"espaces", {}, "2024-05-06   2024-05-12\n", "2024-05-06   2024-05-12 5\n", 0, ""},
        {"blancs autour des champs",
         {},
         " 2024-05-06 ;\t2024-05-12 \n",
         " 2024-05-06 ;\t2024-05-12 ;5\n",
         0,
         ""},
        {"exemple, jours ouvrés et fériés légaux",
         {"--semaine", "lun-ven", "--feries", "legaux"},
         "2012-12-14;2013-01-09\n2024-01-01;2024-12-31\n2024-05-06;2024-05-12\n",
         "2012-12-14;2013-01-09;17\n2024-01-01;2024-12-31;252\n2024-05-06;2024-05-12;3\n",
         0,
         ""},
        {"période inversée", {}, "2024-05-12;2024-05-06\n", "2024-05-12;2024-05-06;0\n", 0, ""},
        {"en-tête",
         {},
         "date de début;date de fin\n2024-05-06;2024-05-12\n",
         "date de début;date de fin;total\n2024-05-06;2024-05-12;5\n",
         0,
         ""},
        {"en-tête après une marque d'ordre, CRLF",
         {},
         "\xEF\xBB\xBF"
         "debut,fin\r\n2024-05-06,2024-05-12\r\n",
         "\xEF\xBB\xBF"
         "debut,fin,total\r\n2024-05-06,2024-05-12,5\r\n",
         0,
         ""},
        {"marque d'ordre sans en-tête",
         {},
         "\xEF\xBB\xBF"
         "2024-05-06;2024-05-12\n",
         "\xEF\xBB\xBF"
         "2024-05-06;2024-05-12;5\n",
         0,
         ""},
        {"en-tête ailleurs qu'en première ligne",
         {},
         "2024-05-06;2024-05-12\ndebut;fin\n",
         "2024-05-06;2024-05-12;5\n"
         "debut;fin;erreur: date mal écrite « debut » : attendu AAAA-MM-JJ, par exemple "
         "2012-12-14\n",
         2,
         std::string(kNom) +
             "ligne 2 : date mal écrite « debut » : attendu AAAA-MM-JJ, par exemple 2012-12-14\n"},
        {"lignes vides et blanches",
         {},
         "\n2024-05-06;2024-05-12\n\r\n \t \n",
         "\n2024-05-06;2024-05-12;5\n\r\n \t \n",
         0,
         ""},
        {"CRLF", {}, "2024-05-06;2024-05-12\r\n", "2024-05-06;2024-05-12;5\r\n", 0, ""},
        {"sans saut de ligne final",
         {},
         "2024-05-06;2024-05-12",
         "2024-05-06;2024-05-12;5\n",
         0,
         ""},
        {"sans saut de ligne final après CRLF",
         {},
         "2024-05-06;2024-05-12\r\n2024-05-12;2024-05-06",
         "2024-05-06;2024-05-12;5\r\n2024-05-12;2024-05-06;0\r\n",
         0,
         ""},
        {"date impossible",
         {},
         "2023-02-30;2023-03-01\n",
         "2023-02-30;2023-03-01;erreur: " + std::string(kImpossible) + "\n",
         2,
         std::string(kNom) + "ligne 1 : " + std::string(kImpossible) + "\n"},
        {"refus entre csv, entre guillemets quand il tient la virgule",
         {},
         "2024-05-06,2024-05-12\n2023-02-30,2023-03-01\n2024-05-06,2024-05-12\n",
         "2024-05-06,2024-05-12,5\n2023-02-30,2023-03-01,\"erreur: " + std::string(kImpossible) +
             "\"\n2024-05-06,2024-05-12,5\n",
         2,
         std::string(kNom) + "ligne 2 : " + std::string(kImpossible) + "\n"},
        {"guillemets doublés dans un refus, un guillemet dans un champ y restant",
         {},
         "2024-05-06\",2024-05-12\n",
         "2024-05-06\",2024-05-12,\"erreur: date mal écrite « 2024-05-06\"\" » : attendu "
         "AAAA-MM-JJ, par exemple 2012-12-14\"\n",
         2,
         std::string(kNom) +
             "ligne 1 : date mal écrite « 2024-05-06\" » : attendu AAAA-MM-JJ, par exemple "
             "2012-12-14\n"},
        {"année hors limites",
         {},
         "0000-12-31;2024-05-12\n",
         "0000-12-31;2024-05-12;erreur: année hors limites dans « 0000-12-31 » : années "
         "acceptées de 0001 à 9999\n",
         2,
         std::string(kNom) +
             "ligne 1 : année hors limites dans « 0000-12-31 » : années acceptées de 0001 à "
             "9999\n"},
        {"un champ manque, séparateur de la ligne d'avant",
         {},
         "2024-05-06,2024-05-12\n2024-05-06\n",
         "2024-05-06,2024-05-12,5\n2024-05-06,\"erreur: il manque un champ dans « 2024-05-06 » : " +
             std::string(kDeuxDates) + "\"\n",
         2,
         std::string(kNom) + "ligne 2 : il manque un champ dans « 2024-05-06 » : " +
             std::string(kDeuxDates) + "\n"},
        {"trop de champs",
         {},
         "2024-05-06 2024-05-12 x\n",
         "2024-05-06 2024-05-12 x \"erreur: trop de champs dans « 2024-05-06 2024-05-12 x » : " +
             std::string(kDeuxDates) + "\"\n",
         2,
         std::string(kNom) + "ligne 1 : trop de champs dans « 2024-05-06 2024-05-12 x » : " +
             std::string(kDeuxDates) + "\n"},
        {"UTF-8 invalide",
         {},
         "2024-05-06;2024-05-1\xff\n2024-05-06;2024-05-12\n",
         "2024-05-06;2024-05-1\xff;\"erreur: octets invalides en UTF-8 dans « "
         "2024-05-06;2024-05-1\\xff » : les lignes doivent être écrites en UTF-8, ou en "
         "Windows-1252 avec --encodage cp1252\"\n"
         "2024-05-06;2024-05-12;5\n",
         2,
         std::string(kNom) +
             "ligne 1 : octets invalides en UTF-8 dans « 2024-05-06;2024-05-1\\xff » : les "
             "lignes doivent être écrites en UTF-8, ou en Windows-1252 avec --encodage cp1252\n"},
        {"4096 octets sans la fin de ligne, puis 4097",
         {},
         ligne4096 + "\r\n" + ligne4097 + "\n2024-05-06;2024-05-12\n",
         ligne4096 + ";5\r\n" + ligne4097 +
             ";erreur: ligne trop longue (4097 octets) : 4096 octets au plus par ligne\n"
             "2024-05-06;2024-05-12;5\n",
         2,
         std::string(kNom) +
             "ligne 2 : ligne trop longue (4097 octets) : 4096 octets au plus par ligne\n"},
        {"échéances, en-tête",
         {"--ajouter", "--semaine", "lun-ven", "--feries", "legaux"},
         "n;date\n1;2024-04-30\n-1 2024-05-02\n0,2024-05-01\n+1;2024-04-30\n00000001;2024-04-30\n",
         "n;date;echeance\n1;2024-04-30;2024-05-02\n-1 2024-05-02 "
         "2024-04-30\n0,2024-05-01,2024-05-01\n"
         "+1;2024-04-30;2024-05-02\n00000001;2024-04-30;2024-05-02\n",
         0,
         ""},
        {"échéance au motif de --format",
         {"--ajouter", "--format", "dd/MM/yyyy"},
         "1;2024-04-30\n",
         "1;2024-04-30;02/05/2024\n",
         0,
         ""},
        {"échéances hors limites",
         {"--ajouter"},
         "1;9999-12-31\n-1;0001-01-01\n4000001;2024-01-01\n",
         "1;9999-12-31;erreur: l'échéance de 1 jours à partir du 9999-12-31 tombe après le "
         "9999-12-31 : les dates vont du 0001-01-01 au 9999-12-31\n"
         "-1;0001-01-01;erreur: l'échéance de -1 jours à partir du 0001-01-01 tombe avant le "
         "0001-01-01 : les dates vont du 0001-01-01 au 9999-12-31\n"
         "4000001;2024-01-01;erreur: nombre de jours hors limites « 4000001 » : N va de -4000000 "
         "à 4000000\n",
         2,
         std::string(kNom) +
             "ligne 1 : l'échéance de 1 jours à partir du 9999-12-31 tombe après le 9999-12-31 : "
             "les dates vont du 0001-01-01 au 9999-12-31\n" +
             std::string(kNom) +
             "ligne 2 : l'échéance de -1 jours à partir du 0001-01-01 tombe avant le 0001-01-01 : "
             "les dates vont du 0001-01-01 au 9999-12-31\n" +
             std::string(kNom) +
             "ligne 3 : nombre de jours hors limites « 4000001 » : N va de -4000000 à 4000000\n"},
        {"entrée vide", {}, "", "", 0, ""},
        // Line 1 is a header only when it holds no value: a record is never eaten.
        {"--entete : des dates en ligne 1 font un en-tête",
         {"--entete"},
         "2024-01-01;2024-12-31\n2024-05-06;2024-05-12\n",
         "2024-01-01;2024-12-31;total\n2024-05-06;2024-05-12;5\n",
         0,
         ""},
        {"--sans-entete : la ligne 1 est une période",
         {"--sans-entete"},
         "debut;fin\n",
         "debut;fin;erreur: date mal écrite « debut » : attendu AAAA-MM-JJ, par exemple "
         "2012-12-14\n",
         2,
         std::string(kNom) +
             "ligne 1 : date mal écrite « debut » : attendu AAAA-MM-JJ, par exemple 2012-12-14\n"},
        {"des dates françaises en ligne 1 ne sont pas un en-tête",
         {},
         "01/01/2024;31/12/2024\n",
         "01/01/2024;31/12/2024;erreur: date mal écrite « 01/01/2024 » : attendu AAAA-MM-JJ, "
         "par exemple 2012-12-14\n",
         2,
         std::string(kNom) +
             "ligne 1 : date mal écrite « 01/01/2024 » : attendu AAAA-MM-JJ, par exemple "
             "2012-12-14\n"},
        {"--colonnes par nom sous un en-tête trop long : rien de plus n'est lu",
         {"--colonnes", "debut,fin"},
         entete5000 + "\n2024-05-06;2024-05-12\n",
         entete5000 + ";erreur: ligne trop longue (5000 octets) : 4096 octets au plus par ligne\n",
         2,
         std::string(kNom) +
             "ligne 1 : ligne trop longue (5000 octets) : 4096 octets au plus par ligne\n"},
        {"--nom-colonne qui tient le séparateur",
         {"--nom-colonne", "jours, ouvrés"},
         "a,b\n2024-05-06,2024-05-12\n",
         "a,b,\"jours, ouvrés\"\n2024-05-06,2024-05-12,5\n",
         0,
         ""},
        {"--colonnes : une colonne manque",
         {"--colonnes", "1,3"},
         "2024-05-06;2024-05-12\n",
         "2024-05-06;2024-05-12;\"erreur: il manque la colonne 3 dans « 2024-05-06;2024-05-12 "
         "», qui a 2 champs : attendu deux dates DEBUT et FIN dans les colonnes choisies par "
         "--colonnes\"\n",
         2,
         std::string(kNom) +
             "ligne 1 : il manque la colonne 3 dans « 2024-05-06;2024-05-12 », qui a 2 champs : "
             "attendu deux dates DEBUT et FIN dans les colonnes choisies par --colonnes\n"},
        {"Windows-1252 : les octets que cp1252 n'a pas se lisent en ISO-8859-1",
         {"--encodage", "cp1252", "--colonnes",
          "d\xc2\x81"
          "but,fin"},
         "d\x81"
         "but;fin\r\n2024-05-06;2024-05-12\r\n",
         "d\x81"
         "but;fin;total\r\n2024-05-06;2024-05-12;5\r\n",
         0,
         ""},
    };
    // The table is static, so the reference stays valid and the rows are built once.
    return cas;
}

TEST(Lot, TableOfLines) {
    for (const CasLot& c : Cas()) {
        // Names the row in every failure below, including those reported inside LotEnMorceaux.
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(LotEnMorceaux(c.options, c.entree), (Resultat{c.code, c.sortie, c.erreur}));
    }
}

// Files as spreadsheets, pandas and HR software write them, each a folder of
// lot/exports/ among the recorded outputs (replayed whole by sorties_test),
// here fed in reads of every size.
TEST(Lot, RealExportsReadInPieces) {
    namespace fs = std::filesystem;
    // Binary mode keeps the bytes of the export as they are, CR and byte order mark included, on
    // every platform.
    const auto lire = [](const fs::path& chemin) {
        std::ifstream flux{chemin, std::ios::binary};
        return std::string{std::istreambuf_iterator<char>{flux}, {}};
    };
    std::size_t vus = 0;
    for (const fs::directory_entry& cas :
         fs::directory_iterator{fs::path{SORTIES_FIGEES} / "lot" / "exports"}) {
        SCOPED_TRACE(cas.path().filename().string());
        const std::string texteArguments = lire(cas.path() / "arguments");
        std::vector<std::string> arguments;
        // Each argument ends at its newline and may therefore hold spaces: "--lot\n--colonnes\n"
        // gives --lot, then --colonnes.
        for (std::size_t debut = 0; debut < texteArguments.size();) {
            const std::size_t fin = texteArguments.find('\n', debut);
            arguments.push_back(texteArguments.substr(debut, fin - debut));
            debut = fin + 1;
        }
        // Lot adds this option itself, so it has to be first in the recorded list and is then
        // dropped. Another first argument would be lost without notice.
        ASSERT_EQ(arguments.front(), "--lot");
        // These are views into arguments, taken once that vector is full: adding to it later could
        // move the strings and leave the views dangling.
        const std::vector<std::string_view> options(arguments.begin() + 1, arguments.end());
        // The exit code is kept as text; std::stoi stops at the first character that is not a
        // digit, so a final newline does no harm.
        const Resultat attendu{std::stoi(lire(cas.path() / "code")), lire(cas.path() / "sortie"),
                               lire(cas.path() / "erreur")};
        EXPECT_EQ(LotEnMorceaux(options, lire(cas.path() / "entree")), attendu);
        ++vus;
    }
    // An empty folder would otherwise pass without having compared anything.
    EXPECT_GT(vus, 0U);
}

// A line longer than the input buffer goes through in pieces: copied out,
// refused, and the run goes on. Its CR falls on the last byte of a read.
TEST(Lot, LineLongerThanTheBufferIsRefusedAndTheRunGoesOn) {
    constexpr std::size_t kMorceau = 4099;
    // The length is 2000 + 1 + 4099 * 800 - 2002, which is 4099 * 800 - 1. With the CR the line
    // fills exactly 800 reads of 4099 bytes, so the LF opens the next read and the tool has to
    // join the two halves of the CRLF across reads.
    const std::string longue = Repete('x', 2000) + ";" + Repete('y', kMorceau * 800 - 2002);
    // The last record is over the limit as well and has no line end. It takes the CRLF of the
    // record before it.
    const std::string entree = longue + "\r\n2024-05-06;2024-05-12\r\n" + Repete('z', 5000);
    const std::string attendu =
        longue + ";erreur: ligne trop longue (" + std::to_string(longue.size()) +
        " octets) : 4096 octets au plus par ligne\r\n2024-05-06;2024-05-12;5\r\n" +
        Repete('z', 5000) +
        ";erreur: ligne trop longue (5000 octets) : 4096 octets au plus par "
        "ligne\r\n";
    // Reads of 4099 bytes place the CR as described; 65536 bytes and the whole input move the cuts
    // elsewhere, and the answer must not change.
    for (const std::size_t morceau : {kMorceau, std::size_t{1} << 16, entree.size()}) {
        const Resultat r = Lot({}, entree, morceau);
        EXPECT_EQ(r.code, 2);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, more than 3 MB
        // each, on a mismatch.
        EXPECT_TRUE(r.sortie == attendu) << "lu par " << morceau << " octets";
        EXPECT_EQ(r.erreur, std::string(kNom) + "ligne 1 : ligne trop longue (" +
                                std::to_string(longue.size()) +
                                " octets) : 4096 octets au plus par ligne\n" + std::string(kNom) +
                                "ligne 3 : ligne trop longue (5000 octets) : 4096 octets au plus "
                                "par ligne\n");
    }
}

TEST(Lot, FailedOutputStopsTheRunAndFailedInputEndsIt) {
    // Several buffers of output, none of which can be written.
    std::string entree;
    // 200,000 lines of 22 bytes make 4.4 MB, which takes at least 68 reads of 65536 bytes.
    for (int i = 0; i < 200'000; ++i) entree += "2024-05-06;2024-05-12\n";
    std::size_t lu = 0;
    // Passes the reads on to DepuisTexte and adds up the bytes handed out, to show later how far
    // the tool went.
    const Lecteur compte = [&lu, texte = DepuisTexte(entree, 1 << 16)](char* t, std::size_t n) {
        const std::ptrdiff_t k = texte(t, n);
        lu += static_cast<std::size_t>(k);
        return k;
    };
    std::string erreur;
    const std::vector<std::string_view> lot{"--lot"};
    // A writer that fails says why in errno, as write(2) does.
    const Ecoulement pleine = [](std::string_view) {
        errno = ENOSPC;
        return false;
    };
    // A failed write gives 1, apart from the 2 of refused lines.
    EXPECT_EQ(ExecuterOutil(lot, pleine, Vers(erreur), compte), 1);
    EXPECT_EQ(erreur, std::string(kNom) + "écriture de la sortie impossible : disque plein\n");
    // Proves that the failure stops the reading early. A tool that went through all of its input
    // before reporting the error would give the same code and message and fail here.
    EXPECT_LT(lu, entree.size() / 2);

    // What was read before the failure is answered; the piece of line after it is not.
    const std::string_view debut = "2024-05-06;2024-05-12\n2024-05";
    // Acts as read(2) would: the first call gives one whole line and the start of another, the
    // next returns -1 with the cause in errno.
    const Lecteur puisEchec = [debut, fait = false](char* t, std::size_t) mutable {
        if (fait) {
            errno = EIO;
            return std::ptrdiff_t{-1};
        }
        fait = true;
        std::memcpy(t, debut.data(), debut.size());
        return static_cast<std::ptrdiff_t>(debut.size());
    };
    // At a true end of input, a last line without a newline is answered. After a failed read its
    // rest may be missing, so 2024-05 is neither answered nor refused, and the code is 1 for the
    // failure.
    EXPECT_EQ(
        Outil({"--lot"}, puisEchec),
        (Resultat{1, "2024-05-06;2024-05-12;5\n",
                  std::string(kNom) + "lecture de l'entrée impossible : erreur d'entrée-sortie du "
                                      "périphérique\n"}));
}

// The program's own reads and writes, failing as the system makes them fail,
// say why in French.
TEST(Lot, ReadAndWriteFailuresSayWhy) {
    const std::string outil = OUTIL_RAPPORT;
    const std::string ligne = "printf '2024-05-06;2024-05-12\\n' | ";
    // Standard input is a directory in the first row, which can be opened but not read. In the
    // second, <&- closes the descriptor before the tool starts. In the third, /dev/full makes
    // every write fail for lack of space.
    const std::pair<std::string, std::string> cas[] = {
        {outil + " --lot < /", "lecture de l'entrée impossible : c'est un dossier"},
        {outil + " --lot <&-", "lecture de l'entrée impossible : descripteur fermé ou mal ouvert"},
        {ligne + outil + " --lot > /dev/full", "écriture de la sortie impossible : disque plein"},
    };
    for (const auto& [commande, message] : cas) {
        SCOPED_TRACE(commande);
        // The redirections need a shell. The tool is the last command of each line, so the shell's
        // exit code is the tool's own.
        const support::Sortie s = support::Executer("/bin/sh", {"-c", commande});
        EXPECT_EQ(s.code, 1);
        // Full equality: a single message, without a line number, since the failure belongs to no
        // line.
        EXPECT_EQ(s.err, std::string(kNom) + message + "\n");
    }
    // A broken pipe, SIGPIPE ignored as a supervisor may hand it over: the
    // tool's stdout is read by nobody once `true` has gone, and the write
    // fails with EPIPE; its stderr is kept in a file.
    const std::string journal = testing::TempDir() + "tube_ferme.txt";
    // The sleep leaves `true` time to exit, so the pipe has no reader when the tool writes. An
    // ignored signal stays ignored in the programs the shell starts, so write returns EPIPE
    // instead of ending the tool. The shell's last command is cat, which puts the kept message on
    // standard output; that is why s.out is checked and the exit code is not.
    const support::Sortie s = support::Executer(
        "/bin/sh", {"-c", "trap '' PIPE; { sleep 0.2; printf '2024-05-06;2024-05-12\\n'; } | " +
                              outil + " --lot 2>'" + journal + "' | true; cat '" + journal + "'"});
    EXPECT_EQ(s.out, std::string(kNom) + "écriture de la sortie impossible : tube fermé\n");
    std::remove(journal.c_str());
}

// Typed at a terminal, a line is answered before the next one is read.
TEST(Lot, AnswersGoOutBeforeTheNextRead) {
    const std::vector<std::string_view> lignes{"2024-05-06;2024-05-12\n",
                                               "2024-05-12;2024-05-06\n"};
    std::string sortie, erreur, vuAvantLecture;
    std::size_t appel = 0;
    const Lecteur terminal = [&](char* tampon, std::size_t) {
        // Copies out what has been written so far at the start of each read, in brackets, so the
        // order of reads and writes can be checked as one string.
        vuAvantLecture += "[" + sortie + "]";
        // Once the lines are used up, 0 marks the end of input and the tool finishes normally.
        if (appel == lignes.size()) return std::ptrdiff_t{0};
        const std::string_view ligne = lignes[appel++];
        std::memcpy(tampon, ligne.data(), ligne.size());
        return static_cast<std::ptrdiff_t>(ligne.size());
    };
    const std::vector<std::string_view> lot{"--lot"};
    EXPECT_EQ(ExecuterOutil(lot, Vers(sortie), Vers(erreur), terminal), 0);
    // Three reads, three brackets: nothing before the first line, its answer before the second,
    // both answers before the read that finds the end. A tool that kept its output until the end
    // would leave them all empty.
    EXPECT_EQ(vuAvantLecture,
              "[][2024-05-06;2024-05-12;5\n][2024-05-06;2024-05-12;5\n2024-05-12;2024-05-06;0\n]");
}

// Random text of a date, mostly well formed.
std::string TexteDate(std::mt19937& alea) {
    // Both bounds are included, so entier(0, 19) has twenty outcomes.
    const auto entier = [&alea](int a, int b) { return std::uniform_int_distribution{a, b}(alea); };
    char texte[32];
    // Four outcomes in twenty give doubtful text; the other sixteen fall to the default and give a
    // real date.
    switch (entier(0, 19)) {
        case 0:  // an impossible day or month, or a year out of range
            // The year is 0 or 9999, the month 0 to 13, the day 28 to 32. Some draws are valid,
            // such as 9999-12-28, and others have two mistakes, such as 0000-13-32, which checks
            // that both ways of running the tool name the same one.
            std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", entier(0, 1) * 9999, entier(0, 13),
                          entier(28, 32));
            return texte;
        case 1:
            // Draws the first separator and the last digit: 2024/01-05 and 2024.01-05 are badly
            // written, 2024-01-05 is right, and 2024-01-00 is well written but impossible.
            return std::string("2024") + "/-."[entier(0, 2)] + "01-0" +
                   std::to_string(entier(0, 9));
        case 2:
            // Five digits without a leading zero, so the year is beyond 9999 in each draw.
            return std::to_string(entier(10000, 99999)) + "-01-01";
        case 3:
            return entier(0, 1) == 0 ? "2024-1-01" : "x2024-01-01";
        default: {
            // Days are drawn by their number counted from 1970-01-01, negative before it. Every
            // number between the two bounds is a day that exists, so leap years need no care here.
            const int premier = static_cast<int>(EncodeDate(1, 1, 1).time_since_epoch().count());
            const int dernier =
                static_cast<int>(EncodeDate(9999, 12, 31).time_since_epoch().count());
            const std::chrono::year_month_day ymd{
                Date{std::chrono::days{entier(premier, dernier)}}};
            // %04d keeps the leading zeros of early years: year 476 is written 0476, as the tool
            // expects.
            std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
            return texte;
        }
    }
}

// Random text of an offset: one draw in sixteen for each odd form, the rest plain numbers that are
// well within the limits.
std::string TexteDecalage(std::mt19937& alea) {
    const auto entier = [&alea](int a, int b) { return std::uniform_int_distribution{a, b}(alea); };
    switch (entier(0, 15)) {
        case 0:
            // Reaches one step beyond the accepted 4000000 on both sides. The dates from 0001 to
            // 9999 are about 3.65 million days, so the largest accepted offsets still lead out of
            // the calendar and are refused for that other reason.
            return std::to_string(entier(-4'000'001, 4'000'001));
        case 1:
            return "+" + std::to_string(entier(0, 99));
        case 2:
            // Leading zeros do not change the value: 00000000042 is 42.
            return "000000000" + std::to_string(entier(0, 99));
        case 3:
            // A letter after the digits makes the number badly written.
            return std::to_string(entier(0, 99)) + "j";
        default:
            return std::to_string(entier(-10'000, 10'000));
    }
}

// A refusal in the answer column, its CSV quotes taken off.
std::string SansGuillemets(std::string texte) {
    // Text without an opening quote is returned unchanged. Otherwise the loop stays between the
    // two outer quotes and, after copying a quote, skips its double: "a""b" in the answer column
    // becomes a"b.
    if (!texte.starts_with('"')) return texte;
    std::string nu;
    for (std::size_t i = 1; i + 1 < texte.size(); ++i) {
        nu += texte[i];
        if (texte[i] == '"') ++i;
    }
    return nu;
}

// Cuts at LF and leaves the LF out. "a\nb" gives a and b, and "a\n" gives a alone, without an
// empty line after it.
std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < texte.size();) {
        // find returns npos when no newline is left; min turns that into the end of the text.
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

// Every line, answered or refused, says what the tool says of the same fields
// given as arguments: many lines under the default rules, and some under other
// rules, each of which costs the tool a calendar built for the one answer.
TEST(Lot, AnswersAreThoseOfTheOneAtATimeTool) {
    const std::vector<std::pair<std::vector<std::string_view>, int>> variantes = {
        {{}, 1500},
        {{"--semaine", "lun-ven", "--feries", "legaux"}, 40},
        {{"--feries", "alsace-moselle", "--ferie", "06-10", "--sans", "lundi-de-pentecote"}, 40},
        {{"--format", "d.M.yyyy", "--feries", "mayotte"}, 40},
    };
    // A fixed seed, so a failure comes back on the next run with the same library.
    std::mt19937 alea{20130109};
    for (const bool ajouter : {false, true}) {
        for (const auto& [variante, nbLignes] : variantes) {
            std::string nom = ajouter ? "--ajouter" : "--total";
            for (const std::string_view option : variante) nom += " " + std::string(option);
            SCOPED_TRACE(nom);
            std::vector<std::string> premiers, seconds;
            std::string entree;
            // The first line starts with 1: a valid offset under --ajouter, a badly written date
            // otherwise, and in both cases a line that gets an answer.
            for (int i = 0; i < nbLignes; ++i) {
                // A first line of two fields that are not values would be a header.
                premiers.push_back(i == 0 ? "1" : ajouter ? TexteDecalage(alea) : TexteDate(alea));
                seconds.push_back(TexteDate(alea));
                entree += premiers.back() + ";" + seconds.back() + "\n";
            }
            std::vector<std::string_view> options = variante;
            if (ajouter) options.push_back("--ajouter");
            const Resultat lot = Lot(options, entree);
            const std::vector<std::string> lignes = Lignes(lot.sortie);
            // The loop below uses the position of a line to find its two fields, so a missing or
            // extra line has to stop the test here.
            ASSERT_EQ(lignes.size(), premiers.size());
            std::string erreurs;
            bool refus = false;
            for (std::size_t i = 0; i < lignes.size(); ++i) {
                std::vector<std::string_view> arguments = variante;
                if (ajouter) {
                    arguments.insert(arguments.end(), {"--ajouter", premiers[i], seconds[i]});
                } else {
                    arguments.insert(arguments.end(), {"--total", premiers[i], seconds[i]});
                }
                const Resultat seul = Outil(arguments);
                const std::string debut = premiers[i] + ";" + seconds[i] + ";";
                ASSERT_TRUE(lignes[i].starts_with(debut)) << lignes[i];
                const std::string reponse = SansGuillemets(lignes[i].substr(debut.size()));
                // Alone, the tool prints the answer and a newline. In a batch the same text is the
                // last field, its line end already cut off by Lignes.
                if (seul.code == 0) {
                    EXPECT_EQ(reponse + "\n", seul.sortie) << lignes[i];
                } else {
                    ASSERT_EQ(seul.code, 2) << seul.erreur;
                    ASSERT_TRUE(seul.erreur.starts_with(kNom)) << seul.erreur;
                    // Once the program's name is removed, the reason keeps its final newline. It
                    // therefore serves both for the answer column, to which a newline is added,
                    // and for the line expected on stderr.
                    const std::string raison = seul.erreur.substr(kNom.size());
                    EXPECT_EQ(reponse + "\n", "erreur: " + raison) << lignes[i];
                    // The expected messages are gathered in the order of the lines, numbered from
                    // 1, so the comparison after the loop also catches a message that is missing,
                    // doubled or out of place.
                    erreurs +=
                        std::string(kNom) + "ligne " + std::to_string(i + 1) + " : " + raison;
                    refus = true;
                }
            }
            EXPECT_EQ(lot.erreur, erreurs);
            EXPECT_EQ(lot.code, refus ? 2 : 0);
        }
    }
}

// A record and the way it ended. Joined again in order, texte and fin give back the whole input,
// so the reader loses no byte.
struct Enregistrement {
    std::string texte;  // without its line end
    std::string fin;    // "\n", "\r\n", "\r", or "" for the last one
};

// RFC 4180 records as a reader of CSV finds them: a quote opens a quoted part
// at the start, after ; , tab or space, or right after a closing quote (the
// "" of the escape); a record ends at LF, CR or CRLF outside quotes.
std::vector<Enregistrement> Enregistrements(std::string_view texte) {
    std::vector<Enregistrement> liste;
    std::string courant;
    // dedans: the current character is inside quotes. ouvrable: a quote here would open a quoted
    // part, at the start of a record or after a separator. ferme: the character just before closed
    // one.
    bool dedans = false, ouvrable = true, ferme = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        // A line end inside quotes does not come here and stays in the record: "a\nb";c is one
        // record, not two.
        if (!dedans && (c == '\n' || c == '\r')) {
            const bool crlf = c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n';
            liste.push_back({courant, crlf ? "\r\n" : std::string(1, c)});
            courant.clear();
            // Adds 1 for CRLF, to step over the LF that was already taken with the CR, and 0
            // otherwise.
            i += crlf;
            ouvrable = true;
            continue;
        }
        courant += c;
        if (dedans) {
            // An escaped quote is seen as a close and a reopening. In "a""b" the second quote
            // closes, the third comes right after it and opens again, and the last one closes.
            if (c == '"') dedans = false, ferme = true;
            continue;
        }
        // A quote after ordinary text opens nothing: in 2024-05-06",2024-05-12 it is a plain
        // character and the line still ends at its newline.
        if (c == '"') dedans = ouvrable || ferme;
        ouvrable = c == ';' || c == ',' || c == '\t' || c == ' ';
        ferme = false;
    }
    // Text that stops after a line end has no further record. A quote left open carries everything
    // up to the end of the text into this last record.
    if (!courant.empty()) liste.push_back({courant, ""});
    return liste;
}

// Whatever the bytes, each input record gives one output record that starts
// with it and ends with its line end (the last, without one, with that of the
// record before), and one message on stderr when it is refused.
TEST(Lot, EveryInputRecordGivesOneOutputRecord) {
    std::mt19937 alea{14122012};
    const auto entier = [&alea](int a, int b) { return std::uniform_int_distribution{a, b}(alea); };
    // Pieces chosen to clash when put side by side: valid and odd dates, separators, lone and
    // doubled quotes, bytes that are not UTF-8, a byte order mark in any place, and a quote opened
    // just before a newline, which can draw later lines into the same record.
    static constexpr std::string_view kMorceaux[] = {
        "2024-05-06", "2024-05-12", "-12",          "7",  ";",    ",",      "\t",   " ",
        "\r",         "\xff",       "\xEF\xBB\xBF", "é",  "\"",   "\"\"",   "\x1b", "--",
        "debut",      "",           "0000-01-01",   "\n", "\r\n", "\"a;\n", "T",    "01/02/2024",
        "08:30",      "\xe9"};
    // An empty second word means that the option takes no value. The columns are given by number
    // because names would be refused with --sans-entete. The last pattern writes a semicolon and a
    // quote in its dates, which calls for quoting in the answers.
    static constexpr std::string_view kOptions[][2] = {
        {"--ajouter", ""},        {"--colonnes", "2,1"},
        {"--encodage", "cp1252"}, {"--format-entree", "d/M/yyyy"},
        {"--entete", ""},         {"--sans-entete", ""},
        {"--format", "d;M\"yyyy"}};
    for (int essai = 0; essai < 400; ++essai) {
        std::string entree;
        for (int l = entier(0, 12); l > 0; --l) {
            // Now and then a run of 4000 to 9000 semicolons or quotes takes a record near or past
            // the limit of 4096 bytes.
            if (entier(0, 30) == 0)
                entree += Repete(entier(0, 1) == 0 ? ';' : '"',
                                 static_cast<std::size_t>(entier(4000, 9000)));
            for (int m = entier(0, 6); m > 0; --m)
                entree += kMorceaux[static_cast<std::size_t>(entier(0, std::size(kMorceaux) - 1))];
            // l counts down, so the last record is the one with l == 1: one time in two it gets no
            // line end here.
            if (l > 1 || entier(0, 1) == 0) entree += "\n\r\n\r"[entier(0, 2)];
        }
        std::vector<std::string_view> options;
        for (const auto& option : kOptions) {
            if (entier(0, 3) != 0) continue;
            // The two header options exclude each other and would have the whole run refused.
            // --entete comes first in kOptions, so looking for it when --sans-entete is drawn is
            // enough.
            if (option[0] == "--sans-entete" &&
                std::find(options.begin(), options.end(), "--entete") != options.end())
                continue;
            options.push_back(option[0]);
            if (!option[1].empty()) options.push_back(option[1]);
        }
        const Resultat r = Lot(options, entree, static_cast<std::size_t>(entier(1, 5000)));
        SCOPED_TRACE(entree);
        // Input and output are split by the same reader. Equal counts mean that no answer breaks a
        // record in two or runs into the next one, even where the input leaves a quote open, which
        // the tool then has to close.
        const std::vector<Enregistrement> lus = Enregistrements(entree);
        const std::vector<Enregistrement> ecrits = Enregistrements(r.sortie);
        ASSERT_EQ(ecrits.size(), lus.size()) << r.sortie;
        std::size_t refus = 0;
        // The line end expected of a sole record that has none; after that, the last one seen in
        // the input.
        std::string fin = "\n";
        for (std::size_t l = 0; l < lus.size(); ++l) {
            ASSERT_TRUE(ecrits[l].texte.starts_with(lus[l].texte)) << ecrits[l].texte;
            if (!lus[l].fin.empty()) fin = lus[l].fin;
            EXPECT_EQ(ecrits[l].fin, fin);
            const std::string_view reponse =
                std::string_view{ecrits[l].texte}.substr(lus[l].texte.size());
            // After an open quote closed by the tool, the separator follows it.
            const std::size_t debut = reponse.starts_with('"') ? 2 : 1;
            // The rest of the record is a separator and then the answer, so ;erreur: is looked at
            // from position 1, and ";erreur: from position 2, after the closing quote. The refusal
            // may itself be quoted, hence the two forms. A blank record gets no answer: the length
            // check comes first because substr throws beyond the end.
            refus += reponse.size() > debut && (reponse.substr(debut).starts_with("erreur: ") ||
                                                reponse.substr(debut).starts_with("\"erreur: "));
        }
        // Counting newlines counts the messages, because a refusal shows the line ends of its
        // record escaped.
        EXPECT_EQ(static_cast<std::size_t>(std::count(r.erreur.begin(), r.erreur.end(), '\n')),
                  refus);
        EXPECT_EQ(r.code, refus > 0 ? 2 : 0);
    }
}

// The program itself, its standard input a pipe.
TEST(Lot, ProcessBehindAPipe) {
    // The doubled backslash reaches the shell as \n inside single quotes, and printf turns it into
    // a newline.
    const std::string commande = "printf '2012-12-14;2013-01-09\\n2024-01-01;2024-12-31\\n' | " +
                                 std::string(OUTIL_RAPPORT) +
                                 " --lot --semaine lun-ven --feries legaux";
    std::FILE* tube = popen(commande.c_str(), "r");
    ASSERT_NE(tube, nullptr);
    std::string sortie;
    char tampon[256];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, tube)) > 0;)
        sortie.append(tampon, n);
    // The status is that of the shell, which takes the exit code of the last command of the
    // pipeline, here the tool.
    const int statut = pclose(tube);
    EXPECT_EQ(sortie, "2012-12-14;2013-01-09;17\n2024-01-01;2024-12-31;252\n");
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

// Standard input and output handed over non-blocking, as some supervisors do:
// the tool waits for them, as cat does. The input comes in two parts with a
// pause between, and the output, far more than a pipe holds, is read only
// after a pause: both descriptors answer EAGAIN along the way.
TEST(Lot, NonBlockingPipesAreWaitedFor) {
    // A tool that gives up early must fail the test, not kill it with SIGPIPE.
    struct sigaction ignore {
    }, avant{};
    // The old action is kept in avant and put back at the end, so later tests find SIGPIPE as it
    // was. The spawned tool inherits the ignored signal too.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGPIPE, &ignore, &avant), 0);
    // In each pair, [0] is the end to read and [1] the end to write. The test writes to entree[1]
    // and reads sortie[0]; the tool gets the other two.
    int entree[2], sortie[2];
    ASSERT_EQ(pipe(entree), 0);
    ASSERT_EQ(pipe(sortie), 0);
    // The child's ends only: O_NONBLOCK belongs to each end's open file.
    ASSERT_EQ(fcntl(entree[0], F_SETFL, fcntl(entree[0], F_GETFL) | O_NONBLOCK), 0);
    // The flags are read first and O_NONBLOCK added to them, because F_SETFL replaces the whole
    // set.
    ASSERT_EQ(fcntl(sortie[1], F_SETFL, fcntl(sortie[1], F_GETFL) | O_NONBLOCK), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A duplicated descriptor shares the open file and its flags, so the tool finds its standard
    // input and output non-blocking without having asked for it.
    posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
    // If the child kept the writing end of its own input, that pipe would still have a writer
    // after the test closes its side, and the tool would wait for an end of input that cannot
    // come.
    posix_spawn_file_actions_addclose(&actions, entree[1]);
    posix_spawn_file_actions_addclose(&actions, sortie[0]);
    std::string outil = OUTIL_RAPPORT, lot = "--lot";
    // posix_spawn takes pointers to non-const characters, hence the two named strings; they have
    // to live until the call returns.
    char* argv[] = {outil.data(), lot.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, nullptr), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The test gives up the child's ends as well. With sortie[1] still open here, the read loop
    // below would not see the end of the output.
    close(entree[0]);
    close(sortie[1]);

    constexpr int kLignes = 20'000;  // 440 kB in, 500 kB out
    std::string texte, attendu;
    for (int i = 0; i < kLignes; ++i) {
        texte += "2024-05-06;2024-05-12\n";
        attendu += "2024-05-06;2024-05-12;5\n";
    }
    // Writing needs a thread of its own. Neither text fits in a pipe: if one thread wrote all the
    // input first, the tool would wait for room in its output, stop reading, and both sides would
    // wait for each other.
    std::thread ecrivain{[&] {
        const auto ecrire = [&](std::string_view morceau) {
            while (!morceau.empty()) {
                // write may take just a part, so the rest is offered again, and a call broken off
                // by a signal is repeated. Any other error ends the writing, and the comparison of
                // the output then fails.
                const ssize_t n = write(entree[1], morceau.data(), morceau.size());
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return;
                morceau.remove_prefix(static_cast<std::size_t>(n));
            }
        };
        const std::string_view tout = texte;
        // 1000 bytes are 45 lines of 22 and the first 10 bytes of the next, so the pause falls in
        // the middle of a line, which the tool has to keep until the rest comes.
        ecrire(tout.substr(0, 1000));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ecrire(tout.substr(1000));
        // Closing the last writing end is what tells the tool that its input is over.
        close(entree[1]);
    }};
    // Nothing is read meanwhile, so the output pipe can fill up and the tool meets a write that
    // would block.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string lu;
    char tampon[1 << 16];
    // 0 comes once the tool has exited, since it then holds the one writing end left.
    for (ssize_t n; (n = read(sortie[0], tampon, sizeof tampon)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        ASSERT_GT(n, 0);
        lu.append(tampon, static_cast<std::size_t>(n));
    }
    ecrivain.join();
    close(sortie[0]);
    int statut = 0;
    // Waited for after the output is drained: a tool still blocked on a full pipe would not exit.
    ASSERT_EQ(waitpid(pid, &statut, 0), pid);
    sigaction(SIGPIPE, &avant, nullptr);
    // On a mismatch this prints the two sizes, not two texts of nearly half a megabyte.
    EXPECT_TRUE(lu == attendu) << lu.size() << " bytes out of " << attendu.size();
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

}  // namespace
}  // namespace ouvrables
