/*
 * Streams a period's summary as CSV: Debut writes the column names, FinAnnee one row per year, Fin
 * the total.
 */
#include "sorties/RapportCsv.h"

#include "sorties/Csv.h"

namespace ouvrables {

void RapportCsv::Debut(const Periode&) {
    flux_.Ajouter("annee;premier_dimanche;dimanches;samedis;feries_ouvres;jours\n");
}

void RapportCsv::FinAnnee(const ResumeAnnee& annee) {
    flux_.Ajouter(annee.annee, kSeparateurCsv);
    EcrireDateCsv(flux_, motif_, annee.premierDimanche, date_);
    flux_.Ajouter(kSeparateurCsv, annee.Jours(std::chrono::Sunday), kSeparateurCsv,
                  annee.Jours(std::chrono::Saturday), kSeparateurCsv, annee.FeriesOuvres(),
                  kSeparateurCsv, annee.jours, "\n");
}

void RapportCsv::Fin(std::int32_t total) {
    // Five semicolons leave five empty fields, which puts the total in the sixth column, under
    // `jours`.
    flux_.Ajouter("total;;;;;", total, "\n");
    // The result is not returned here; a failure shows through EnEchec.
    flux_.Vider();
}

}  // namespace ouvrables
