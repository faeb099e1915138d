// The C interface: a handle over a Regles, statuses for errors. Nothing
// thrown inside gets out: an exception here can only be a failed allocation.
#include <new>
#include <string>

#include "jours-ouvrables.h"
#include "jours-ouvrables/Regles.h"

// For a refused text, regles holds the default rules as a mere filler and message says why; for an
// accepted one, message is empty. Code that uses regles must look at statut first, as Avec does.
struct jo_regles {
    jours_ouvrables::Regles regles;
    int statut = JO_OK;
    std::string message;
};

namespace {

using jours_ouvrables::Date;

// The ranges are tested on the ints, before the casts: chrono's month and day leave values above
// 255 unspecified, so a month of 257 could otherwise pass for January.
bool Convertir(jo_date date, Date& converti) {
    if (date.annee < 1 || date.annee > 9999 || date.mois < 1 || date.mois > 12 || date.jour < 1 ||
        date.jour > 31)
        return false;
    converti = std::chrono::year{date.annee} /
               std::chrono::month{static_cast<unsigned>(date.mois)} /
               std::chrono::day{static_cast<unsigned>(date.jour)};
    // Refuses what the ranges let through, such as 2023-02-30. By then converti is already
    // written, so callers may use it only when the result is true.
    return converti.ok();
}

jo_date Convertir(Date date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Runs `f` on rules that were read, turning a failed allocation into a status.
template <class F>
int Avec(const jo_regles* regles, F f) {
    if (regles == nullptr) return JO_ARGUMENT_NUL;
    // Without this, a query on a refused handle would be answered under the default rules.
    if (regles->statut != JO_OK) return regles->statut;
    try {
        return f(regles->regles);
    } catch (const std::bad_alloc&) {
        return JO_MEMOIRE;
    }
}

}  // namespace

extern "C" {

jo_regles* jo_regles_lire(const char* texte) {
    try {
        auto lu = jours_ouvrables::Regles::Lire(texte == nullptr ? "" : texte);
        // A refusal still allocates a handle, to carry the message, so the caller has to release
        // it like any other.
        if (!lu) return new jo_regles{{}, JO_REGLES_REFUSEES, lu.Message()};
        return new jo_regles{std::move(lu).Valeur(), JO_OK, {}};
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int jo_regles_statut(const jo_regles* regles) {
    return regles == nullptr ? JO_ARGUMENT_NUL : regles->statut;
}

const char* jo_regles_message(const jo_regles* regles) {
    // The text belongs to the handle and dies with it, except for a null handle, which gets a
    // static literal.
    return regles == nullptr ? jo_message(JO_ARGUMENT_NUL) : regles->message.c_str();
}

void jo_regles_liberer(jo_regles* regles) {
    // Deleting a null pointer does nothing, so the result of a failed jo_regles_lire can be passed
    // here too.
    delete regles;
}

int jo_compter(const jo_regles* regles, jo_date debut, jo_date fin, int32_t* nombre) {
    if (nombre == nullptr) return JO_ARGUMENT_NUL;
    return Avec(regles, [&](const jours_ouvrables::Regles& r) {
        Date d, f;
        // Both dates are converted before the count; if either is impossible, *nombre keeps its
        // old value.
        if (!Convertir(debut, d) || !Convertir(fin, f)) return JO_DATE_IMPOSSIBLE;
        *nombre = *r.Compter(d, f);
        return JO_OK;
    });
}

int jo_ajouter(const jo_regles* regles, int32_t n, jo_date date, jo_date* echeance) {
    if (echeance == nullptr) return JO_ARGUMENT_NUL;
    return Avec(regles, [&](const jours_ouvrables::Regles& r) {
        Date d;
        if (!Convertir(date, d)) return JO_DATE_IMPOSSIBLE;
        const auto e = r.Ajouter(n, d);
        // The start date has already passed Convertir, so a failure here is reported as a deadline
        // outside the calendar, not as an impossible date.
        if (!e) return JO_HORS_CALENDRIER;
        *echeance = Convertir(*e);
        return JO_OK;
    });
}

int jo_est_travaille(const jo_regles* regles, jo_date date, int* travaille) {
    if (travaille == nullptr) return JO_ARGUMENT_NUL;
    return Avec(regles, [&](const jours_ouvrables::Regles& r) {
        Date d;
        if (!Convertir(date, d)) return JO_DATE_IMPOSSIBLE;
        *travaille = *r.EstTravaille(d) ? 1 : 0;
        return JO_OK;
    });
}

int jo_feries(const jo_regles* regles, int annee, jo_ferie* feries, size_t capacite,
              size_t* nombre) {
    // A null array is accepted with a capacity of 0, which lets a caller ask for the count alone.
    if (nombre == nullptr || (feries == nullptr && capacite > 0)) return JO_ARGUMENT_NUL;
    return Avec(regles, [&](const jours_ouvrables::Regles& r) {
        const auto lus = r.Feries(annee);
        // The year does not go through Convertir: the refusal comes from Feries itself.
        if (!lus) return JO_DATE_IMPOSSIBLE;
        *nombre = lus->size();
        // Tested after *nombre is set and before the array is touched: with 10 holidays and room
        // for 4, the caller gets 10, JO_CAPACITE and no partial list.
        if (lus->size() > capacite) return JO_CAPACITE;
        // The keys and names are NUL-terminated literals of the core's tables.
        for (std::size_t i = 0; i < lus->size(); ++i)
            feries[i] = {Convertir((*lus)[i].date), (*lus)[i].cle.data(), (*lus)[i].nom.data()};
        return JO_OK;
    });
}

// Returns literals, which the caller must not free; a number outside the enum gets a text too,
// never a null pointer.
const char* jo_message(int statut) {
    switch (statut) {
        case JO_OK:
            return "";
        case JO_REGLES_REFUSEES:
            return "règles refusées : voir jo_regles_message";
        case JO_DATE_IMPOSSIBLE:
            return "date impossible : le jour n'existe pas ou son année est hors de 1 à 9999";
        case JO_HORS_CALENDRIER:
            return "échéance hors du calendrier : les dates vont du 0001-01-01 au 9999-12-31";
        case JO_CAPACITE:
            return "tableau trop petit pour les jours fériés de l'année";
        case JO_ARGUMENT_NUL:
            return "argument nul";
        case JO_MEMOIRE:
            return "mémoire insuffisante";
        default:
            return "statut inconnu";
    }
}

}  // extern "C"
