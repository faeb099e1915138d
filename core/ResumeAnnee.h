// What a count finds in each year of a period, handed to an output one year at
// a time so that no output needs the whole period in memory: the report text,
// CSV and JSON are outputs of it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Calendrier.h"
#include "core/Regles.h"

namespace ouvrables {

struct FerieAnnee {
    FerieDate ferie;
    bool ouvre = false;  // falls on a working weekday, so the count loses a day
};

struct ResumeAnnee {
    const Regles* regles = nullptr;  // those of the count
    Annee annee = 0;
    Date premierDimanche{};
    // Days of each weekday in the year, by std::chrono::weekday::c_encoding().
    std::array<std::uint8_t, 7> parJour{};
    // The year's holidays under the rules, in date order.
    std::vector<FerieAnnee> feries;
    std::int32_t jours = 0;  // working days of the period in the year

    int Jours(std::chrono::weekday jour) const { return parJour[jour.c_encoding()]; }
    // Distinct dates among the holidays that fall on working weekdays.
    int FeriesOuvres() const {
        int n = 0;
        for (std::size_t i = 0; i < feries.size(); ++i)
            n += feries[i].ouvre && (i == 0 || feries[i - 1].ferie.date != feries[i].ferie.date);
        return n;
    }
};

struct Periode {
    Date debut;
    Date fin;
    const Regles& regles;
};

// An output of a count. The computation calls, in order: Debut once; for each
// year, DebutAnnee, Semaine (the weekdays are known), Feries (the holidays are
// known), FinAnnee (the year's count is known); then Fin with the total.
class SortieResume {
  public:
    virtual ~SortieResume() = default;
    virtual void Debut(const Periode& periode) = 0;
    virtual void DebutAnnee(Annee) {}
    virtual void Semaine(const ResumeAnnee&) {}
    virtual void Feries(const ResumeAnnee&) {}
    virtual void FinAnnee(const ResumeAnnee&) {}
    virtual void Fin(std::int32_t total) = 0;
    // Once true, the computation stops at the next year.
    virtual bool EnEchec() const { return false; }
};

}  // namespace ouvrables
