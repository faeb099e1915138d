// Working-day counts and deadlines in constant time under one set of rules.
//
// Built once per rules value (about 0.3 MB: for each year from 1 to 9999 its
// first day, the working days before it, and its holidays that fall on working
// weekdays, in a row of fixed length) and shared by copies; a count or a
// deadline then costs the same whatever the length of the period.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Calendrier.h"
#include "core/Regles.h"

namespace ouvrables {

class CalendrierOuvrable {
  public:
    explicit CalendrierOuvrable(Regles regles = {});

    const Regles& LesRegles() const;

    // Whether a date of years 1 to 9999 is a working day.
    bool EstTravaille(Date date) const;

    // Working days from `debut` to `fin`, both included (years 1 to 9999);
    // 0 when `fin` precedes `debut`.
    std::int32_t Compter(Date debut, Date fin) const;

    // The date `n` working days after `date` (n > 0; `date` itself is not
    // counted, so the result works and Compter(date + 1, result) == n), `n`
    // working days before it (n < 0, the mirror), or `date` (n == 0); nothing
    // when the result would leave years 1 to 9999.
    std::optional<Date> Ajouter(std::int32_t n, Date date) const;

  private:
    struct Tables;
    // Working days from 0001-01-01 to `date`, both included; 0 before it.
    std::int32_t Jusqua(Date date) const;

    std::shared_ptr<const Tables> tables_;
};

// The calendar of the window's rule, built on first use and kept.
const CalendrierOuvrable& CalendrierParDefaut();

// The number of working days from `debut` to `fin`, both included (0 when
// `fin` precedes `debut`), without the year table or the report: the figure
// CompteurJours::CalculerPeriode() gives, in constant time. Many counts under
// rules other than the default are cheaper on one CalendrierOuvrable kept by
// the caller.
std::int32_t NombreJoursOuvrables(Date debut, Date fin, const Regles& regles = {});

// The date `n` working days after `date` (before it when n < 0), as
// CalendrierOuvrable::Ajouter.
std::optional<Date> AjouterJoursOuvrables(std::int32_t n, Date date, const Regles& regles = {});

}  // namespace ouvrables
