// The report as text, line by line, from the summary of each year: the
// window's report under its rule, the variant report under any other rules.
#pragma once

#include <string_view>
#include <vector>

#include "core/MotifDate.h"
#include "core/Rapport.h"
#include "core/ResumeAnnee.h"

namespace ouvrables {

// Separator lines of the report.
inline constexpr std::string_view kSeparateur27 = "===========================";
inline constexpr std::string_view kSeparateur29 = "=============================";
inline constexpr std::string_view kSeparateur36 = "====================================";

inline constexpr std::string_view kLibelleTotal =
    " ==> Nombre de jours ouvrables dans la période choisie : ";
inline constexpr std::string_view kLibelleTotalOuvres =
    " ==> Nombre de jours ouvrés dans la période choisie : ";

inline std::string_view LibelleTotal(const Regles& regles) {
    return regles.Ouvres() ? kLibelleTotalOuvres : kLibelleTotal;
}

class RapportTexte final : public SortieResume {
  public:
    explicit RapportTexte(MotifDate motif) : motif_(std::move(motif)) {}

    void ChangerMotif(MotifDate motif) { motif_ = std::move(motif); }
    // From now on the text streams to `sortie` instead of being kept.
    void EcrireVers(Ecoulement sortie) { rapport_ = Rapport{std::move(sortie)}; }
    const Rapport& LeRapport() const { return rapport_; }

    void Debut(const Periode& periode) override;
    void DebutAnnee(Annee annee) override;
    void Semaine(const ResumeAnnee& annee) override;
    void Feries(const ResumeAnnee& annee) override;
    void FinAnnee(const ResumeAnnee& annee) override;
    void Fin(std::int32_t total) override;
    bool EnEchec() const override { return rapport_.EnEchec(); }

  private:
    DateEcrite Ecrite(Date date) const { return {motif_, date}; }

    MotifDate motif_;
    Rapport rapport_;
    const Regles* regles_ = nullptr;       // of the period under way
    std::vector<FerieDate> ordreRapport_;  // the ten in the report's order
};

}  // namespace ouvrables
