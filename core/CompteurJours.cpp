#include "core/CompteurJours.h"

#include <algorithm>
#include <numeric>

#include "core/CalendrierOuvrable.h"

namespace ouvrables {

CompteurJours::CompteurJours(Date debut, Date fin, MotifDate motif, Regles regles)
    : dateDebut_(debut), dateFin_(fin), motif_(std::move(motif)), regles_(std::move(regles)) {}

int CompteurJours::SommeTabJours() const {
    return std::accumulate(tabJours_.begin(), tabJours_.end(), 0);
}

void CompteurJours::CalculerPeriode() {
    rapport_.Effacer();
    rapport_.Ajouter(kSeparateur29);
    rapport_.Ajouter(DateEcrite{motif_, dateDebut_});
    rapport_.Ajouter(DateEcrite{motif_, dateFin_});
    rapport_.Ajouter(kSeparateur29);
    nbJoursTotal_ = 0;
    const Annee premiere = AnneeDe(dateDebut_);
    const Annee derniere = AnneeDe(dateFin_);
    const std::string_view pour =
        regles_.Ouvres() ? " pour ouvrés dans l'année " : " pour ouvrables dans l'année ";
    for (int y = premiere; y <= derniere && !rapport_.EnEchec(); ++y) {
        const auto annee = static_cast<Annee>(y);
        rapport_.CommencerParagraphe();
        rapport_.Ajouter(" ** Calcul année : ", annee);
        rapport_.Ajouter(kSeparateur29);
        Calculer(annee);
        List_jour_feries(annee);
        const int nbJoursAnnee = SommeTabJours();
        rapport_.Ajouter(kSeparateur29);
        rapport_.Ajouter(" ** ", nbJoursAnnee, pour, annee);
        rapport_.Ajouter(kSeparateur29);
        nbJoursTotal_ += nbJoursAnnee;
    }
    rapport_.CommencerParagraphe();
    rapport_.Ajouter(kSeparateur36);
    rapport_.Ajouter(LibelleTotal(), nbJoursTotal_, " jours");
    rapport_.Ajouter(kSeparateur36);
    rapport_.Vider();
}

void CompteurJours::Calculer(Annee annee) {
    tabJours_.fill(0);
    if (annee < AnneeDe(dateDebut_) || annee > AnneeDe(dateFin_)) return;
    const Date premier = annee > AnneeDe(dateDebut_) ? EncodeDate(annee, 1, 1) : dateDebut_;
    const Date dernier = annee < AnneeDe(dateFin_) ? EncodeDate(annee, 12, 31) : dateFin_;
    const int e = JourAnnee(premier);
    const int f = JourAnnee(dernier);
    if (f >= e) std::fill(tabJours_.begin() + (e - 1), tabJours_.begin() + f, 1);

    const int w = JourSemaine(EncodeDate(annee, 1, 1));
    const Date premierDimanche = EncodeDate(annee, 1, static_cast<unsigned>(w == 1 ? 1 : 9 - w));
    rapport_.Ajouter(kSeparateur27);
    rapport_.Ajouter(DateEcrite{motif_, premierDimanche}, " - Premier dimanche de l'année");
    // Every seventh day from the first Sunday to 31 December, by table index.
    const int nbJours = EstBissextile(annee) ? 366 : 365;
    int nbDimanches = 0;
    for (int i = JourAnnee(premierDimanche) - 1; i < nbJours; i += 7) {
        tabJours_[static_cast<std::size_t>(i)] = 0;
        ++nbDimanches;
    }
    rapport_.Ajouter(kSeparateur27);
    rapport_.Ajouter(nbDimanches, " Dimanches dans l'année");
    if (regles_.Ouvres()) {
        // The first Saturday is the day before the first Sunday, or six days
        // after it when the year starts on a Sunday.
        const int dimanche = JourAnnee(premierDimanche) - 1;
        const int premierSamedi = dimanche == 0 ? 6 : dimanche - 1;
        int nbSamedis = 0;
        for (int i = premierSamedi; i < nbJours; i += 7) {
            tabJours_[static_cast<std::size_t>(i)] = 0;
            ++nbSamedis;
        }
        rapport_.Ajouter(nbSamedis, " Samedis dans l'année");
    }
}

void CompteurJours::List_jour_feries(Annee annee) {
    if (annee == 0) annee = AnneeCourante();
    if (!regles_.ParDefaut()) {
        for (const FerieDate& ferie : FeriesActifs(annee, regles_)) {
            tabJours_[JourAnnee(ferie.date) - 1] = 0;
            rapport_.Ajouter(DateEcrite{motif_, ferie.date}, " - ", ferie.nom);
        }
        return;
    }
    joursFeries_ = FeriesDe(annee);
    for (int k = 0; k < kNbFeries; ++k) {
        const Date date = joursFeries_[k];
        tabJours_[JourAnnee(date) - 1] = 0;
        const std::string_view libelle = TableFeries[k].libelle;
        if (k == 0)
            rapport_.Ajouter(DateEcrite{motif_, date}, libelle, NomsJours[JourSemaine(date)]);
        else
            rapport_.Ajouter(DateEcrite{motif_, date}, libelle);
    }
}

std::string CompteurJours::TexteMessage() const {
    std::string texte{LibelleTotal()};
    texte += "\n\r      ";
    texte += Decimal(nbJoursTotal_);
    texte += " jours";
    return texte;
}

std::int32_t NombreJoursOuvrables(Date debut, Date fin, const Regles& regles) {
    if (regles.ParDefaut()) return CalendrierParDefaut().Compter(debut, fin);
    return CalendrierOuvrable{regles}.Compter(debut, fin);
}

std::optional<Date> AjouterJoursOuvrables(std::int32_t n, Date date, const Regles& regles) {
    if (regles.ParDefaut()) return CalendrierParDefaut().Ajouter(n, date);
    return CalendrierOuvrable{regles}.Ajouter(n, date);
}

}  // namespace ouvrables
