// French working days under one set of rules: counts, deadlines, holidays.
//
//   auto regles = jours_ouvrables::Regles::Lire("lun-ven;legaux");
//   if (!regles) std::cerr << regles.Message() << '\n';
//   auto n = regles->Compter(2024y / 1 / 1, 2024y / 12 / 31);  // 252
//
// The rules text is that of jours-ouvrables-regles(7): a week, a set of
// holidays, +MM-JJ or +AAAA-MM-JJ for an added day, -CLE for a dropped one,
// separated by `;`. Reading it builds tables (about 0.3 MB, a millisecond);
// a count, a deadline or a day's check then costs the same whatever the
// period. A Regles is immutable: copies share the tables, and any number of
// threads may use one at once. Dates run from 0001-01-01 to 9999-12-31.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jours-ouvrables/Export.h"
#include "jours-ouvrables/Resultat.h"

namespace jours_ouvrables {

using Date = std::chrono::year_month_day;

// A holiday of a year: its key (as -CLE writes it) and French name, in text
// the library keeps for its whole life. An added day has the key
// "jour-ajoute" and the name "Jour férié ajouté".
struct Ferie {
    Date date;
    std::string_view cle;
    std::string_view nom;
};

class JOURS_OUVRABLES_API Regles {
  public:
    // The default rules: Monday to Saturday, less the ten holidays.
    Regles();
    static Resultat<Regles> Lire(std::string_view texte);

    // The rules as a text that Lire reads back to the same rules.
    std::string Texte() const;

    // Working days from `debut` to `fin`, both included; 0 when `fin` precedes `debut`.
    Resultat<std::int32_t> Compter(Date debut, Date fin) const;
    // The date `n` working days after `date`, which is not counted (before it
    // when n < 0; `date` when n == 0), as a legal deadline.
    Resultat<Date> Ajouter(std::int32_t n, Date date) const;
    Resultat<bool> EstTravaille(Date date) const;
    // The holidays of a year from 1 to 9999, in date order.
    Resultat<std::vector<Ferie>> Feries(int annee) const;

  private:
    struct Calendrier;
    std::shared_ptr<const Calendrier> calendrier_;
};

// A date written AAAA-MM-JJ, alone or followed by a time after a space or a
// `T` ("2024-05-02 08:30:00", "2024-05-02T08:30Z"): the date part counts.
JOURS_OUVRABLES_API Resultat<Date> LireDate(std::string_view texte);
// The date written AAAA-MM-JJ.
JOURS_OUVRABLES_API std::string EcrireDate(Date date);

}  // namespace jours_ouvrables
