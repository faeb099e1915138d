/*
 * Turns the text of --colonnes into two field positions, in two steps. LireColonnes parses the
 * text alone into numbers or names, then TrouverColonnes resolves these against the header's names
 * into 0-based indices. Both match names through NomCompare, so case and accents don't count, and
 * both return a French message in place of the result when they refuse.
 */
#include "cli/ColonnesLot.h"

#include <algorithm>

#include "cli/ArgumentsRapport.h"
#include "cli/ChampsLot.h"
#include "core/Grammaire.h"
#include "core/Rapport.h"
#include "core/Utf8.h"

namespace ouvrables {

namespace {

// The letters of U+00C0 to U+00FF without their accents, lowercased; '*'
// keeps the character (×, ÷, þ), '1' and '2' stand for "ae" and "ss".
constexpr std::string_view kLatin1 =
    "aaaaaa1ceeeeiiiidnooooo*ouuuuy*2aaaaaa1ceeeeiiiidnooooo*ouuuuy*y";

// The table is indexed by p - 0xC0, so it needs exactly one entry per code point.
static_assert(kLatin1.size() == 0x100 - 0xC0);

constexpr std::size_t kColonneMax = 4097;  // a record of 4096 bytes has no more fields

// A numero of 0 marks a column given by name, since real numbers start at 1.
std::string Decrire(const ColonneLot& colonne) {
    return colonne.numero != 0 ? "colonne " + Decimal(static_cast<long long>(colonne.numero))
                               : "colonne " + Cite(colonne.nom);
}

}  // namespace

// Builds a comparison key, not a text to show: "É", "é" and "e" followed by U+0301 all give "e".
std::string NomCompare(std::string_view utf8) {
    utf8 = SansBlancs(utf8);
    std::string nom;
    while (!utf8.empty()) {
        const CaractereUtf8 c = LireUtf8(utf8);
        // A malformed byte has length 0; stepping by 1 keeps the loop moving, and the byte is
        // copied as it is.
        const std::size_t longueur = c.longueur == 0 ? 1 : c.longueur;
        const char32_t p = c.point;
        if (c.longueur == 0) {
            nom += utf8.front();
        } else if (p >= 'A' && p <= 'Z') {
            nom += static_cast<char>(p - 'A' + 'a');
        } else if (p >= 0xC0 && p <= 0xFF && kLatin1[p - 0xC0] != '*') {
            // For example, U+00C9 (É) is entry 9, 'e', and U+00DF (ß) is entry 31, '2', written
            // "ss".
            const char l = kLatin1[p - 0xC0];
            nom += l == '1' ? "ae" : l == '2' ? "ss" : std::string(1, l);
        } else if (p == 0x152 || p == 0x153) {
            nom += "oe";
        } else if (p == 0x178) {
            nom += 'y';
        } else if (p < 0x300 || p > 0x36F) {  // combining accents dropped
            nom.append(utf8.substr(0, longueur));
        }
        utf8.remove_prefix(longueur);
    }
    return nom;
}

std::variant<std::array<ColonneLot, 2>, std::string> LireColonnes(std::string_view texte) {
    const std::string attendu =
        " : --colonnes attend deux colonnes séparées par une virgule, chacune son numéro "
        "(à partir de 1) ou son nom dans l'en-tête, par exemple --colonnes 2,3 ou "
        "--colonnes debut,fin";
    const std::size_t virgule = texte.find(',');
    // Exactly one comma is required, so a header name that contains a comma can only be chosen by
    // its number.
    if (virgule == std::string_view::npos || texte.find(',', virgule + 1) != std::string_view::npos)
        return "colonnes mal écrites " + Cite(texte) + attendu;
    std::array<ColonneLot, 2> colonnes;
    const std::string_view parties[2] = {texte.substr(0, virgule), texte.substr(virgule + 1)};
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string_view partie = SansBlancs(parties[k]);
        if (partie.empty()) return "colonne vide dans " + Cite(texte) + attendu;
        if (!EstUtf8(partie)) return "colonne mal écrite " + Cite(partie) + " : UTF-8 attendu";
        // The number is tried first; text that isn't accepted as one up to kColonneMax becomes a
        // name.
        if (const auto numero = ValeurDecimale(partie, kColonneMax)) {
            if (*numero == 0)
                return "colonne 0 dans " + Cite(texte) +
                       " : les colonnes se comptent à partir de 1";
            colonnes[k].numero = *numero;
        } else {
            colonnes[k].nom = partie;
        }
    }
    // A number and a name, as in "2,fin", can't be compared before the header is known;
    // TrouverColonnes checks that pair.
    const bool meme =
        colonnes[0].numero != 0
            ? colonnes[0].numero == colonnes[1].numero
            : colonnes[1].numero == 0 && NomCompare(colonnes[0].nom) == NomCompare(colonnes[1].nom);
    if (meme)
        return "--colonnes nomme deux fois la même colonne dans " + Cite(texte) +
               " : il faut deux colonnes différentes, DEBUT puis FIN (ou N puis DATE)";
    return colonnes;
}

std::variant<std::array<std::size_t, 2>, std::string> TrouverColonnes(
    const std::array<ColonneLot, 2>& colonnes, const std::vector<std::string>& noms) {
    std::array<std::size_t, 2> indices{};
    std::string liste;
    for (const std::string& nom : noms) liste += (liste.empty() ? "" : ", ") + Cite(nom);
    for (std::size_t k = 0; k < 2; ++k) {
        const ColonneLot& colonne = colonnes[k];
        if (colonne.numero != 0) {
            // Not checked against noms, so numbers work even with an empty list.
            indices[k] = colonne.numero - 1;
            continue;
        }
        const std::string cherche = NomCompare(colonne.nom);
        // When several header names share a key, the first one wins.
        const auto trouve = std::find_if(noms.begin(), noms.end(), [&](const std::string& nom) {
            return NomCompare(nom) == cherche;
        });
        if (trouve == noms.end())
            return Decrire(colonne) + " absente de l'en-tête : ses colonnes sont " + liste;
        indices[k] = static_cast<std::size_t>(trouve - noms.begin());
    }
    // Catches what LireColonnes couldn't: with the header debut,fin, "2,fin" gives index 1 twice.
    if (indices[0] == indices[1])
        return Decrire(colonnes[0]) + " et " + Decrire(colonnes[1]) +
               " désignent la même colonne de l'en-tête (" + liste +
               ") : il faut deux colonnes différentes";
    return indices;
}

}  // namespace ouvrables
