/*
 * Computes a period year by year on one table of day flags. For each year Calculer sets the flags
 * of the period's days and clears the weekdays off, List_jour_feries clears the holidays, and the
 * sum of what remains joins the total. Both steps fill the shared resume_ and hand it to the
 * current output, which is the counter's own report text unless CalculerPeriode was given another.
 */
#include "core/CompteurJours.h"

#include <algorithm>
#include <numeric>

namespace ouvrables {

CompteurJours::CompteurJours(Date debut, Date fin, MotifDate motif, Regles regles)
    : dateDebut_(debut), dateFin_(fin), regles_(std::move(regles)), texte_(std::move(motif)) {
    resume_.regles = &regles_;
}

int CompteurJours::SommeTabJours() const {
    return std::accumulate(tabJours_.begin(), tabJours_.end(), 0);
}

void CompteurJours::CalculerPeriode() {
    sortie_ = nullptr;
    CalculerPeriode(texte_);
}

void CompteurJours::CalculerPeriode(SortieResume& sortie) {
    sortie_ = &sortie;
    // Set again at each entry, since a copied counter would otherwise keep a pointer to the rules
    // of its source.
    resume_.regles = &regles_;
    sortie.Debut({dateDebut_, dateFin_, regles_});
    nbJoursTotal_ = 0;
    const Annee premiere = AnneeDe(dateDebut_);
    const Annee derniere = AnneeDe(dateFin_);
    for (int y = premiere; y <= derniere && !sortie.EnEchec(); ++y) {
        const auto annee = static_cast<Annee>(y);
        sortie.DebutAnnee(annee);
        // Must come before List_jour_feries: it refills the table, which would bring cleared
        // holidays back.
        Calculer(annee);
        List_jour_feries(annee);
        resume_.jours = SommeTabJours();
        sortie.FinAnnee(resume_);
        nbJoursTotal_ += resume_.jours;
    }
    sortie.Fin(nbJoursTotal_);
    sortie_ = nullptr;
}

void CompteurJours::Calculer(Annee annee) {
    tabJours_.fill(0);
    resume_.regles = &regles_;
    if (annee < AnneeDe(dateDebut_) || annee > AnneeDe(dateFin_)) return;
    const Date premierJanvier = EncodeDate(annee, 1, 1);
    const Date premier = annee > AnneeDe(dateDebut_) ? premierJanvier : dateDebut_;
    const Date dernier = annee < AnneeDe(dateFin_) ? EncodeDate(annee, 12, 31) : dateFin_;
    const int e = JourAnnee(premier);
    const int f = JourAnnee(dernier);
    // From 10 to 12 January, e = 10 and f = 12 set indices 9 to 11. A period that ends before it
    // starts within one year sets none.
    if (f >= e) std::fill(tabJours_.begin() + (e - 1), tabJours_.begin() + f, 1);

    // The first Sunday is day d of January: d = w when 1 January is a Sunday
    // (w = 1), 9 - w otherwise, with w its day of the week from 1 = Sunday.
    const int w = JourSemaine(premierJanvier);
    resume_.annee = annee;
    resume_.premierDimanche = EncodeDate(annee, 1, static_cast<unsigned>(w == 1 ? 1 : 9 - w));
    // Every seventh day from each weekday's first to 31 December, by table
    // index; the days that do not work are cleared.
    const int nbJours = EstBissextile(annee) ? 366 : 365;
    const std::chrono::weekday premierJour{premierJanvier};
    for (unsigned j = 0; j < 7; ++j) {
        const std::chrono::weekday jour = premierJour + std::chrono::days{j};
        // In 365 days the weekday of 1 January (j = 0) gives 371 / 7 = 53 and the others 52; in a
        // leap year j = 1 also reaches 53.
        resume_.parJour[jour.c_encoding()] = static_cast<std::uint8_t>((nbJours - j + 6) / 7);
        if (regles_.JourTravaille(jour)) continue;
        for (auto i = static_cast<int>(j); i < nbJours; i += 7)
            tabJours_[static_cast<std::size_t>(i)] = 0;
    }
    Sortie().Semaine(resume_);
}

void CompteurJours::List_jour_feries(Annee annee) {
    if (annee == 0) annee = AnneeCourante();
    resume_.regles = &regles_;
    FeriesDeLAnnee(annee, regles_, feries_);
    if (regles_.ParDefaut())
        for (std::size_t k = 0; k < joursFeries_.size(); ++k) joursFeries_[k] = feries_[k].date;
    // Sorted only after the copy above, because joursFeries_ keeps the order of the set.
    TrierParDate(feries_);
    resume_.annee = annee;
    resume_.feries.clear();
    for (const FerieDate& ferie : feries_) {
        // Clearing a flag, rather than subtracting from a count, means a holiday on a day off,
        // outside the period or listed twice is not deducted again.
        tabJours_[JourAnnee(ferie.date) - 1] = 0;
        resume_.feries.push_back({ferie, regles_.JourTravaille(std::chrono::weekday{ferie.date})});
    }
    Sortie().Feries(resume_);
}

std::string CompteurJours::TexteMessage() const {
    std::string texte{LibelleTotal(regles_)};
    texte += "\n\r      ";
    texte += Decimal(nbJoursTotal_);
    texte += " jours";
    return texte;
}

}  // namespace ouvrables
