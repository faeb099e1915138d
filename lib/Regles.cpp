// The C++ interface over the core: the rules text read by the core's reader,
// one CalendrierOuvrable per rules value, shared by copies.
#include "jours-ouvrables/Regles.h"

#include "core/CalendrierOuvrable.h"
#include "core/LectureRegles.h"
#include "core/MotifDate.h"

namespace jours_ouvrables {

namespace o = ouvrables;

// Held through a pointer to const, so nobody who shares a calendar can change it under another
// holder. New rules mean a new Calendrier, never an edit of this one.
struct Regles::Calendrier {
    o::CalendrierOuvrable calendrier;
};

namespace {

// The day of a date of years 1 to 9999, or why there is none.
Resultat<o::Date> Jour(Date date) {
    // This comes before the range check because a date such as 2025-02-30 has a year in range and
    // would pass that check.
    if (!date.ok())
        return Resultat<o::Date>::Erreur(
            "date impossible : ce jour n'existe pas (mois 01 à 12, jour valable pour le mois)");
    const int annee = static_cast<int>(date.year());
    // ok() alone is not enough: std::chrono accepts year 0 and years past 9999, which lie outside
    // the core's range.
    if (annee < o::kAnneeMin || annee > o::kAnneeMax)
        return Resultat<o::Date>::Erreur("année hors limites " + std::to_string(annee) +
                                         " : années acceptées de 0001 à 9999");
    return o::Date{date};
}

}  // namespace

// Each default construction makes its own calendar, so calendrier_ is never null here and the
// methods can dereference it without a test.
Regles::Regles()
    : calendrier_(std::make_shared<const Calendrier>(Calendrier{o::CalendrierParDefaut()})) {}

Resultat<Regles> Regles::Lire(std::string_view texte) {
    auto lu = o::LireRegles(texte);
    // get_if gives null when the reader returned rules, so the std::get below cannot throw. The
    // message is moved out, as `lu` is not read again on this path.
    if (auto* erreur = std::get_if<o::ErreurRegles>(&lu))
        return Resultat<Regles>::Erreur(std::move(erreur->message));
    const o::Regles& regles = std::get<o::Regles>(lu);
    // Text that amounts to the default rules takes the default constructor's calendar instead of
    // one built from `regles`.
    if (regles.ParDefaut()) return Regles{};
    // Starts from the default rules, then swaps the whole calendar pointer, since the calendar
    // itself is const.
    Regles lues;
    lues.calendrier_ =
        std::make_shared<const Calendrier>(Calendrier{o::CalendrierOuvrable{regles}});
    return lues;
}

std::string Regles::Texte() const {
    return o::TexteRegles(calendrier_->calendrier.LesRegles());
}

// Both dates pass through Jour before the core sees them. `debut` is checked first, so when both
// are bad the message speaks of `debut`.
Resultat<std::int32_t> Regles::Compter(Date debut, Date fin) const {
    const auto d = Jour(debut);
    if (!d) return Resultat<std::int32_t>::Erreur(d.Message());
    const auto f = Jour(fin);
    if (!f) return Resultat<std::int32_t>::Erreur(f.Message());
    return calendrier_->calendrier.Compter(*d, *f);
}

Resultat<Date> Regles::Ajouter(std::int32_t n, Date date) const {
    const auto jour = Jour(date);
    if (!jour) return Resultat<Date>::Erreur(jour.Message());
    const auto echeance = calendrier_->calendrier.Ajouter(n, *jour);
    // An empty result means that the deadline leaves years 1 to 9999. The sign of n tells which
    // end was crossed: 1 day from 9999-12-31 reports "après le 9999-12-31".
    if (!echeance)
        return Resultat<Date>::Erreur("l'échéance de " + std::to_string(n) + " jours à partir du " +
                                      EcrireDate(date) + " tombe " +
                                      (n > 0 ? "après le 9999-12-31" : "avant le 0001-01-01") +
                                      " : les dates vont du 0001-01-01 au 9999-12-31");
    return Date{*echeance};
}

Resultat<bool> Regles::EstTravaille(Date date) const {
    const auto jour = Jour(date);
    if (!jour) return Resultat<bool>::Erreur(jour.Message());
    return calendrier_->calendrier.EstTravaille(*jour);
}

Resultat<std::vector<Ferie>> Regles::Feries(int annee) const {
    // Checked as an int before the cast below, so that only 1 to 9999 is ever converted to the
    // core's year type.
    if (annee < o::kAnneeMin || annee > o::kAnneeMax)
        return Resultat<std::vector<Ferie>>::Erreur("année hors limites " + std::to_string(annee) +
                                                    " : années acceptées de 1 à 9999");
    std::vector<Ferie> feries;
    for (const o::FerieDate& f :
         o::FeriesActifs(static_cast<o::Annee>(annee), calendrier_->calendrier.LesRegles()))
        feries.push_back({Date{f.date}, f.Cle(), f.Nom()});
    return feries;
}

// "2025-06-09T12:30" is read as "2025-06-09". With neither separator, find_first_of gives npos and
// substr keeps the whole text. What follows the separator is dropped unchecked.
Resultat<Date> LireDate(std::string_view texte) {
    // The date part of a date-time: what comes before a space or a `T`.
    texte = texte.substr(0, texte.find_first_of(" T"));
    auto lu = o::LireDateTexte(texte);
    if (auto* erreur = std::get_if<o::ErreurRegles>(&lu))
        return Resultat<Date>::Erreur(std::move(erreur->message));
    return Date{std::get<o::Date>(lu)};
}

// The date is written as given, without a check. The layout has ten fixed places, four of them for
// the year, which suits years 0 to 9999.
std::string EcrireDate(Date date) {
    const int annee = static_cast<int>(date.year());
    const auto mois = static_cast<unsigned>(date.month());
    const auto jour = static_cast<unsigned>(date.day());
    std::string texte(10, '0');
    // Fills the year from its last digit back: 2025 puts 5, 2, 0, 2 at places 3, 2, 1, 0. Year 33
    // becomes 0033, as the loop always runs four times.
    for (int i = 3, a = annee; i >= 0; --i, a /= 10)
        texte[static_cast<std::size_t>(i)] = static_cast<char>('0' + a % 10);
    texte[4] = texte[7] = '-';
    texte[5] = static_cast<char>('0' + mois / 10);
    texte[6] = static_cast<char>('0' + mois % 10);
    texte[8] = static_cast<char>('0' + jour / 10);
    texte[9] = static_cast<char>('0' + jour % 10);
    return texte;
}

}  // namespace jours_ouvrables
