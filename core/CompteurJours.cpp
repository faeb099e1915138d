#include "core/CompteurJours.h"

#include <algorithm>
#include <numeric>

namespace ouvrables {

CompteurJours::CompteurJours(Date debut, Date fin, MotifDate motif)
    : dateDebut_(debut), dateFin_(fin), motif_(std::move(motif)) {}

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
    for (int y = premiere; y <= derniere; ++y) {
        const auto annee = static_cast<Annee>(y);
        rapport_.CommencerParagraphe();
        rapport_.Ajouter(" ** Calcul année : ", annee);
        rapport_.Ajouter(kSeparateur29);
        Calculer(annee);
        List_jour_feries(annee);
        const int nbJoursAnnee = SommeTabJours();
        rapport_.Ajouter(kSeparateur29);
        rapport_.Ajouter(" ** ", nbJoursAnnee, " pour ouvrables dans l'année ", annee);
        rapport_.Ajouter(kSeparateur29);
        nbJoursTotal_ += nbJoursAnnee;
    }
    rapport_.CommencerParagraphe();
    rapport_.Ajouter(kSeparateur36);
    rapport_.Ajouter(kLibelleTotal, nbJoursTotal_, " jours");
    rapport_.Ajouter(kSeparateur36);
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
}

void CompteurJours::List_jour_feries(Annee annee) {
    if (annee == 0) annee = AnneeCourante();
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
    std::string texte{kLibelleTotal};
    texte += "\n\r      ";
    texte += Decimal(nbJoursTotal_);
    texte += " jours";
    return texte;
}

namespace {

constexpr long long Jours(Date date) {
    return date.time_since_epoch().count();  // days since 1970-01-01
}

// Sundays up to a day, counted from 1970-01-04 (a Sunday), by floor division;
// only differences of it mean anything.
constexpr long long DimanchesJusqua(long long jours) {
    const long long n = jours - 3;
    return n >= 0 ? n / 7 : -((-n + 6) / 7);
}

}  // namespace

std::int32_t NombreJoursOuvrables(Date debut, Date fin) {
    if (fin < debut) return 0;
    const long long nbJours = Jours(fin) - Jours(debut) + 1;
    const long long nbDimanches = DimanchesJusqua(Jours(fin)) - DimanchesJusqua(Jours(debut) - 1);
    long long nbFeries = 0;
    for (int y = AnneeDe(debut); y <= AnneeDe(fin); ++y) {
        const auto feries = FeriesDe(static_cast<Annee>(y));
        for (int k = 0; k < kNbFeries; ++k) {
            const Date d = feries[k];
            // Ascension can fall on 1 May: count each date once.
            const bool doublon =
                std::find(feries.begin(), feries.begin() + k, d) != feries.begin() + k;
            if (!doublon && d >= debut && d <= fin && JourSemaine(d) != 1) ++nbFeries;
        }
    }
    return static_cast<std::int32_t>(nbJours - nbDimanches - nbFeries);
}

}  // namespace ouvrables
