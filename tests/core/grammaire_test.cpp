// The one grammar of the report tool's dates and numbers, and the kinds of
// its refusals. Each pair of rows reads the same date through the common
// four-digit form and through the general form, which must agree.
#include <gtest/gtest.h>

#include "core/Grammaire.h"

namespace ouvrables {
namespace {

// Rows that expect a refusal leave date out, and it then takes its default value.
struct CasDate {
    std::string_view texte;
    RefusDate refus;
    Date date{};
};

// The rows separate three refusals. A wrong shape is MalEcrite, as with 024, which has too few
// digits; a well-formed year outside 1 to 9999 is AnneeHorsLimites, even with more digits than an
// integer can hold; a month or day that does not exist is Impossible. Extra zeros before the year
// change nothing, since its value is judged and not its length.
const CasDate kDates[] = {
    {"2024-02-29", RefusDate::Aucun, EncodeDate(2024, 2, 29)},
    {"02024-02-29", RefusDate::Aucun, EncodeDate(2024, 2, 29)},
    {"000000000000000000002024-02-29", RefusDate::Aucun, EncodeDate(2024, 2, 29)},
    {"0001-01-01", RefusDate::Aucun, EncodeDate(1, 1, 1)},
    {"9999-12-31", RefusDate::Aucun, EncodeDate(9999, 12, 31)},
    {"2023-02-29", RefusDate::Impossible},
    {"02023-02-29", RefusDate::Impossible},
    {"2023-13-01", RefusDate::Impossible},
    {"2023-00-01", RefusDate::Impossible},
    {"0000-01-01", RefusDate::AnneeHorsLimites},
    {"00000-01-01", RefusDate::AnneeHorsLimites},
    {"10000-01-01", RefusDate::AnneeHorsLimites},
    {"99999999999999999999999-01-01", RefusDate::AnneeHorsLimites},
    {"2024-0a-01", RefusDate::MalEcrite},
    {"02024-0a-01", RefusDate::MalEcrite},
    {"-024-01-01", RefusDate::MalEcrite},
    {"+2024-01-01", RefusDate::MalEcrite},
    {"024-01-01", RefusDate::MalEcrite},  // fewer than four digits of year
    {"2024-1-01", RefusDate::MalEcrite},
    {"2024-01-1", RefusDate::MalEcrite},
    {"2024-01-01-", RefusDate::MalEcrite},
    {"2024/01/01", RefusDate::MalEcrite},
    {"", RefusDate::MalEcrite},
};

TEST(Grammaire, DatesAndTheKindOfTheirRefusal) {
    for (const CasDate& cas : kDates) {
        const DateLue lue = LireDate(cas.texte);
        EXPECT_EQ(lue.refus, cas.refus) << cas.texte;
        // Only an accepted text has an expected date, so a refused one is checked for its kind
        // alone.
        if (cas.refus == RefusDate::Aucun) {
            EXPECT_EQ(lue.date, cas.date) << cas.texte;
        }
    }
}

// A batch reads dates as LireDate does, and date-times whose date is the one
// written, the time checked and never moving it.
TEST(Grammaire, DateTimesCountAsTheDayWritten) {
    // A text without a time must give the same result from both readers. The date is compared even
    // on a refusal, so the two must also leave the same value in it.
    for (const CasDate& cas : kDates) {
        const DateLue lue = LireDateHeure(cas.texte);
        EXPECT_EQ(lue.refus, cas.refus) << cas.texte;
        EXPECT_EQ(lue.date, LireDate(cas.texte).date) << cas.texte;
    }
    const Date jour = EncodeDate(2024, 12, 31);
    // Seconds and an offset are optional, and a fraction may follow a point or a comma, but
    // whatever is begun must be completed: a separator, colon or point with nothing after it is
    // refused. Seconds go up to 60 while hours stop at 23, so 24:00 is not midnight here. The
    // offset is read and not applied: 23:30Z on 31 December is already 1 January at +01:00, yet it
    // counts as the 31st.
    const CasDate cas[] = {
        {"2024-12-31 00:00", RefusDate::Aucun, jour},
        {"2024-12-31 23:59:59", RefusDate::Aucun, jour},
        {"2024-12-31T23:59:60", RefusDate::Aucun, jour},  // a leap second
        {"2024-12-31 08:30:00.123456", RefusDate::Aucun, jour},
        {"2024-12-31T08:30:00,5", RefusDate::Aucun, jour},
        {"2024-12-31T23:30Z", RefusDate::Aucun, jour},
        {"2024-12-31T23:30:00+14:00", RefusDate::Aucun, jour},  // the 31st, as written
        {"2024-12-31T00:30:00-05:00", RefusDate::Aucun, jour},
        {"02024-12-31 08:30", RefusDate::Aucun, jour},
        {"2024-12-31 24:00", RefusDate::HeureMalEcrite},
        {"2024-12-31 23:60", RefusDate::HeureMalEcrite},
        {"2024-12-31 23:59:61", RefusDate::HeureMalEcrite},
        {"2024-12-31 8:30", RefusDate::HeureMalEcrite},
        {"2024-12-31 08:30:", RefusDate::HeureMalEcrite},
        {"2024-12-31 08:30:00.", RefusDate::HeureMalEcrite},
        {"2024-12-31 08:30+0100", RefusDate::HeureMalEcrite},
        {"2024-12-31 08:30z", RefusDate::HeureMalEcrite},
        {"2024-12-31T", RefusDate::HeureMalEcrite},
        {"2024-12-31 ", RefusDate::HeureMalEcrite},
        {"2024-02-30 08:30", RefusDate::Impossible},  // the date's refusal first
        {"0000-01-01T08:30", RefusDate::AnneeHorsLimites},
        {"2024-12-1 08:30", RefusDate::MalEcrite},
        {"T08:30", RefusDate::MalEcrite},
    };
    for (const CasDate& c : cas) {
        const DateLue lue = LireDateHeure(c.texte);
        EXPECT_EQ(lue.refus, c.refus) << c.texte;
        if (c.refus == RefusDate::Aucun) {
            EXPECT_EQ(lue.date, c.date) << c.texte;
        }
    }
}

// Checked while compiling, which also holds LireDateHeure and EncodeDate to being usable in
// constant expressions: if either stopped being so, this file would no longer build.
static_assert(LireDateHeure("2012-12-14T08:30:00+01:00").date == EncodeDate(2012, 12, 14));
static_assert(LireDateHeure("2012-12-14 25:00").refus == RefusDate::HeureMalEcrite);

// The limit is 4000000 in either direction and applies to the value, so leading zeros do not use
// it up: 28 digits that amount to 4000000 pass, while 4000001 is refused. A number too long for an
// integer is still HorsLimites and not MalEcrit, because it is made of digits. One sign at most is
// taken, with at least one digit after it.
TEST(Grammaire, NumbersOfDaysTakeASignAndLeadingZeros) {
    const std::pair<std::string_view, DecalageLu> cas[] = {
        {"10", {10, RefusNombre::Aucun}},
        {"+10", {10, RefusNombre::Aucun}},
        {"-10", {-10, RefusNombre::Aucun}},
        {"000000000010", {10, RefusNombre::Aucun}},
        {"0000000000010", {10, RefusNombre::Aucun}},
        {"-0000000000000000000004000000", {-4'000'000, RefusNombre::Aucun}},
        {"0", {0, RefusNombre::Aucun}},
        {"4000001", {0, RefusNombre::HorsLimites}},
        {"-99999999999999999999999", {0, RefusNombre::HorsLimites}},
        {"", {0, RefusNombre::MalEcrit}},
        {"-", {0, RefusNombre::MalEcrit}},
        {"+-1", {0, RefusNombre::MalEcrit}},
        {"1.5", {0, RefusNombre::MalEcrit}},
        {" 1", {0, RefusNombre::MalEcrit}},
    };
    for (const auto& [texte, attendu] : cas) {
        const DecalageLu lu = LireNombreDeJours(texte);
        EXPECT_EQ(lu.refus, attendu.refus) << texte;
        // Compared on refusals too: valeur must then be 0, which is also what an accepted "0"
        // gives, so only refus tells the two apart.
        EXPECT_EQ(lu.valeur, attendu.valeur) << texte;
    }
}

// Unlike a year inside a date, a year alone needs no four digits, so "1" is read. Unlike a number
// of days it takes no sign, so "-2024" is badly written and not out of range.
TEST(Grammaire, YearsAloneTakeLeadingZeros) {
    const std::pair<std::string_view, AnneeLue> cas[] = {
        {"2024", {2024, RefusNombre::Aucun}},
        {"000000002024", {2024, RefusNombre::Aucun}},
        {"0000000000002024", {2024, RefusNombre::Aucun}},
        {"1", {1, RefusNombre::Aucun}},
        {"9999", {9999, RefusNombre::Aucun}},
        {"0", {0, RefusNombre::HorsLimites}},
        {"0000", {0, RefusNombre::HorsLimites}},
        {"10000", {0, RefusNombre::HorsLimites}},
        {"-2024", {0, RefusNombre::MalEcrit}},
        {"deux-mille", {0, RefusNombre::MalEcrit}},
    };
    for (const auto& [texte, attendu] : cas) {
        const AnneeLue lue = LireAnneeSeule(texte);
        EXPECT_EQ(lue.refus, attendu.refus) << texte;
        // A refused year must come back as 0, the value that DatePaques and List_jour_feries take
        // for the current year, so refus has to be looked at before annee is passed on.
        EXPECT_EQ(lue.annee, attendu.annee) << texte;
    }
}

}  // namespace
}  // namespace ouvrables
