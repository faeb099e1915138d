// The working-day counter: the period, the year table, the holidays of the last
// year handled, the running total and the report of the last computation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Calendrier.h"
#include "core/JoursFeries.h"
#include "core/MotifDate.h"
#include "core/Rapport.h"

namespace ouvrables {

// Separator lines of the report.
inline constexpr std::string_view kSeparateur27 = "===========================";
inline constexpr std::string_view kSeparateur29 = "=============================";
inline constexpr std::string_view kSeparateur36 = "====================================";

inline constexpr std::string_view kLibelleTotal =
    " ==> Nombre de jours ouvrables dans la période choisie : ";

class CompteurJours {
  public:
    // One flag per day of the year: entry i is day i + 1; 1 = counted.
    using Table = std::array<std::uint8_t, 366>;

    explicit CompteurJours(Date debut, Date fin, MotifDate motif = MotifDate::ParDefaut());

    Date DateDebut() const { return dateDebut_; }
    Date DateFin() const { return dateFin_; }
    void ChangerDateDebut(Date date) { dateDebut_ = date; }
    void ChangerDateFin(Date date) { dateFin_ = date; }
    void ChangerMotif(MotifDate motif) { motif_ = std::move(motif); }

    // The whole computation behind "&Calculer": clears the report, writes it
    // year by year from the year of DateDebut to that of DateFin, and sets
    // NbJoursTotal.
    void CalculerPeriode();

    // Resets TabJours, marks the period's days that fall in `annee`, clears the
    // year's Sundays and writes four lines; does nothing more when the year is
    // outside the period.
    void Calculer(Annee annee);

    // Writes the ten holiday lines of `annee` (0: the current year), stores the
    // dates in JoursFeries and clears them in TabJours.
    void List_jour_feries(Annee annee);

    // The text of the final message box: the label, a line feed, a carriage
    // return, six spaces, the total and " jours".
    std::string TexteMessage() const;

    const Rapport& LeRapport() const { return rapport_; }
    const Table& TabJours() const { return tabJours_; }
    const std::array<Date, kNbFeries>& JoursFeries() const { return joursFeries_; }
    std::int32_t NbJoursTotal() const { return nbJoursTotal_; }
    int SommeTabJours() const;

  private:
    Date dateDebut_;
    Date dateFin_;
    MotifDate motif_;
    Table tabJours_{};
    std::array<Date, kNbFeries> joursFeries_{};
    std::int32_t nbJoursTotal_ = 0;
    Rapport rapport_;
};

// The number of working days from `debut` to `fin`, both included (0 when
// `fin` precedes `debut`), without the year table or the report: the figure
// CalculerPeriode() gives, computed per year from the calendar alone.
std::int32_t NombreJoursOuvrables(Date debut, Date fin);

}  // namespace ouvrables
