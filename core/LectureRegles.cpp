/*
 * Reads the text of the rules into a Regles value, writes such a value back as text, and words the
 * refusals in French. LireRegles cuts the text at semicolons and picks a reader by how each part
 * begins; the reader answers a value or an ErreurRegles, and the first error ends the reading. The
 * week, the set and the added days are stored as they are met, while dropped keys wait for
 * RetirerCle. The Source given to a reader changes the wording of its message, not what it
 * accepts.
 */
#include "core/LectureRegles.h"

#include <algorithm>
#include <array>

#include "core/Grammaire.h"
#include "core/Utf8.h"

namespace ouvrables {

namespace {

ErreurRegles Erreur(std::string message) {
    return ErreurRegles{std::move(message)};
}

// The texts of a table's rows, separated by commas.
template <class Table>
std::string Liste(const Table& table) {
    std::string liste;
    for (const auto& ligne : table) {
        if (!liste.empty()) liste += ", ";
        liste += ligne.texte;
    }
    return liste;
}

// The result is a view into the caller's text, not a copy, so it must not outlive that text. The
// emptiness tests come first because front() and back() need at least one character; a part made
// of blanks alone ends up empty, and LireRegles skips it.
std::string_view SansBlancs(std::string_view texte) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

constexpr std::string_view kExempleRegles = "lun-ven;legaux;-lundi-de-pentecote;+12-24";

// Whether a part of the rules text reads as a week: it starts with a day.
bool CommeUneSemaine(std::string_view partie) {
    // The character after the first three decides: "lun-ven" has '-' there and reads as a week,
    // while "lundi" has 'd' and goes to the reader of sets. On a shorter part, substr answers what
    // there is without throwing.
    const std::string_view debut = partie.substr(0, 3);
    return std::find(kAbregesJours.begin(), kAbregesJours.end(), debut) != kAbregesJours.end() &&
           (partie.size() == 3 || partie[3] == '-' || partie[3] == ',');
}

// Year 0 marks a day added in each year and is left out, giving five characters such as "06-10".
// For 2025-06-10, 2025 splits into 20 and 25, the month goes to index 5, the dash to 7 and the day
// to 8, so the length is 5 + 5 = 10. A year above 9999 would not fit the two digits written for
// the hundreds.
std::string TexteJourAjoute(const JourAjoute& jour) {
    std::array<char, 16> texte{};
    const auto deux = [&](std::size_t i, unsigned v) {
        texte[i] = static_cast<char>('0' + v / 10);
        texte[i + 1] = static_cast<char>('0' + v % 10);
    };
    std::size_t i = 0;
    if (jour.annee != 0) {
        deux(0, jour.annee / 100);
        deux(2, jour.annee % 100);
        texte[4] = '-';
        i = 5;
    }
    deux(i, static_cast<unsigned>(jour.jour.month()));
    texte[i + 2] = '-';
    deux(i + 3, static_cast<unsigned>(jour.jour.day()));
    return std::string(texte.data(), i + 5);
}

}  // namespace

std::string ExpliquerDate(std::string_view texte, RefusDate refus) {
    switch (refus) {
        case RefusDate::HeureMalEcrite:
            return "heure mal écrite dans " + Cite(texte) +
                   " : attendu une date seule, ou suivie d'une espace ou d'un T et d'une heure "
                   "HH:MM ou HH:MM:SS (puis Z ou ±hh:mm au choix), par exemple "
                   "2012-12-14 08:30:00";
        case RefusDate::AnneeHorsLimites:
            return "année hors limites dans " + Cite(texte) + " : années acceptées de 0001 à 9999";
        case RefusDate::Impossible:
            return "date impossible " + Cite(texte) +
                   " : ce jour n'existe pas (mois 01 à 12, jour valable pour le mois)";
        // Takes MalEcrite, but Aucun would land here too, so callers test for a refusal before
        // asking for its explanation.
        default:
            return "date mal écrite " + Cite(texte) +
                   " : attendu AAAA-MM-JJ, par exemple 2012-12-14";
    }
}

LuOuErreur<Date> LireDateTexte(std::string_view texte) {
    const DateLue lue = LireDate(texte);
    if (lue.refus != RefusDate::Aucun) return Erreur(ExpliquerDate(texte, lue.refus));
    return lue.date;
}

LuOuErreur<Semaine> LireSemaineRegle(std::string_view texte, Source source) {
    const LectureSemaine lue = LireSemaine(texte);
    const std::string attendu =
        std::string(source == Source::Option ? " ; --semaine attend" : " ; une semaine s'écrit") +
        " lun-sam (jours ouvrables) ou lun-ven (jours ouvrés), ou des jours (lun, mar, mer, jeu, "
        "ven, sam, dim) et des intervalles séparés par des virgules, par exemple lun,mar,jeu,ven "
        "ou mar-sam";
    switch (lue.refus) {
        case RefusSemaine::Aucun:
            return lue.semaine;
        case RefusSemaine::Vide:
            return Erreur("semaine vide " + Cite(texte) + " : il faut au moins un jour" + attendu);
        case RefusSemaine::JourInconnu:
            return Erreur("semaine inconnue " + Cite(texte) + " : " + Cite(lue.element) +
                          " n'est ni un jour ni un intervalle de jours" + attendu);
        // Leaves the switch so that the function ends on a return. A new RefusSemaine value
        // without its own case would also get the message of the reversed interval.
        case RefusSemaine::IntervalleInverse:
            break;
    }
    return Erreur("intervalle à l'envers " + Cite(lue.element) + " dans " + Cite(texte) +
                  " : un intervalle va dans l'ordre de la semaine, du lundi au dimanche"
                  " (mar-sam, pas sam-mar)" +
                  attendu);
}

LuOuErreur<EnsembleFeries> LireEnsembleRegle(std::string_view texte, Source source) {
    if (const auto ensemble = EnsembleParTexte(texte)) return *ensemble;
    std::string message = "ensemble de jours fériés inconnu " + Cite(texte) +
                          " : ensembles acceptés " + Liste(kEnsembles);
    // LireRegles sends here any part it cannot place, not just misspelt sets, so the message for a
    // rules text also shows an example of the whole form.
    if (source == Source::Texte)
        message += " ; les règles s'écrivent par exemple " + std::string(kExempleRegles);
    return Erreur(std::move(message));
}

LuOuErreur<JourAjoute> LireJourAjouteRegle(std::string_view texte, Source source) {
    const bool option = source == Source::Option;
    // LireRegles has cut off the '+', so it is put back here for the message to quote the part as
    // the user wrote it.
    const std::string cite = Cite(option ? std::string(texte) : "+" + std::string(texte));
    const auto malEcrit = [&] {
        return Erreur("jour férié mal écrit " + cite +
                      (option ? " : --ferie attend MM-JJ (chaque année) ou AAAA-MM-JJ (une "
                                "date), par exemple 06-10 ou 2025-06-10"
                              : " : un jour ajouté s'écrit +MM-JJ (chaque année) ou +AAAA-MM-JJ "
                                "(une date), par exemple +06-10 ou +2025-06-10"));
    };
    // Five characters with a dash at index 2 can only be MM-JJ: "06-10" gives "06" and "10". The
    // limit of 99 cannot be passed by two digits, so an empty answer means that one of them is not
    // a digit.
    if (texte.size() == 5 && texte[2] == '-') {
        const auto m = ValeurDecimale(texte.substr(0, 2), 99);
        const auto j = ValeurDecimale(texte.substr(3), 99);
        if (!m || !j) return malEcrit();
        const JourAjoute jour{0, std::chrono::month{*m} / std::chrono::day{*j}};
        if (!jour.Dans(2000))  // a leap year, so that 02-29 is possible
            return Erreur("jour férié impossible " + cite +
                          " : ce jour n'existe pas (mois 01 à 12, jour valable pour le mois)");
        return jour;
    }
    // A full date must exist in its own year: 2023-02-29 is refused here, though 02-29 alone is
    // accepted above.
    const DateLue lue = LireDate(texte);
    // A badly written day gets the local message, which shows both accepted forms; ExpliquerDate
    // would mention AAAA-MM-JJ alone.
    if (lue.refus == RefusDate::MalEcrite) return malEcrit();
    if (lue.refus != RefusDate::Aucun)
        return Erreur((option ? "--ferie : " : "jour férié ajouté : ") +
                      ExpliquerDate(texte, lue.refus));
    // LireDate accepts years from 1 up, so the year stored here cannot be confused with the 0 that
    // means each year.
    const std::chrono::year_month_day ymd{lue.date};
    return JourAjoute{AnneeDe(lue.date), ymd.month() / ymd.day()};
}

LuOuErreur<CleFerie> LireCleRegle(std::string_view texte) {
    if (const auto cle = CleParTexte(texte)) return *cle;
    return Erreur("clé de jour férié inconnue " + Cite(texte) + " : clés acceptées " +
                  Liste(kFeries));
}

std::variant<std::monostate, ErreurRegles> RetirerCle(CleFerie cle, std::string_view texte,
                                                      Regles& regles) {
    // The set in `regles` must be final by now, since the key is checked against it. On a refusal
    // `regles` is left as it was, and the message lists the keys that this set does have.
    if (!Contient(regles.feries, cle)) {
        std::string cles;
        for (const EntreeFerie& e : EntreesDe(regles.feries)) {
            if (!cles.empty()) cles += ", ";
            cles += TexteCle(e.cle);
        }
        return Erreur(Cite(texte) + " n'est pas un jour férié de l'ensemble « " +
                      std::string(TexteEnsemble(regles.feries)) + " » : clés de cet ensemble " +
                      cles);
    }
    regles.Retirer(cle);
    return std::monostate{};
}

LuOuErreur<Regles> LireRegles(std::string_view texte) {
    Regles regles;
    // These keep the part as written, both to quote it if a second one comes and to tell that one
    // was given. Empty can mean "none yet" because empty parts are skipped before they reach these
    // variables.
    std::string_view semaineDonnee, ensembleDonne;
    // The keys are checked against the set once the whole text is read: the
    // set may come after them.
    std::vector<std::pair<CleFerie, std::string_view>> retraits;
    while (!texte.empty()) {
        const std::size_t fin = texte.find(';');
        const std::string_view partie = SansBlancs(texte.substr(0, fin));
        // With no semicolon left, the rest becomes empty and the loop ends. When the semicolon is
        // the last character, fin + 1 equals the size, which substr accepts and answers with an
        // empty view.
        texte = fin == std::string_view::npos ? std::string_view{} : texte.substr(fin + 1);
        if (partie.empty()) continue;
        if (partie.front() == '+') {
            auto jour = LireJourAjouteRegle(partie.substr(1), Source::Texte);
            if (auto* erreur = std::get_if<ErreurRegles>(&jour)) return std::move(*erreur);
            const JourAjoute ajoute = std::get<JourAjoute>(jour);
            // A day given twice is kept once, at its first place, and is no error, unlike a second
            // week or set.
            if (std::find(regles.ajoutes.begin(), regles.ajoutes.end(), ajoute) ==
                regles.ajoutes.end())
                regles.ajoutes.push_back(ajoute);
        } else if (partie.front() == '-') {
            auto cle = LireCleRegle(partie.substr(1));
            if (auto* erreur = std::get_if<ErreurRegles>(&cle)) return std::move(*erreur);
            retraits.emplace_back(std::get<CleFerie>(cle), partie.substr(1));
        } else if (EnsembleParTexte(partie) || !CommeUneSemaine(partie)) {
            // A known set name wins over the look of a week, and a part that is neither comes here
            // as well, to be refused as an unknown set.
            auto ensemble = LireEnsembleRegle(partie, Source::Texte);
            if (auto* erreur = std::get_if<ErreurRegles>(&ensemble)) return std::move(*erreur);
            // Any second set is refused, even the same one again: "dix;dix" is an error. The part
            // has been read first, so an unknown name is reported as such rather than as a
            // duplicate.
            if (!ensembleDonne.empty())
                return Erreur("deux ensembles de jours fériés dans les règles, " +
                              Cite(ensembleDonne) + " et " + Cite(partie) +
                              " : un seul est accepté");
            ensembleDonne = partie;
            regles.feries = std::get<EnsembleFeries>(ensemble);
        } else {
            auto semaine = LireSemaineRegle(partie, Source::Texte);
            if (auto* erreur = std::get_if<ErreurRegles>(&semaine)) return std::move(*erreur);
            if (!semaineDonnee.empty())
                return Erreur("deux semaines dans les règles, " + Cite(semaineDonnee) + " et " +
                              Cite(partie) + " : une seule est acceptée");
            semaineDonnee = partie;
            regles.semaine = std::get<Semaine>(semaine);
        }
    }
    // Keys are dropped in the order written, so the first one foreign to the set is the one
    // reported.
    for (const auto& [cle, ecrite] : retraits) {
        auto retrait = RetirerCle(cle, ecrite, regles);
        if (auto* erreur = std::get_if<ErreurRegles>(&retrait)) return std::move(*erreur);
    }
    return regles;
}

std::string TexteRegles(const Regles& regles) {
    std::string texte = TexteSemaine(regles.semaine);
    texte += ';';
    texte += TexteEnsemble(regles.feries);
    // Walking the table rather than the order of the drops gives the same text for the same
    // dropped keys. Added days keep the order in which they were stored, so two rules with the
    // same days in another order give different texts.
    for (const Ferie& ferie : kFeries) {
        if (!regles.Sans(ferie.cle)) continue;
        texte += ";-";
        texte += ferie.texte;
    }
    for (const JourAjoute& jour : regles.ajoutes) texte += ";+" + TexteJourAjoute(jour);
    return texte;
}

}  // namespace ouvrables
