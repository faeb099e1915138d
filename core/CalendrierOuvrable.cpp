#include "core/CalendrierOuvrable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ouvrables {

namespace {

constexpr int kNbAnnees = kAnneeMax - kAnneeMin + 1;

constexpr std::int32_t Jours(Date date) {
    return static_cast<std::int32_t>(date.time_since_epoch().count());  // from 1970-01-01
}

constexpr std::int32_t kPremierJour = Jours(EncodeDate(kAnneeMin, 1, 1));
// Day of the week of 0001-01-01, 0 = Sunday .. 6 = Saturday.
constexpr int kSemainePremierJour =
    static_cast<int>(std::chrono::weekday{EncodeDate(kAnneeMin, 1, 1)}.c_encoding());

}  // namespace

struct CalendrierOuvrable::Tables {
    Regles regles;
    int parSemaine = 0;  // working weekdays in a week
    // For a week starting on weekday w (0 = Sunday): working days among its
    // first r days, and the offset of its i-th working day.
    std::array<std::array<std::uint8_t, 8>, 7> premiers{};
    std::array<std::array<std::uint8_t, 7>, 7> rang{};
    // Index i stands for year i + 1; index kNbAnnees for 10000-01-01, the end.
    std::array<std::int32_t, kNbAnnees + 1> premierJour{};
    std::array<std::int32_t, kNbAnnees + 1> avant{};  // working days before 1 January
    // Days of the year (from 0) of the holidays on working weekdays, sorted
    // and distinct: a row of `parAnnee` a year, filled out with kSansFerie,
    // so that a count finds a year's holidays without reading an index first.
    static constexpr std::uint16_t kSansFerie = 0xFFFF;  // after every day of a year
    std::size_t parAnnee = 0;
    std::vector<std::uint16_t> feries;

    explicit Tables(Regles r);

    int SemaineDuPremier(int i) const {
        return (premierJour[i] - kPremierJour + kSemainePremierJour) % 7;
    }
    // Index of the year holding a day of years 1 to 9999: the civil year,
    // by arithmetic alone, so that the tables of that year are all read at once.
    static int IndexAnnee(std::int32_t jour) {
        const std::chrono::year_month_day ymd{Date{std::chrono::days{jour}}};
        return static_cast<int>(ymd.year()) - kAnneeMin;
    }
    // Working weekdays among the first `n` days of year index i.
    int Semaines(int i, int n) const {
        return n / 7 * parSemaine + premiers[SemaineDuPremier(i)][n % 7];
    }
    // Day of the year of the k-th working weekday (from 1) of year index i.
    int Rang(int i, int k) const {
        return (k - 1) / parSemaine * 7 + rang[SemaineDuPremier(i)][(k - 1) % parSemaine];
    }
    const std::uint16_t* FeriesDebut(int i) const {
        return feries.data() + static_cast<std::size_t>(i) * parAnnee;
    }
    const std::uint16_t* FeriesFin(int i) const { return FeriesDebut(i) + parAnnee; }
};

