// The period's summary as CSV, one line a year:
//   annee;premier_dimanche;dimanches;samedis;feries_ouvres;jours
// then "total;;;;;N". `dimanches` and `samedis` count those weekdays in the
// whole year, `feries_ouvres` the distinct holiday dates that fall on working
// weekdays, `jours` the working days of the period in that year. Lines end
// with "\n"; the text streams as it is computed.
#pragma once

#include <string>

#include "core/MotifDate.h"
#include "core/ResumeAnnee.h"
#include "sorties/FluxTexte.h"

namespace ouvrables {

class RapportCsv final : public SortieResume {
  public:
    explicit RapportCsv(Ecoulement sortie, MotifDate motif = MotifDate::Iso())
        : flux_(std::move(sortie)), motif_(std::move(motif)) {}

    void Debut(const Periode& periode) override;
    void FinAnnee(const ResumeAnnee& annee) override;
    void Fin(std::int32_t total) override;
    bool EnEchec() const override { return flux_.EnEchec(); }

  private:
    FluxTexte flux_;
    MotifDate motif_;
    std::string date_;  // reused from year to year
};

}  // namespace ouvrables
