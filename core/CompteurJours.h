// The working-day counter: the period, the year table, the holidays of the last
// year handled, the running total and the report of the last computation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Calendrier.h"
#include "core/JoursFeries.h"
#include "core/MotifDate.h"
#include "core/Rapport.h"
#include "core/Regles.h"

namespace ouvrables {

// Separator lines of the report.
inline constexpr std::string_view kSeparateur27 = "===========================";
inline constexpr std::string_view kSeparateur29 = "=============================";
inline constexpr std::string_view kSeparateur36 = "====================================";

inline constexpr std::string_view kLibelleTotal =
    " ==> Nombre de jours ouvrables dans la période choisie : ";
inline constexpr std::string_view kLibelleTotalOuvres =
    " ==> Nombre de jours ouvrés dans la période choisie : ";

class CompteurJours {
  public:
    // One flag per day of the year: entry i is day i + 1; 1 = counted.
    using Table = std::array<std::uint8_t, 366>;

    explicit CompteurJours(Date debut, Date fin, MotifDate motif = MotifDate::ParDefaut(),
                           Regles regles = {});

    Date DateDebut() const { return dateDebut_; }
    Date DateFin() const { return dateFin_; }
    void ChangerDateDebut(Date date) { dateDebut_ = date; }
    void ChangerDateFin(Date date) { dateFin_ = date; }
    void ChangerMotif(MotifDate motif) { motif_ = std::move(motif); }
    const Regles& LesRegles() const { return regles_; }

    // From now on the report streams to `sortie` instead of being kept.
    void EcrireVers(Ecoulement sortie) { rapport_ = Rapport{std::move(sortie)}; }

    // The whole computation behind "&Calculer": clears the report, writes it
    // year by year from the year of DateDebut to that of DateFin, and sets
    // NbJoursTotal. A streaming report is handed over in full at the end, or
    // stops at the first failed hand-over (LeRapport().EnEchec()).
    void CalculerPeriode();

    // Resets TabJours, marks the period's days that fall in `annee`, clears the
    // year's Sundays (and Saturdays, for jours ouvrés) and writes their lines;
    // does nothing more when the year is outside the period.
    void Calculer(Annee annee);

    // Writes the holiday lines of `annee` (0: the current year) and clears the
    // holidays in TabJours. Under the default rules these are the ten, in
    // table order, also stored in JoursFeries; under other rules, the year's
    // holidays in date order with their names.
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
    std::string_view LibelleTotal() const {
        return regles_.Ouvres() ? kLibelleTotalOuvres : kLibelleTotal;
    }

    Date dateDebut_;
    Date dateFin_;
    MotifDate motif_;
    Regles regles_;
    Table tabJours_{};
    std::array<Date, kNbFeries> joursFeries_{};
    std::int32_t nbJoursTotal_ = 0;
    Rapport rapport_;
};

// The number of working days from `debut` to `fin`, both included (0 when
// `fin` precedes `debut`), without the year table or the report: the figure
// CalculerPeriode() gives, in constant time. Many counts under rules other
// than the default are cheaper on one CalendrierOuvrable kept by the caller.
std::int32_t NombreJoursOuvrables(Date debut, Date fin, const Regles& regles = {});

// The date `n` working days after `date` (before it when n < 0), as
// CalendrierOuvrable::Ajouter.
std::optional<Date> AjouterJoursOuvrables(std::int32_t n, Date date, const Regles& regles = {});

}  // namespace ouvrables
