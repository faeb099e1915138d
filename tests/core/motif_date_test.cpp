// Date text from patterns, and plain decimal integers.
#include <gtest/gtest.h>

#include "core/MotifDate.h"
#include "core/Rapport.h"

namespace ouvrables {
namespace {

// One pattern, the date to write with it and the exact text expected.
struct CasMotif {
    const char* motif;
    Date date;
    const char* attendu;
};

// Letters are taken from the left, the longest token first. For 1 May, "ddd" is dd then d, giving
// "01" and "1", hence "011"; "MMM" gives "05" and "5" in the same way. "yyy" is yy, written as the
// four digits 2012, then a lone y copied as it is. Years below 1000 are padded to four digits.
const CasMotif kMotifs[] = {
    {"dd/MM/yyyy", EncodeDate(2013, 1, 9), "09/01/2013"},
    {"dd/MM/yyyy", EncodeDate(1, 1, 1), "01/01/0001"},
    {"dd/MM/yyyy", EncodeDate(9999, 12, 31), "31/12/9999"},
    {"d/M/yyyy", EncodeDate(2013, 1, 9), "9/1/2013"},
    {"M/d/yy", EncodeDate(1912, 12, 14), "12/14/1912"},  // yy is widened
    {"yyyy-MM-dd", EncodeDate(476, 9, 4), "0476-09-04"},
    {"dd.MM.yyyy", EncodeDate(2012, 12, 14), "14.12.2012"},
    {"d 'de' M", EncodeDate(2012, 5, 1), "1 de 5"},  // quoted text is literal
    {"dd''MM", EncodeDate(2012, 5, 1), "01'05"},     // '' is one quote
    {"d 'dd", EncodeDate(2012, 5, 1), "1 dd"},       // an open quote runs to the end
    {"ddd MMM", EncodeDate(2012, 5, 1), "011 055"},  // greedy runs of letters
    {"y yyy", EncodeDate(2012, 5, 1), "y 2012y"},    // a lone y is literal
    {"é: d", EncodeDate(2012, 5, 1), "é: 1"},
    {"'d'd", EncodeDate(2012, 5, 1), "d1"},
};

TEST(MotifDate, FormatsEveryToken) {
    for (const CasMotif& cas : kMotifs) {
        SCOPED_TRACE(cas.motif);
        const auto motif = MotifDate::Lire(cas.motif);
        // The pattern is dereferenced on the next line, so a refused one must end the test here.
        ASSERT_TRUE(motif.has_value());
        EXPECT_EQ(motif->Texte(cas.date), cas.attendu);
    }
}

// A pattern has to write at least one part of the date. An empty one has its own reason; the
// others hold only literals. "'dd/MM/yyyy'" is refused because its quotes turn the tokens into
// plain text, and "y" because a single y is not a token.
TEST(MotifDate, PatternWritingNoPartOfTheDateIsRefused) {
    const std::pair<const char*, RefusMotif> cas[] = {
        {"", RefusMotif::Vide},       {"x", RefusMotif::SansDate},
        {"'", RefusMotif::SansDate},  {"'abc'", RefusMotif::SansDate},
        {"''", RefusMotif::SansDate}, {"'dd/MM/yyyy'", RefusMotif::SansDate},
        {"y", RefusMotif::SansDate},  {"é:", RefusMotif::SansDate},
    };
    for (const auto& [motif, refus] : cas) {
        const MotifLu lu = MotifDate::Lire(motif);
        EXPECT_FALSE(lu.has_value()) << motif;
        // A failed read still carries its reason, so the result can be asked for it even though it
        // holds no pattern.
        EXPECT_EQ(lu.refus, refus) << motif;
    }
}

// Year 476 shows the padding to four digits, without which ISO texts would not sort by date.
TEST(MotifDate, IsoIsYearMonthDay) {
    EXPECT_EQ(MotifDate::Iso().Texte(EncodeDate(476, 9, 4)), "0476-09-04");
}

TEST(MotifDate, DefaultIsDayMonthYear) {
    EXPECT_EQ(MotifDate::ParDefaut().Texte(EncodeDate(2012, 12, 14)), "14/12/2012");
}

// Dates read back in a pattern: the one-letter tokens take one or two
// digits, the others their width; what a pattern writes, it reads.
TEST(MotifDate, ReadsBackTheDatesItWrites) {
    struct Cas {
        std::string_view motif;
        std::string_view texte;
        RefusDate refus;
        Date date{};
    };
    // The reasons separate form from meaning. "9/12/2024" fails on form, since dd wants two
    // digits; "30/02/2024" has the right form but no such day. A time after the date is accepted
    // and leaves the date unchanged, yet it is checked: "25:00" is refused. One digit too many, as
    // in "20245", is an error of the date and not the start of a time.
    const Cas cas[] = {
        {"dd/MM/yyyy", "09/12/2024", RefusDate::Aucun, EncodeDate(2024, 12, 9)},
        {"dd/MM/yyyy", "09/12/2024 08:30", RefusDate::Aucun, EncodeDate(2024, 12, 9)},
        {"dd/MM/yyyy", "09/12/2024T08:30:00Z", RefusDate::Aucun, EncodeDate(2024, 12, 9)},
        {"d/M/yyyy", "9/12/2024", RefusDate::Aucun, EncodeDate(2024, 12, 9)},
        {"d/M/yyyy", "09/1/2024", RefusDate::Aucun, EncodeDate(2024, 1, 9)},
        {"dd.MM.yy", "29.02.2024", RefusDate::Aucun, EncodeDate(2024, 2, 29)},  // yy reads yyyy
        {"yyyyMMdd", "20241209", RefusDate::Aucun, EncodeDate(2024, 12, 9)},
        {"'le' d MM yyyy", "le 9 12 2024", RefusDate::Aucun, EncodeDate(2024, 12, 9)},
        {"dd/MM/yyyy", "9/12/2024", RefusDate::MalEcrite},
        {"dd/MM/yyyy", "09-12-2024", RefusDate::MalEcrite},
        {"dd/MM/yyyy", "09/12/24", RefusDate::MalEcrite},
        {"dd/MM/yyyy", "09/12/20245", RefusDate::MalEcrite},
        {"dd/MM/yyyy", "", RefusDate::MalEcrite},
        {"dd/MM/yyyy", "30/02/2024", RefusDate::Impossible},
        {"dd/MM/yyyy", "01/13/2024", RefusDate::Impossible},
        {"dd/MM/yyyy", "01/01/0000", RefusDate::AnneeHorsLimites},
        {"dd/MM/yyyy", "09/12/2024 25:00", RefusDate::HeureMalEcrite},
    };
    for (const Cas& c : cas) {
        const MotifLu motif = MotifDate::Lire(c.motif);
        // Being a valid pattern is not enough to read with: it must also be able to yield a whole
        // date.
        ASSERT_TRUE(motif && motif->LitUneDate()) << c.motif;
        const DateLue lue = motif->Relire(c.texte);
        EXPECT_EQ(lue.refus, c.refus) << c.motif << " " << c.texte;
        // Refused cases leave the date at its default, so it is compared only when a reading is
        // expected to succeed.
        if (c.refus == RefusDate::Aucun) {
            EXPECT_EQ(lue.date, c.date) << c.motif << " " << c.texte;
            // Writes the date in its own pattern and reads it again, which covers the canonical
            // form as well as the text given in the case, such as "9/1/2024" beside "09/1/2024".
            EXPECT_EQ(motif->Relire(motif->Texte(c.date)).date, c.date) << c.motif;
        }
    }
    // These patterns can write text but cannot give back one date: the first has no year, the
    // second no day, the third gives the day twice and the last has only the year.
    for (const std::string_view partiel : {"dd/MM", "MM/yyyy", "dd/dd/MM/yyyy", "yyyy"})
        EXPECT_FALSE(MotifDate::Lire(partiel)->LitUneDate()) << partiel;
}

// Digits come without grouping, so 3051234 has no separator, and a negative number keeps its sign.
TEST(Decimal, PlainDigits) {
    const std::pair<long long, const char*> cas[] = {
        {0, "0"}, {7, "7"}, {21, "21"}, {2012, "2012"}, {3051234, "3051234"}, {-12, "-12"}};
    for (const auto& [nombre, texte] : cas) EXPECT_EQ(Decimal(nombre), texte);
}

}  // namespace
}  // namespace ouvrables
