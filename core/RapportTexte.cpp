/*
 * Turns the steps of a count into report lines, one method per step, all appending to rapport_.
 * Debut clears the former report and notes the rules, each year then adds its own paragraph, and
 * Fin writes the total and hands over what is still held. The methods rely on being called in that
 * order, since Fin reads the rules that Debut noted.
 */
#include "core/RapportTexte.h"

#include <array>

#include "core/JoursFeries.h"

namespace ouvrables {

void RapportTexte::Debut(const Periode& periode) {
    // Only the address is kept, so the rules must live until Fin has run.
    regles_ = &periode.regles;
    rapport_.Effacer();
    rapport_.Ajouter(kSeparateur29);
    rapport_.Ajouter(Ecrite(periode.debut));
    rapport_.Ajouter(Ecrite(periode.fin));
    rapport_.Ajouter(kSeparateur29);
}

void RapportTexte::DebutAnnee(Annee annee) {
    rapport_.CommencerParagraphe();
    rapport_.Ajouter(" ** Calcul année : ", annee);
    rapport_.Ajouter(kSeparateur29);
}

void RapportTexte::Semaine(const ResumeAnnee& annee) {
    rapport_.Ajouter(kSeparateur27);
    rapport_.Ajouter(Ecrite(annee.premierDimanche), " - Premier dimanche de l'année");
    rapport_.Ajouter(kSeparateur27);
    // Sunday is written first and even when it works; the loop below therefore skips it.
    rapport_.Ajouter(annee.Jours(std::chrono::Sunday), " Dimanches dans l'année");
    // Then each other day that does not work, in week order: "52 Samedis".
    for (const std::chrono::weekday jour : kOrdreSemaine)
        if (jour != std::chrono::Sunday && !annee.regles->JourTravaille(jour))
            rapport_.Ajouter(annee.Jours(jour), " ", NomJour(jour), "s dans l'année");
}

void RapportTexte::Feries(const ResumeAnnee& annee) {
    if (!annee.regles->ParDefaut()) {
        for (const FerieAnnee& f : annee.feries)
            rapport_.Ajouter(Ecrite(f.ferie.date), " - ", f.ferie.Nom());
        return;
    }
    // The window's ten, in the order of their table: each in the slot of its entry.
    const EntreeFerie* const premiere = EntreesDe(EnsembleFeries::Dix).data();
    // Entries point into one table, so subtracting its start gives the slot: the third entry goes
    // to slot 2. Only the default rules may come here: an extra day has a null entree, and a
    // dropped entry would leave a null slot for the next loop to dereference.
    std::array<const FerieDate*, kNbFeries> ordre{};
    for (const FerieAnnee& f : annee.feries) ordre[f.ferie.entree - premiere] = &f.ferie;
    for (const FerieDate* f : ordre) {
        const LibelleRapport& libelle = f->entree->libelle;
        if (libelle.suiviDuJour)
            rapport_.Ajouter(Ecrite(f->date), libelle.texte,
                             NomJour(std::chrono::weekday{f->date}));
        else
            rapport_.Ajouter(Ecrite(f->date), libelle.texte);
    }
}

void RapportTexte::FinAnnee(const ResumeAnnee& annee) {
    const std::string_view pour =
        annee.regles->Ouvres() ? " pour ouvrés dans l'année " : " pour ouvrables dans l'année ";
    rapport_.Ajouter(kSeparateur29);
    rapport_.Ajouter(" ** ", annee.jours, pour, annee.annee);
    rapport_.Ajouter(kSeparateur29);
}

void RapportTexte::Fin(std::int32_t total) {
    rapport_.CommencerParagraphe();
    rapport_.Ajouter(kSeparateur36);
    rapport_.Ajouter(LibelleTotal(*regles_), total, " jours");
    rapport_.Ajouter(kSeparateur36);
    // The last piece is usually below the threshold that triggers a hand-over, so without this
    // call it would stay in the buffer.
    rapport_.Vider();
}

}  // namespace ouvrables
