// The report tool's outputs as recorded: every folder under tests/cli/sorties/
// that holds a file `arguments` is one case, run in process through
// ExecuterOutil and compared byte for byte with what the tool wrote when the
// case was recorded.
//
// A case's folder holds:
//   arguments  the arguments after the program's name, one per line, every
//              line ending with a line feed (an empty file: no arguments; an
//              empty line: an empty argument; an argument cannot hold a line
//              feed)
//   entree     optional: the standard input; without it, an empty input
//   sortie     optional: the standard output; without it, nothing
//   erreur     optional: the standard error; without it, nothing
//   code       the exit status, in decimal, then a line feed
// The folders above a case only group cases; adding a case is adding a folder.
//
// The files `sortie`, `erreur` and `code` were produced by running the built
// jours-ouvrables-rapport once per case with the case's arguments as written
// and its `entree`, or an empty input, on standard input, and keeping what it
// wrote and its exit status as they came.
//
// They are the reference the code is held to: a case's files may be changed
// only deliberately, when an issue changes that output, in the commit that
// makes the change. When a case fails, the folder of what the tool wrote
// instead, in the same layout, is left under sorties_obtenues/ in the build
// tree's tests/ folder: `diff -r` shows the change, and copying the folder
// over the case is the whole update.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/OutilRapport.h"

namespace ouvrables {
namespace {

namespace fs = std::filesystem;

const fs::path kCas{SORTIES_FIGEES};
const fs::path kObtenues{SORTIES_OBTENUES};

// The bytes of a file, or nothing when it does not exist.
std::optional<std::string> Lire(const fs::path& chemin) {
    if (!fs::exists(chemin)) return std::nullopt;
    std::ifstream flux{chemin, std::ios::binary};
    if (!flux) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>{flux}, std::istreambuf_iterator<char>{}};
}

void Ecrire(const fs::path& chemin, const std::string& texte) {
    std::ofstream flux{chemin, std::ios::binary};
    flux << texte;
}

// Every case, by its folder relative to kCas, in a stable order.
std::vector<std::string> TousLesCas() {
    std::vector<std::string> cas;
    std::error_code erreur;
    for (fs::recursive_directory_iterator it{kCas, erreur}, fin; !erreur && it != fin;
         it.increment(erreur)) {
        if (it->path().filename() == "arguments" && it->is_regular_file())
            cas.push_back(it->path().parent_path().lexically_relative(kCas).generic_string());
    }
    std::sort(cas.begin(), cas.end());
    return cas;
}

// A test name for a case: its folder, every character but letters and digits
// turned into '_'.
std::string NomDeTest(const testing::TestParamInfo<std::string>& info) {
    std::string nom = info.param;
    for (char& c : nom) {
        const bool garde =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!garde) c = '_';
    }
    return nom;
}

struct Resultat {
    int code = -1;
    std::string sortie;
    std::string erreur;
};

Resultat Executer(const std::vector<std::string>& arguments, const std::string& entree) {
    const std::vector<std::string_view> vues(arguments.begin(), arguments.end());
    Resultat r;
    const auto vers = [](std::string& texte) -> Ecoulement {
        return [&texte](std::string_view morceau) {
            texte.append(morceau);
            return true;
        };
    };
    std::size_t lu = 0;
    const Lecteur lecteur = [&entree, &lu](char* tampon, std::size_t taille) {
        const std::size_t n = std::min(taille, entree.size() - lu);
        std::memcpy(tampon, entree.data() + lu, n);
        lu += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    r.code = ExecuterOutil(vues, vers(r.sortie), vers(r.erreur), lecteur);
    return r;
}

// Where two texts part: the first line that differs, with both versions.
std::string Ecart(std::string_view attendu, std::string_view obtenu) {
    std::size_t i = 0;
    while (i < attendu.size() && i < obtenu.size() && attendu[i] == obtenu[i]) ++i;
    const std::size_t debut = i == 0 ? 0 : std::string_view{attendu.data(), i}.rfind('\n') + 1;
    const auto ligne = [debut](std::string_view texte) {
        if (debut >= texte.size()) return std::string{"(end of text)"};
        const std::size_t fin = texte.find('\n', debut);
        return "\"" + std::string{texte.substr(debut, fin - debut)} + "\"";
    };
    const auto numero = 1 + std::count(attendu.begin(), attendu.begin() + debut, '\n');
    return "first difference on line " + std::to_string(numero) + " (" +
           std::to_string(attendu.size()) + " bytes expected, " + std::to_string(obtenu.size()) +
           " written)\n  expected: " + ligne(attendu) + "\n  written:  " + ligne(obtenu);
}

// What the tool wrote, as a case folder beside the recorded one.
void GarderObtenu(const std::string& cas, const fs::path& dossier, const Resultat& r) {
    const fs::path obtenu = kObtenues / cas;
    fs::create_directories(obtenu);
    for (const char* nom : {"arguments", "entree"})
        if (fs::exists(dossier / nom))
            fs::copy_file(dossier / nom, obtenu / nom, fs::copy_options::overwrite_existing);
    if (!r.sortie.empty()) Ecrire(obtenu / "sortie", r.sortie);
    if (!r.erreur.empty()) Ecrire(obtenu / "erreur", r.erreur);
    Ecrire(obtenu / "code", std::to_string(r.code) + "\n");
}

class Sorties : public testing::TestWithParam<std::string> {};

TEST_P(Sorties, SameAsRecorded) {
    const std::string& cas = GetParam();
    const fs::path dossier = kCas / cas;
    fs::remove_all(kObtenues / cas);

    const std::string texteArguments = Lire(dossier / "arguments").value_or("");
    ASSERT_TRUE(texteArguments.empty() || texteArguments.back() == '\n')
        << "the last line of " << cas << "/arguments has no line feed";
    std::vector<std::string> arguments;
    for (std::size_t debut = 0; debut < texteArguments.size();) {
        const std::size_t fin = texteArguments.find('\n', debut);
        arguments.push_back(texteArguments.substr(debut, fin - debut));
        debut = fin + 1;
    }
    const std::optional<std::string> texteCode = Lire(dossier / "code");
    ASSERT_TRUE(texteCode) << cas << " has no file code";
    int code = -1;
    const char* const finCode = texteCode->data() + texteCode->size();
    const auto [fin, ec] = std::from_chars(texteCode->data(), finCode, code);
    ASSERT_TRUE(ec == std::errc{} && fin + 1 == finCode && *fin == '\n')
        << cas << "/code is not one number and a line feed";
    const std::string sortie = Lire(dossier / "sortie").value_or("");
    const std::string erreur = Lire(dossier / "erreur").value_or("");

    const Resultat r = Executer(arguments, Lire(dossier / "entree").value_or(""));
    EXPECT_EQ(r.code, code);
    EXPECT_TRUE(r.sortie == sortie) << "standard output: " << Ecart(sortie, r.sortie);
    EXPECT_TRUE(r.erreur == erreur) << "standard error: " << Ecart(erreur, r.erreur);
    if (HasFailure()) {
        GarderObtenu(cas, dossier, r);
        ADD_FAILURE() << "what the tool wrote is in " << (kObtenues / cas).string();
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, Sorties, testing::ValuesIn(TousLesCas()), NomDeTest);

}  // namespace
}  // namespace ouvrables
