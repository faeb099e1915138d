// The period's summary as one JSON object (UTF-8):
//   {"debut":"2025-01-01","fin":"2025-12-31","regles":{...},"annees":[
//   {"annee":2025,"premier_dimanche":"2025-01-05","dimanches":52,"samedis":52,
//    "feries":[{"date":...,"cle":...,"nom":...,"ouvre":true},...],"jours":303}
//   ],"total":303}
// one line per year, written as the years are computed: the document is
// never held whole, so that years 1 to 9999 stream in the memory of one piece.
// Dates are ISO 8601; "regles" is as EcrireReglesJson writes it.
#pragma once

#include "core/MotifDate.h"
#include "core/ResumeAnnee.h"
#include "sorties/FluxTexte.h"

namespace ouvrables {

class RapportJson final : public SortieResume {
  public:
    explicit RapportJson(Ecoulement sortie) : flux_(std::move(sortie)) {}

    void Debut(const Periode& periode) override;
    void FinAnnee(const ResumeAnnee& annee) override;
    void Fin(std::int32_t total) override;
    bool EnEchec() const override { return flux_.EnEchec(); }

  private:
    FluxTexte flux_;
    const MotifDate iso_ = MotifDate::Iso();
    bool premiereAnnee_ = true;
};

}  // namespace ouvrables
