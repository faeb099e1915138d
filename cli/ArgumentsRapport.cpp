#include "cli/ArgumentsRapport.h"

#include <algorithm>
#include <vector>

namespace ouvrables {

namespace {

constexpr std::string_view kUsage =
    "usage : jours-ouvrables-rapport [--format MOTIF] [--total] DEBUT FIN";

ErreurArguments Erreur(std::string message) {
    return ErreurArguments{std::move(message)};
}

bool EstControle(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet < 0x20 || octet == 0x7f;
}

// The argument between French quotes, control characters escaped, so that the
// message stays one line and sends nothing to the terminal.
std::string Cite(std::string_view texte) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string cite = "« ";
    for (const char c : texte) {
        if (EstControle(c)) {
            const auto octet = static_cast<unsigned char>(c);
            cite += "\\x";
            cite += kHex[octet >> 4];
            cite += kHex[octet & 0xf];
        } else {
            cite += c;
        }
    }
    return cite + " »";
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

bool QueDesChiffres(std::string_view texte) {
    if (texte.empty()) return false;
    for (const char c : texte)
        if (!EstChiffre(c)) return false;
    return true;
}

unsigned long long Valeur(std::string_view chiffres) {
    unsigned long long v = 0;
    for (const char c : chiffres) v = v * 10 + static_cast<unsigned>(c - '0');
    return v;
}

}  // namespace

std::variant<Date, ErreurArguments> LireDateIso(std::string_view texte) {
    const std::size_t tiret1 = texte.find('-');
    const std::size_t tiret2 =
        tiret1 == std::string_view::npos ? tiret1 : texte.find('-', tiret1 + 1);
    const auto malEcrite = [&] {
        return Erreur("date mal écrite " + Cite(texte) +
                      " : attendu AAAA-MM-JJ, par exemple 2012-12-14");
    };
    if (tiret2 == std::string_view::npos) return malEcrite();
    const std::string_view a = texte.substr(0, tiret1);
    const std::string_view m = texte.substr(tiret1 + 1, tiret2 - tiret1 - 1);
    const std::string_view j = texte.substr(tiret2 + 1);
    if (!QueDesChiffres(a) || !QueDesChiffres(m) || !QueDesChiffres(j) || a.size() < 4 ||
        m.size() != 2 || j.size() != 2)
        return malEcrite();
    // More than four digits is a year beyond 9999, unless it only adds zeros in front.
    if (a.size() > 4 && a.front() == '0') return malEcrite();
    const unsigned long long annee = a.size() > 12 ? ~0ULL : Valeur(a);
    if (annee < kAnneeMin || annee > kAnneeMax)
        return Erreur("année hors limites dans " + Cite(texte) +
                      " : années acceptées de 0001 à 9999");
    const std::chrono::year_month_day ymd{std::chrono::year{static_cast<int>(annee)},
                                          std::chrono::month{static_cast<unsigned>(Valeur(m))},
                                          std::chrono::day{static_cast<unsigned>(Valeur(j))}};
    if (!ymd.ok())
        return Erreur("date impossible " + Cite(texte) +
                      " : ce jour n'existe pas (mois 01 à 12, jour valable pour le mois)");
    return Date{ymd};
}

std::string EcrireDateIso(Date date) {
    static const MotifDate iso = *MotifDate::Lire("yyyy-MM-dd");
    return iso.Texte(date);
}

ResultatArguments LireArguments(std::span<const std::string_view> arguments) {
    ArgumentsRapport resultat;
    std::vector<std::string_view> dates;
    bool finOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (finOptions || arg == "-" || !arg.starts_with("-")) {
            dates.push_back(arg);
        } else if (arg == "--") {
            finOptions = true;
        } else if (arg == "--help") {
            resultat.action = ArgumentsRapport::Action::Aide;
            return resultat;
        } else if (arg == "--version") {
            resultat.action = ArgumentsRapport::Action::Version;
            return resultat;
        } else if (arg == "--total") {
            resultat.action = ArgumentsRapport::Action::Total;
        } else if (arg == "--format" || arg.starts_with("--format=")) {
            std::string_view motif;
            if (arg == "--format") {
                if (i + 1 == arguments.size())
                    return Erreur("--format attend un motif, par exemple --format dd/MM/yyyy");
                motif = arguments[++i];
            } else {
                motif = arg.substr(std::string_view{"--format="}.size());
            }
            // A line feed or another control character in a date would break
            // the report's one line per line.
            if (std::any_of(motif.begin(), motif.end(), EstControle))
                return Erreur("motif de date refusé " + Cite(motif) +
                              " : il ne peut pas contenir de caractère de contrôle "
                              "(saut de ligne, tabulation...)");
            auto lu = MotifDate::Lire(motif);
            if (!lu)
                return Erreur(
                    "motif de date vide : --format attend un motif non vide, "
                    "par exemple dd/MM/yyyy (jetons d, dd, M, MM, yy, yyyy)");
            resultat.motif = std::move(*lu);
        } else {
            return Erreur("option inconnue " + Cite(arg) +
                          " : options acceptées --format MOTIF, --total, --help, --version");
        }
    }
    if (dates.size() < 2)
        return Erreur(std::string(dates.empty() ? "il manque les dates DEBUT et FIN"
                                                : "il manque la date FIN") +
                      " (AAAA-MM-JJ) ; " + std::string(kUsage));
    if (dates.size() > 2)
        return Erreur("argument en trop " + Cite(dates[2]) +
                      " : seules deux dates DEBUT et FIN sont acceptées ; " + std::string(kUsage));
    for (int k = 0; k < 2; ++k) {
        auto date = LireDateIso(dates[static_cast<std::size_t>(k)]);
        if (auto* erreur = std::get_if<ErreurArguments>(&date)) return std::move(*erreur);
        (k == 0 ? resultat.debut : resultat.fin) = std::get<Date>(date);
    }
    return resultat;
}

std::string_view TexteAide() {
    return "usage : jours-ouvrables-rapport [--format MOTIF] [--total] DEBUT FIN\n"
           "\n"
           "Écrit le rapport du calcul des jours ouvrables (du lundi au samedi, moins\n"
           "les dix jours fériés) entre DEBUT et FIN incluses, année par année.\n"
           "\n"
           "  DEBUT, FIN        dates AAAA-MM-JJ, années 0001 à 9999\n"
           "  --format MOTIF    texte des dates du rapport (défaut dd/MM/yyyy) ;\n"
           "                    jetons d, dd, M, MM, yyyy (yy vaut yyyy), 'texte' littéral\n"
           "  --total           n'écrit que le nombre total de jours ouvrables\n"
           "  --help            affiche cette aide\n"
           "  --version         affiche la version\n"
           "\n"
           "Code de sortie : 0 en cas de succès, 2 pour des arguments refusés,\n"
           "1 si la sortie n'a pas pu être écrite.\n";
}

std::string_view TexteVersion() {
    return "jours-ouvrables-rapport " JOURS_OUVRABLES_VERSION "\n";
}

}  // namespace ouvrables
