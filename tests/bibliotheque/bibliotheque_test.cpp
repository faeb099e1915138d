// The shared library through its two interfaces, C++ and C, against the
// core it wraps: the same answers on seeded random dates under several
// rules, the errors, and one handle queried from several threads.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/CalendrierOuvrable.h"
#include "core/LectureRegles.h"
#include "jours-ouvrables.h"
#include "jours-ouvrables/Regles.h"

namespace {

using jours_ouvrables::Date;
using jours_ouvrables::Regles;
using namespace std::chrono_literals;

// The texts mix day ranges and day lists, holiday sets, removals with a minus and additions with a
// plus, both dated and yearly. The yearly +02-29 falls on a day that exists only in leap years.
constexpr std::string_view kTextes[] = {
    "", "lun-ven;legaux", "lun-ven;legaux;-lundi-de-pentecote;+12-24",
    "mar-sam;alsace-moselle;+2025-06-10;+02-29", "lun,mar,jeu,ven;la-reunion"};

// For accepted texts: on a refused one std::get throws, and the test fails there.
ouvrables::CalendrierOuvrable Coeur(std::string_view texte) {
    return ouvrables::CalendrierOuvrable{std::get<ouvrables::Regles>(ouvrables::LireRegles(texte))};
}

// A chrono month or day converts to unsigned but not directly to int, hence the double casts.
jo_date C(Date d) {
    return {static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

// Seeded days of years 1 to 9999.
std::vector<Date> Jours(std::size_t n, unsigned graine) {
    // The generator is local and seeded by the caller, so a failing date comes back on the next
    // run.
    std::mt19937 alea{graine};
    // Bounds are days counted from 1970-01-01, so the first is negative: -719162 for 0001-01-01,
    // against 2932896 for 9999-12-31. Both ends can be drawn.
    const int premier =
        static_cast<int>(std::chrono::sys_days{1y / 1 / 1}.time_since_epoch().count());
    const int dernier =
        static_cast<int>(std::chrono::sys_days{9999y / 12 / 31}.time_since_epoch().count());
    std::uniform_int_distribution<int> jour{premier, dernier};
    std::vector<Date> jours;
    for (std::size_t i = 0; i < n; ++i)
        jours.emplace_back(std::chrono::sys_days{std::chrono::days{jour(alea)}});
    return jours;
}

// Each text is tried on 2000 pairs taken two by two from the list. The pairs are not sorted, so
// counts from a later date to an earlier one are compared as well.
TEST(Bibliotheque, CommeLeCoeur) {
    const std::vector<Date> jours = Jours(4000, 17);
    // Declared outside the loop over the texts, so each text meets the same dates but different
    // offsets.
    std::mt19937 alea{18};
    std::uniform_int_distribution<std::int32_t> decalage{-20'000, 20'000};
    for (const std::string_view texte : kTextes) {
        const auto regles = Regles::Lire(texte);
        ASSERT_TRUE(regles) << regles.Message();
        const auto coeur = Coeur(texte);
        // The copy into a string provides the terminating NUL that a string_view does not promise.
        jo_regles* c = jo_regles_lire(std::string(texte).c_str());
        ASSERT_EQ(jo_regles_statut(c), JO_OK);
        EXPECT_STREQ(jo_regles_message(c), "");
        for (std::size_t i = 0; i + 1 < jours.size(); i += 2) {
            const Date a = jours[i], b = jours[i + 1];
            const std::int32_t attendu =
                coeur.Compter(std::chrono::sys_days{a}, std::chrono::sys_days{b});
            EXPECT_EQ(*regles->Compter(a, b), attendu);
            std::int32_t n = -1;
            ASSERT_EQ(jo_compter(c, C(a), C(b), &n), JO_OK);
            EXPECT_EQ(n, attendu);

            const std::int32_t k = decalage(alea);
            const auto echeance = coeur.Ajouter(k, std::chrono::sys_days{a});
            const auto e = regles->Ajouter(k, a);
            jo_date ce{};
            const int statut = jo_ajouter(c, k, C(a), &ce);
            // Dates near either end of the calendar can be pushed out of it by an offset of up to
            // 20000 days. The three must then refuse together, and asserting this first makes it
            // valid to dereference e and echeance below.
            ASSERT_EQ(e.Ok(), echeance.has_value());
            ASSERT_EQ(statut, echeance ? JO_OK : JO_HORS_CALENDRIER);
            if (echeance) {
                // Compared as day numbers, so a wrong year, month or day in any of the answers
                // shows up.
                EXPECT_EQ(std::chrono::sys_days{*e}, *echeance);
                EXPECT_EQ(std::chrono::sys_days{std::chrono::year{ce.annee} /
                                                std::chrono::month{static_cast<unsigned>(ce.mois)} /
                                                std::chrono::day{static_cast<unsigned>(ce.jour)}},
                          *echeance);
            }
            int travaille = -1;
            ASSERT_EQ(jo_est_travaille(c, C(a), &travaille), JO_OK);
            EXPECT_EQ(travaille == 1, coeur.EstTravaille(std::chrono::sys_days{a}));
            EXPECT_EQ(*regles->EstTravaille(a), coeur.EstTravaille(std::chrono::sys_days{a}));
        }
        jo_regles_liberer(c);
    }
}

TEST(Bibliotheque, FeriesDUneAnnee) {
    const auto regles = Regles::Lire("alsace-moselle");
    ASSERT_TRUE(regles);
    const auto feries = regles->Feries(2025);
    ASSERT_TRUE(feries);
    // Thirteen is the eleven national holidays plus the two local ones, Good Friday and 26
    // December. The list runs in date order, as the checks on its first, second and last entries
    // expect.
    ASSERT_EQ(feries->size(), 13U);
    EXPECT_EQ(feries->front().date, 2025y / 1 / 1);
    EXPECT_EQ(feries->front().cle, "jour-de-l-an");
    EXPECT_EQ((*feries)[1].nom, "Vendredi saint");
    EXPECT_EQ((*feries)[1].date, 2025y / 4 / 18);
    EXPECT_EQ(feries->back().cle, "saint-etienne");

    jo_regles* c = jo_regles_lire("legaux;+2025-06-10;-noel");
    std::vector<jo_ferie> tableau(4);
    std::size_t n = 0;
    // Four places are too few, and the call then reports the number needed: eleven national
    // holidays, plus the added 10 June, minus Christmas, so 11. The second call succeeds with a
    // table resized to that number.
    EXPECT_EQ(jo_feries(c, 2025, tableau.data(), tableau.size(), &n), JO_CAPACITE);
    EXPECT_EQ(n, 11U);
    tableau.resize(n);
    ASSERT_EQ(jo_feries(c, 2025, tableau.data(), tableau.size(), &n), JO_OK);
    // Six holidays precede 10 June in 2025: 1 January, Easter Monday, 1 May, 8 May, Ascension on
    // 29 May and Whit Monday on 9 June. The added day is therefore at index 6.
    EXPECT_STREQ(tableau[6].cle, "jour-ajoute");
    EXPECT_STREQ(tableau[6].nom, "Jour férié ajouté");
    EXPECT_EQ(tableau[6].date.mois, 6);
    // With Christmas removed, 11 November closes the year.
    EXPECT_STREQ(tableau.back().cle, "armistice-1918");
    // 0 and 10000 are the nearest years outside the accepted range.
    EXPECT_EQ(jo_feries(c, 0, tableau.data(), tableau.size(), &n), JO_DATE_IMPOSSIBLE);
    EXPECT_EQ(jo_feries(c, 10000, tableau.data(), tableau.size(), &n), JO_DATE_IMPOSSIBLE);
    jo_regles_liberer(c);
}

TEST(Bibliotheque, Erreurs) {
    const auto refusees = Regles::Lire("lun-ven;legau");
    ASSERT_FALSE(refusees);
    EXPECT_EQ(refusees.Message(),
              std::get<ouvrables::ErreurRegles>(ouvrables::LireRegles("lun-ven;legau")).message);
    jo_regles* c = jo_regles_lire("lun-ven;legau");
    // A refused text still gives a handle, which carries the status and the message and has to be
    // freed like any other.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(jo_regles_statut(c), JO_REGLES_REFUSEES);
    EXPECT_EQ(refusees.Message(), jo_regles_message(c));
    std::int32_t n = 0;
    // A query on a refused handle repeats its status and computes nothing from it.
    EXPECT_EQ(jo_compter(c, {2024, 1, 1}, {2024, 12, 31}, &n), JO_REGLES_REFUSEES);
    jo_regles_liberer(c);

    const Regles regles;
    // 2023 is not a leap year, so chrono can hold this 29 February but the library has to refuse
    // it.
    EXPECT_EQ(regles.Compter(2023y / 2 / 29, 2023y / 3 / 1).Message(),
              "date impossible : ce jour n'existe pas (mois 01 à 12, jour valable pour le mois)");
    EXPECT_EQ(regles.EstTravaille(0y / 1 / 1).Message(),
              "année hors limites 0 : années acceptées de 0001 à 9999");
    EXPECT_EQ(regles.Ajouter(1, 9999y / 12 / 31).Message(),
              "l'échéance de 1 jours à partir du 9999-12-31 tombe après le 9999-12-31 : les dates "
              "vont du 0001-01-01 au 9999-12-31");
    EXPECT_FALSE(regles.Feries(0));

    // A null text is accepted and gives a handle that answers queries, as the count for 2012 below
    // shows.
    jo_regles* d = jo_regles_lire(nullptr);
    jo_date e{};
    EXPECT_EQ(jo_compter(d, {2023, 2, 29}, {2024, 1, 1}, &n), JO_DATE_IMPOSSIBLE);
    EXPECT_EQ(jo_compter(d, {2023, 1, 1}, {10000, 1, 1}, &n), JO_DATE_IMPOSSIBLE);
    // One working day back from the first day of the calendar has nowhere to land.
    EXPECT_EQ(jo_ajouter(d, -1, {1, 1, 1}, &e), JO_HORS_CALENDRIER);
    // A null output pointer and a null handle are both reported as a status.
    EXPECT_EQ(jo_compter(d, {2024, 1, 1}, {2024, 1, 1}, nullptr), JO_ARGUMENT_NUL);
    EXPECT_EQ(jo_compter(nullptr, {2024, 1, 1}, {2024, 1, 1}, &n), JO_ARGUMENT_NUL);
    ASSERT_EQ(jo_compter(d, {2012, 1, 1}, {2012, 12, 31}, &n), JO_OK);
    EXPECT_EQ(n, 306);
    jo_regles_liberer(d);
    // Goes one past JO_MEMOIRE so that a code without a name of its own is tried too; each message
    // has to fit on one line.
    for (int statut = JO_OK; statut <= JO_MEMOIRE + 1; ++statut)
        EXPECT_EQ(std::string(jo_message(statut)).find('\n'), std::string::npos);
}

TEST(Bibliotheque, TexteEtDates) {
    EXPECT_EQ(Regles{}.Texte(), "lun-sam;dix");
    // The text is given back in a normal order, days before holidays and then exceptions, whatever
    // the order it was written in.
    EXPECT_EQ(Regles::Lire("legaux;lun-ven;-noel")->Texte(), "lun-ven;legaux;-noel");
    const struct {
        std::string_view texte;
        // A time may follow the date after a space or a T, and has no effect on the day read.
        Date date;
    } kDates[] = {{"2024-05-02", 2024y / 5 / 2},
                  {"2024-05-02 08:30:00", 2024y / 5 / 2},
                  {"2024-05-02T08:30Z", 2024y / 5 / 2},
                  {"0001-01-01", 1y / 1 / 1}};
    for (const auto& cas : kDates) {
        const auto lue = jours_ouvrables::LireDate(cas.texte);
        ASSERT_TRUE(lue) << cas.texte << " " << lue.Message();
        EXPECT_EQ(*lue, cas.date);
    }
    // Refused in turn: missing zeros, a day absent from February, no text, a separator with no
    // date, and a stray character after a full date.
    for (const std::string_view refusee : {"2024-5-2", "2024-02-30", "", "T", "2024-05-02x"})
        EXPECT_FALSE(jours_ouvrables::LireDate(refusee)) << refusee;
    EXPECT_EQ(jours_ouvrables::EcrireDate(1y / 2 / 3), "0001-02-03");
    EXPECT_EQ(jours_ouvrables::EcrireDate(9999y / 12 / 31), "9999-12-31");
}

// One handle, many threads: the same answers as from one thread.
TEST(Bibliotheque, UneReglePourPlusieursFils) {
    jo_regles* c = jo_regles_lire("lun-ven;legaux");
    const std::vector<Date> jours = Jours(20'000, 5);
    const auto compter = [&] {
        std::vector<std::int32_t> comptes;
        for (std::size_t i = 0; i + 1 < jours.size(); i += 2) {
            std::int32_t n = -1;
            jo_compter(c, C(jours[i]), C(jours[i + 1]), &n);
            comptes.push_back(n);
        }
        return comptes;
    };
    // Computed on this thread before the others start, to serve as the reference.
    const std::vector<std::int32_t> attendus = compter();
    // All four places exist before any thread starts, so each thread writes to its own and the
    // references they capture stay valid.
    std::vector<std::vector<std::int32_t>> obtenus(4);
    {
        // The jthreads join when this block closes. The results are therefore complete before they
        // are compared, and the handle is freed after its last use.
        std::vector<std::jthread> fils;
        for (auto& o : obtenus) fils.emplace_back([&o, &compter] { o = compter(); });
    }
    for (const auto& o : obtenus) EXPECT_EQ(o, attendus);
    jo_regles_liberer(c);
}

}  // namespace
