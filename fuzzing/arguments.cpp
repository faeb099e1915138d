// The report tool's whole command line, arguments separated by NUL bytes:
// a refusal exits 2 with one line on stderr and nothing on stdout; a success
// exits 0 with output (none for a batch without input) and nothing on stderr,
// and a report in the default pattern has a count line for each year and ends
// with the total.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OutilRapport.h"
#include "fuzzing/Verifier.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view entree{reinterpret_cast<const char*>(donnees), taille};
    std::vector<std::string_view> arguments;
    for (std::size_t debut = 0; debut <= entree.size() && arguments.size() < 8;) {
        const std::size_t fin = std::min(entree.find('\0', debut), entree.size());
        arguments.push_back(entree.substr(debut, fin - debut));
        debut = fin + 1;
    }
    std::string sortie, erreur;
    const int code = ouvrables::ExecuterOutil(
        arguments,
        [&sortie](std::string_view t) {
            sortie += t;
            return true;
        },
        [&erreur](std::string_view t) {
            erreur += t;
            return true;
        });
    if (code == 2) {
        VERIFIER(sortie.empty());
        VERIFIER(erreur.starts_with("jours-ouvrables-rapport : "));
        VERIFIER(erreur.find('\n') == erreur.size() - 1);
    } else {
        VERIFIER(code == 0);
        VERIFIER(erreur.empty());
        // Only a batch, here with no input line, may answer nothing.
        const bool lot = std::find(arguments.begin(), arguments.end(), "--lot") != arguments.end();
        VERIFIER(sortie.empty() ? lot : sortie.back() == '\n');
        // A report: a count line for each year, and the total. A date pattern
        // could write any text, so only reports in the default pattern are read.
        const bool motifParDefaut =
            std::none_of(arguments.begin(), arguments.end(),
                         [](std::string_view a) { return a.starts_with("--format"); });
        if (motifParDefaut && sortie.starts_with("=")) {
            const auto compter = [&sortie](std::string_view texte) {
                std::size_t n = 0;
                for (auto i = sortie.find(texte); i != std::string::npos;
                     i = sortie.find(texte, i + 1))
                    ++n;
                return n;
            };
            VERIFIER(compter("\n ** Calcul année : ") == compter(" dans l'année "));
            VERIFIER(sortie.ends_with("jours\n====================================\n"));
        }
    }
    return 0;
}