CalendrierOuvrable::Tables::Tables(Regles r) : regles(std::move(r)) {
    for (unsigned w = 0; w < 7; ++w) {
        int n = 0;
        for (unsigned j = 0; j < 7; ++j) {
            premiers[w][j] = static_cast<std::uint8_t>(n);
            if (regles.JourTravaille(std::chrono::weekday{(w + j) % 7}))
                rang[w][n++] = static_cast<std::uint8_t>(j);
        }
        premiers[w][7] = static_cast<std::uint8_t>(n);
        parSemaine = n;
    }
    // At most the set's holidays, the yearly extra days and the most one-off
    // extra days of any one year fall in a year: a long list of one-off days
    // spread over many years does not lengthen every row.
    std::vector<std::size_t> uniques(kNbAnnees, 0);
    std::size_t chaqueAnnee = 0;
    for (const JourAjoute& j : regles.ajoutes) {
        if (j.annee == 0)
            ++chaqueAnnee;
        else
            ++uniques[j.annee - kAnneeMin];
    }
    parAnnee = EntreesDe(regles.feries).size() + chaqueAnnee +
               *std::max_element(uniques.begin(), uniques.end());
    feries.assign(static_cast<std::size_t>(kNbAnnees) * parAnnee, kSansFerie);
    std::vector<FerieDate> feriesAnnee;
    std::vector<std::uint16_t> annee;
    std::int32_t jour = kPremierJour;
    std::int32_t cumul = 0;
    for (int i = 0; i < kNbAnnees; ++i) {
        const auto a = static_cast<Annee>(kAnneeMin + i);
        const int nbJours = EstBissextile(a) ? 366 : 365;
        premierJour[i] = jour;
        avant[i] = cumul;

        // The holidays that fall on working weekdays, by day of the year.
        FeriesDeLAnnee(a, regles, feriesAnnee);
        annee.clear();
        for (const FerieDate& f : feriesAnnee)
            if (regles.JourTravaille(std::chrono::weekday{f.date}))
                annee.push_back(static_cast<std::uint16_t>(Jours(f.date) - jour));
        std::sort(annee.begin(), annee.end());
        annee.erase(std::unique(annee.begin(), annee.end()), annee.end());
        std::copy(
            annee.begin(), annee.end(),
            feries.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(i) * parAnnee));

        cumul += Semaines(i, nbJours) - static_cast<std::int32_t>(annee.size());
        jour += nbJours;
    }
    premierJour[kNbAnnees] = jour;
    avant[kNbAnnees] = cumul;
}

CalendrierOuvrable::CalendrierOuvrable(Regles regles)
    : tables_(std::make_shared<const Tables>(std::move(regles))) {}

const Regles& CalendrierOuvrable::LesRegles() const {
    return tables_->regles;
}

std::int32_t CalendrierOuvrable::Jusqua(Date date) const {
    const Tables& t = *tables_;
    const std::int32_t jour = Jours(date);
    if (jour < kPremierJour) return 0;
    if (jour >= t.premierJour[kNbAnnees]) return t.avant[kNbAnnees];
    const int i = t.IndexAnnee(jour);
    const int dansAnnee = jour - t.premierJour[i];
    const auto feries = std::count_if(t.FeriesDebut(i), t.FeriesFin(i),
                                      [dansAnnee](std::uint16_t d) { return d <= dansAnnee; });
    return t.avant[i] + t.Semaines(i, dansAnnee + 1) - static_cast<std::int32_t>(feries);
}

bool CalendrierOuvrable::EstTravaille(Date date) const {
    return Jusqua(date) != Jusqua(date - std::chrono::days{1});
}

std::int32_t CalendrierOuvrable::Compter(Date debut, Date fin) const {
    if (fin < debut) return 0;
    return Jusqua(fin) - Jusqua(debut - std::chrono::days{1});
}

std::optional<Date> CalendrierOuvrable::Ajouter(std::int32_t n, Date date) const {
    if (n == 0) return date;
    const Tables& t = *tables_;
    // The rank, counted from 0001-01-01, of the working day sought.
    const long long rang =
        n > 0 ? static_cast<long long>(Jusqua(date)) + n
              : static_cast<long long>(Jusqua(date - std::chrono::days{1})) + n + 1;
    if (rang < 1 || rang > t.avant[kNbAnnees]) return std::nullopt;
    const auto cible = static_cast<std::int32_t>(rang);
    // The year whose working days hold the rank: from an estimate, since the
    // working days grow nearly evenly over the years, then a step or two.
    int i = static_cast<int>(static_cast<long long>(cible - 1) * kNbAnnees / t.avant[kNbAnnees]);
    if (i >= kNbAnnees) i = kNbAnnees - 1;
    while (t.avant[i] >= cible) --i;
    while (t.avant[i + 1] < cible) ++i;
    int k = cible - t.avant[i];
    int jour = t.Rang(i, k);
    // Each holiday up to the day found pushes it one working weekday on.
    for (const std::uint16_t* f = t.FeriesDebut(i); f != t.FeriesFin(i) && *f <= jour; ++f)
        jour = t.Rang(i, ++k);
    return Date{std::chrono::days{t.premierJour[i] + jour}};
}

const CalendrierOuvrable& CalendrierParDefaut() {
    static const CalendrierOuvrable calendrier{};
    return calendrier;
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
