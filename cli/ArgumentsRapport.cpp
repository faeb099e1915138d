#include "cli/ArgumentsRapport.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cli/Utf8.h"

namespace ouvrables {

namespace {

constexpr std::string_view kUsage =
    "usage : jours-ouvrables-rapport [OPTIONS] DEBUT FIN, ou --ajouter N DATE, "
    "ou --feries-de ANNEE, ou --lot (voir --help)";

ErreurArguments Erreur(std::string message) {
    return ErreurArguments{std::move(message)};
}

template <std::size_t N>
std::string Liste(const std::array<std::string_view, N>& textes) {
    std::string liste;
    for (const std::string_view texte : textes) {
        if (!liste.empty()) liste += ", ";
        liste += texte;
    }
    return liste;
}

template <std::size_t N>
std::optional<std::size_t> Chercher(const std::array<std::string_view, N>& textes,
                                    std::string_view texte) {
    const auto trouve = std::find(textes.begin(), textes.end(), texte);
    if (trouve == textes.end()) return std::nullopt;
    return static_cast<std::size_t>(trouve - textes.begin());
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

std::variant<std::int32_t, ErreurArguments> LireDecalage(std::string_view texte) {
    std::string_view chiffres = texte;
    const bool negatif = chiffres.starts_with('-');
    if (negatif || chiffres.starts_with('+')) chiffres.remove_prefix(1);
    if (!QueDesChiffres(chiffres))
        return Erreur("nombre de jours mal écrit " + Cite(texte) +
                      " : attendu un entier, par exemple 10 ou -10");
    const unsigned long long valeur = chiffres.size() > 12 ? ~0ULL : Valeur(chiffres);
    if (valeur > static_cast<unsigned long long>(kDecalageMax))
        return Erreur("nombre de jours hors limites " + Cite(texte) +
                      " : N va de -4000000 à 4000000");
    const auto n = static_cast<std::int32_t>(valeur);
    return negatif ? -n : n;
}

namespace {

// --ferie MM-JJ (every year) or AAAA-MM-JJ (one date).
std::variant<JourAjoute, ErreurArguments> LireJourAjoute(std::string_view texte) {
    const auto malEcrit = [&] {
        return Erreur("jour férié mal écrit " + Cite(texte) +
                      " : --ferie attend MM-JJ (chaque année) ou AAAA-MM-JJ (une date), "
                      "par exemple 06-10 ou 2025-06-10");
    };
    if (texte.size() == 5 && texte[2] == '-') {
        const std::string_view m = texte.substr(0, 2);
        const std::string_view j = texte.substr(3);
        if (!QueDesChiffres(m) || !QueDesChiffres(j)) return malEcrit();
        const JourAjoute jour{0, std::chrono::month{static_cast<unsigned>(Valeur(m))} /
                                     std::chrono::day{static_cast<unsigned>(Valeur(j))}};
        if (!jour.Dans(2000))  // a leap year, so that 02-29 is possible
            return Erreur("jour férié impossible " + Cite(texte) +
                          " : ce jour n'existe pas (mois 01 à 12, jour valable pour le mois)");
        return jour;
    }
    if (texte.find('-') == texte.rfind('-')) return malEcrit();
    const auto date = LireDateIso(texte);
    if (const auto* erreur = std::get_if<ErreurArguments>(&date)) {
        if (erreur->message.starts_with("date mal écrite")) return malEcrit();
        return Erreur("--ferie : " + erreur->message);
    }
    const std::chrono::year_month_day ymd{std::get<Date>(date)};
    return JourAjoute{AnneeDe(std::get<Date>(date)), ymd.month() / ymd.day()};
}

std::variant<Annee, ErreurArguments> LireAnnee(std::string_view texte) {
    if (!QueDesChiffres(texte))
        return Erreur("année mal écrite " + Cite(texte) +
                      " : --feries-de attend une année de 1 à 9999, par exemple 2024");
    const unsigned long long annee = texte.size() > 12 ? ~0ULL : Valeur(texte);
    if (annee < kAnneeMin || annee > kAnneeMax)
        return Erreur("année hors limites " + Cite(texte) + " : années acceptées de 1 à 9999");
    return static_cast<Annee>(annee);
}

std::optional<ErreurArguments> LireMotif(std::string_view motif, ArgumentsRapport& resultat) {
    // A line feed, a line separator or another control in a date would break
    // the report's one line per line; invalid UTF-8 would break its encoding.
    if (!EstUtf8(motif))
        return Erreur("motif de date refusé " + Cite(motif) +
                      " : il doit être écrit en UTF-8 valide");
    for (std::string_view reste = motif; !reste.empty();) {
        const CaractereUtf8 c = LireUtf8(reste);
        if (EstControle(c.point))
            return Erreur(
                "motif de date refusé " + Cite(motif) +
                " : il ne peut pas contenir de caractère de contrôle "
                "(saut de ligne, tabulation, séparateur de ligne, marque de direction...)");
        reste.remove_prefix(c.longueur);
    }
    auto lu = MotifDate::Lire(motif);
    if (!lu)
        return Erreur(
            "motif de date vide : --format attend un motif non vide, "
            "par exemple dd/MM/yyyy (jetons d, dd, M, MM, yy, yyyy)");
    resultat.motif = std::move(*lu);
    resultat.motifDonne = true;
    return std::nullopt;
}

// What an option with a value expects, for the message when it is missing.
std::string ValeurAttendue(std::string_view nom) {
    if (nom == "--format") return "un motif, par exemple --format dd/MM/yyyy";
    if (nom == "--semaine") return "lun-sam ou lun-ven";
    if (nom == "--feries") return "un ensemble parmi " + Liste(kTextesEnsembles);
    if (nom == "--ferie") return "un jour MM-JJ ou une date AAAA-MM-JJ, par exemple 06-10";
    if (nom == "--sans") return "une clé de jour férié, par exemple lundi-de-pentecote";
    return "une année de 1 à 9999, par exemple 2024";
}

// What the options gathered before their combination is checked.
struct Lecture {
    ArgumentsRapport resultat;
    std::vector<std::string_view> positionnels;
    std::vector<std::string_view> sans;
    bool total = false;
    bool lot = false;
    bool ajouter = false;
    std::optional<std::string_view> decalage, date, annee;
};

// One option that takes a value: --format, --semaine, --feries, --ferie, --sans, --feries-de.
std::optional<ErreurArguments> LireOptionAValeur(std::string_view nom, std::string_view valeur,
                                                 Lecture& lecture) {
    ArgumentsRapport& r = lecture.resultat;
    if (nom == "--format") return LireMotif(valeur, r);
    if (nom == "--semaine") {
        if (valeur == "lun-sam") {
            r.regles.semaine = Semaine::LundiSamedi;
        } else if (valeur == "lun-ven") {
            r.regles.semaine = Semaine::LundiVendredi;
        } else {
            return Erreur(
                "semaine inconnue " + Cite(valeur) +
                " : --semaine attend lun-sam (jours ouvrables) ou lun-ven (jours ouvrés)");
        }
    } else if (nom == "--feries") {
        const auto ensemble = Chercher(kTextesEnsembles, valeur);
        if (!ensemble)
            return Erreur("ensemble de jours fériés inconnu " + Cite(valeur) +
                          " : ensembles acceptés " + Liste(kTextesEnsembles));
        r.regles.feries = static_cast<EnsembleFeries>(*ensemble);
    } else if (nom == "--ferie") {
        auto jour = LireJourAjoute(valeur);
        if (auto* erreur = std::get_if<ErreurArguments>(&jour)) return std::move(*erreur);
        const JourAjoute ajoute = std::get<JourAjoute>(jour);
        if (std::find(r.regles.ajoutes.begin(), r.regles.ajoutes.end(), ajoute) ==
            r.regles.ajoutes.end())
            r.regles.ajoutes.push_back(ajoute);
    } else if (nom == "--sans") {
        if (!Chercher(kTextesCles, valeur))
            return Erreur("clé de jour férié inconnue " + Cite(valeur) + " : clés acceptées " +
                          Liste(kTextesCles));
        lecture.sans.push_back(valeur);
    } else {  // --feries-de
        lecture.annee = valeur;
    }
    return std::nullopt;
}

// Every key of --sans must name a holiday of the chosen set.
std::optional<ErreurArguments> RetirerCles(const std::vector<std::string_view>& cles,
                                           Regles& regles) {
    const auto entrees = EntreesDe(regles.feries);
    for (const std::string_view texte : cles) {
        const auto cle = static_cast<CleFerie>(*Chercher(kTextesCles, texte));
        const bool dansEnsemble = std::any_of(entrees.begin(), entrees.end(),
                                              [cle](const EntreeFerie& e) { return e.cle == cle; });
        if (!dansEnsemble) {
            std::string liste;
            for (const EntreeFerie& e : entrees) {
                if (!liste.empty()) liste += ", ";
                liste += TexteCle(e.cle);
            }
            return Erreur(Cite(texte) + " n'est pas un jour férié de l'ensemble « " +
                          std::string(TexteEnsemble(regles.feries)) + " » : clés de cet ensemble " +
                          liste);
        }
        regles.Retirer(cle);
    }
    return std::nullopt;
}

}  // namespace

ResultatArguments LireArguments(std::span<const std::string_view> arguments) {
    using Action = ArgumentsRapport::Action;
    Lecture lecture;
    ArgumentsRapport& resultat = lecture.resultat;
    // With --lot the deadlines come from standard input: --ajouter then takes
    // no arguments.
    for (const std::string_view arg : arguments) {
        if (arg == "--") break;
        if (arg == "--lot") lecture.lot = true;
    }
    constexpr std::array<std::string_view, 6> kAValeur{"--format", "--semaine", "--feries",
                                                       "--ferie",  "--sans",    "--feries-de"};
    bool finOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (finOptions || arg == "-" || !arg.starts_with("-")) {
            lecture.positionnels.push_back(arg);
        } else if (arg == "--") {
            finOptions = true;
        } else if (arg == "--help") {
            resultat.action = Action::Aide;
            return resultat;
        } else if (arg == "--version") {
            resultat.action = Action::Version;
            return resultat;
        } else if (arg == "--total") {
            lecture.total = true;
        } else if (arg == "--lot") {
        } else if (arg == "--ajouter") {
            lecture.ajouter = true;
            if (lecture.lot) continue;
            if (i + 2 >= arguments.size())
                return Erreur(
                    "--ajouter attend un nombre de jours N et une date AAAA-MM-JJ, "
                    "par exemple --ajouter 10 2024-04-30");
            lecture.decalage = arguments[++i];
            lecture.date = arguments[++i];
        } else {
            const std::size_t egal = arg.find('=');
            const std::string_view nom = arg.substr(0, egal);
            if (!Chercher(kAValeur, nom))
                return Erreur("option inconnue " + Cite(arg) +
                              " : options acceptées --format, --total, --semaine, --feries, "
                              "--ferie, --sans, --ajouter, --feries-de, --lot, --help, --version");
            std::string_view valeur;
            if (egal != std::string_view::npos) {
                valeur = arg.substr(egal + 1);
            } else if (i + 1 < arguments.size()) {
                valeur = arguments[++i];
            } else {
                return Erreur(std::string(nom) + " attend " + ValeurAttendue(nom));
            }
            if (auto erreur = LireOptionAValeur(nom, valeur, lecture)) return std::move(*erreur);
        }
    }
    if (auto erreur = RetirerCles(lecture.sans, resultat.regles)) return std::move(*erreur);

    const std::vector<std::string_view>& dates = lecture.positionnels;
    const auto seul = [&](std::string_view option,
                          bool avecFeriesDe) -> std::optional<ErreurArguments> {
        if (!dates.empty())
            return Erreur(std::string(option) + " ne se combine pas avec des dates DEBUT FIN : " +
                          Cite(dates.front()) + " est en trop");
        if (lecture.total) return Erreur(std::string(option) + " ne se combine pas avec --total");
        if (avecFeriesDe && lecture.annee)
            return Erreur(std::string(option) + " ne se combine pas avec --feries-de");
        return std::nullopt;
    };
    if (lecture.lot) {
        if (auto erreur = seul("--lot", true)) return std::move(*erreur);
        resultat.action = Action::Lot;
        resultat.lotAjouter = lecture.ajouter;
        return resultat;
    }
    if (lecture.ajouter) {
        if (auto erreur = seul("--ajouter", true)) return std::move(*erreur);
        auto n = LireDecalage(*lecture.decalage);
        if (auto* erreur = std::get_if<ErreurArguments>(&n)) return std::move(*erreur);
        auto date = LireDateIso(*lecture.date);
        if (auto* erreur = std::get_if<ErreurArguments>(&date)) return std::move(*erreur);
        resultat.action = Action::Ajouter;
        resultat.decalage = std::get<std::int32_t>(n);
        resultat.date = std::get<Date>(date);
        return resultat;
    }
    if (lecture.annee) {
        if (auto erreur = seul("--feries-de", false)) return std::move(*erreur);
        auto annee = LireAnnee(*lecture.annee);
        if (auto* erreur = std::get_if<ErreurArguments>(&annee)) return std::move(*erreur);
        resultat.action = Action::FeriesDe;
        resultat.annee = std::get<Annee>(annee);
        return resultat;
    }
    if (lecture.total) resultat.action = Action::Total;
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
    return "usage : jours-ouvrables-rapport [OPTIONS] DEBUT FIN\n"
           "        jours-ouvrables-rapport [OPTIONS] --ajouter N DATE\n"
           "        jours-ouvrables-rapport [OPTIONS] --feries-de ANNEE\n"
           "        jours-ouvrables-rapport [OPTIONS] --lot [--ajouter] < PERIODES\n"
           "\n"
           "Écrit le rapport du calcul des jours ouvrables (par défaut du lundi au samedi,\n"
           "moins les dix jours fériés) entre DEBUT et FIN incluses, année par année.\n"
           "\n"
           "  DEBUT, FIN          dates AAAA-MM-JJ, années 0001 à 9999\n"
           "  --format MOTIF      texte des dates écrites (défaut dd/MM/yyyy, ou AAAA-MM-JJ\n"
           "                      pour --ajouter, --feries-de et --lot) ; jetons d, dd, M, MM,\n"
           "                      yyyy (yy vaut yyyy), 'texte' littéral\n"
           "  --total             n'écrit que le nombre total de jours\n"
           "  --semaine SEMAINE   lun-sam (défaut : jours ouvrables) ou lun-ven (jours ouvrés)\n"
           "  --feries ENSEMBLE   les jours fériés (défaut dix) :\n"
           "                        dix             les dix de la fenêtre : 1er janvier,\n"
           "                                        1er mai, 15 août, 1er novembre, 25 décembre,\n"
           "                                        Pâques, lundi de Pâques, Ascension,\n"
           "                                        Pentecôte, lundi de Pentecôte\n"
           "                        legaux          les onze du code du travail (art. L3133-1)\n"
           "                        alsace-moselle  legaux, vendredi saint et 26 décembre\n"
           "                        guadeloupe      legaux, vendredi saint et 27 mai\n"
           "                        martinique      legaux, vendredi saint et 22 mai\n"
           "                        guyane          legaux et 10 juin\n"
           "                        la-reunion      legaux et 20 décembre\n"
           "                        mayotte         legaux et 27 avril\n"
           "                      Les ensembles appliquent les règles d'aujourd'hui à toutes les\n"
           "                      années, de 1 à 9999.\n"
           "  --ferie MM-JJ       un jour férié de plus chaque année (02-29 : années bissextiles)\n"
           "  --ferie AAAA-MM-JJ  un jour férié de plus à cette date ; répétable\n"
           "  --sans CLE          retire un jour férié de l'ensemble ; répétable. Clés :\n"
           "                        jour-de-l-an, vendredi-saint, paques, lundi-de-paques,\n"
           "                        fete-du-travail, victoire-1945, ascension, pentecote,\n"
           "                        lundi-de-pentecote, fete-nationale, assomption, toussaint,\n"
           "                        armistice-1918, noel, saint-etienne, abolition-esclavage\n"
           "  --ajouter N DATE    écrit la date N jours ouvrables après DATE (DATE non comptée),\n"
           "                      N jours avant si N < 0, DATE si N = 0 ; |N| <= 4000000\n"
           "  --feries-de ANNEE   écrit les jours fériés de l'année (1 à 9999) : date et nom\n"
           "  --lot               lit des lignes « DEBUT;FIN » sur l'entrée standard (séparateur\n"
           "                      ; , tabulation ou espace) et écrit chaque ligne suivie du\n"
           "                      nombre de jours ; avec --ajouter, des lignes « N;DATE » suivies\n"
           "                      de la date\n"
           "  --help              affiche cette aide\n"
           "  --version           affiche la version\n"
           "\n"
           "Code de sortie : 0 en cas de succès, 2 pour des arguments refusés (ou, avec --lot,\n"
           "une ligne refusée), 1 si la sortie n'a pas pu être écrite ou si la mémoire manque.\n";
}

std::string_view TexteVersion() {
    return "jours-ouvrables-rapport " JOURS_OUVRABLES_VERSION "\n";
}

}  // namespace ouvrables
