// The working-day counter: the period, the year table, the holidays of the last
// year handled, the running total, and the summary of each year handed to an
// output (by default the report text, kept or streamed).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Calendrier.h"
#include "core/JoursFeries.h"
#include "core/MotifDate.h"
#include "core/RapportTexte.h"
#include "core/Regles.h"
#include "core/ResumeAnnee.h"

namespace ouvrables {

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
    void ChangerMotif(MotifDate motif) { texte_.ChangerMotif(std::move(motif)); }
    const Regles& LesRegles() const { return regles_; }
    // The next computation counts under these rules.
    void ChangerRegles(Regles regles) { regles_ = std::move(regles); }

    // From now on the report text streams to `sortie` instead of being kept.
    void EcrireVers(Ecoulement sortie) { texte_.EcrireVers(std::move(sortie)); }

    // The whole computation behind "&Calculer": from the year of DateDebut to
    // that of DateFin, each year's summary goes to the output (the report
    // text, cleared first, unless another is given), and NbJoursTotal is set.
    // Stops at the next year once the output has failed.
    void CalculerPeriode();
    void CalculerPeriode(SortieResume& sortie);

    // Resets TabJours, marks the period's days that fall in `annee` and clears
    // the days of the week that do not work; then hands the year's weekdays to
    // the output (four lines of the report, one more per other day off). Does
    // nothing more when the year is outside the period.
    void Calculer(Annee annee);

    // Finds the holidays of `annee` (0: the current year) under the rules,
    // clears them in TabJours and hands them to the output. Under the default
    // rules the ten are also kept in JoursFeries, in the report's order.
    void List_jour_feries(Annee annee);

    // The text of the final message box: the label, a line feed, a carriage
    // return, six spaces, the total and " jours".
    std::string TexteMessage() const;

    const Rapport& LeRapport() const { return texte_.LeRapport(); }
    const ResumeAnnee& Resume() const { return resume_; }
    const Table& TabJours() const { return tabJours_; }
    const std::array<Date, kNbFeries>& JoursFeries() const { return joursFeries_; }
    std::int32_t NbJoursTotal() const { return nbJoursTotal_; }
    int SommeTabJours() const;

  private:
    SortieResume& Sortie() { return sortie_ ? *sortie_ : texte_; }

    Date dateDebut_;
    Date dateFin_;
    Regles regles_;
    Table tabJours_{};
    std::array<Date, kNbFeries> joursFeries_{};
    std::int32_t nbJoursTotal_ = 0;
    ResumeAnnee resume_;
    std::vector<FerieDate> feries_;  // reused from year to year
    RapportTexte texte_;
    SortieResume* sortie_ = nullptr;  // another output, during CalculerPeriode(sortie)
};

}  // namespace ouvrables
