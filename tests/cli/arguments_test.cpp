// The report tool's command line, read in process.
#include <gtest/gtest.h>

#include <vector>

#include "cli/ArgumentsRapport.h"

namespace ouvrables {
namespace {

ResultatArguments Lire(std::vector<std::string_view> arguments) {
    return LireArguments(arguments);
}

TEST(Arguments, AcceptedForms) {
    const auto simple = Lire({"2012-12-14", "2013-01-09"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(simple));
    const auto& a = std::get<ArgumentsRapport>(simple);
    EXPECT_EQ(a.action, ArgumentsRapport::Action::Rapport);
    EXPECT_EQ(a.debut, EncodeDate(2012, 12, 14));
    EXPECT_EQ(a.fin, EncodeDate(2013, 1, 9));

    const auto options = Lire({"--total", "0001-01-01", "--format", "d.M.yyyy", "9999-12-31"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(options));
    const auto& b = std::get<ArgumentsRapport>(options);
    EXPECT_EQ(b.action, ArgumentsRapport::Action::Total);
    EXPECT_EQ(b.motif.Texte(b.debut), "1.1.0001");
    EXPECT_EQ(b.fin, EncodeDate(9999, 12, 31));

    const auto egal = Lire({"--format=yyyy", "2012-02-29", "2012-02-28"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(egal));
    EXPECT_EQ(std::get<ArgumentsRapport>(egal).motif.Texte(EncodeDate(2012, 2, 29)), "2012");

    const auto aide = Lire({"--help", "n'importe quoi"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(aide));
    EXPECT_EQ(std::get<ArgumentsRapport>(aide).action, ArgumentsRapport::Action::Aide);
}

struct CasRefus {
    std::vector<std::string_view> arguments;
    const char* extrait;  // part of the message that says what is wrong
};

const CasRefus kRefus[] = {
    {{"2012-12-1", "2013-01-09"}, "date mal écrite « 2012-12-1 »"},
    {{"14/12/2012", "2013-01-09"}, "date mal écrite « 14/12/2012 »"},
    {{"2012-12-14", "2013-1-09"}, "AAAA-MM-JJ"},
    {{"2012-12-14", " 2013-01-09"}, "date mal écrite"},
    {{"2012-12-14", "+2013-01-09"}, "date mal écrite"},
    {{"2012-12-14", "2013\n01-09"}, "« 2013\\x0a01-09 »"},  // found by fuzzing
    {{"--\x1b[31m"}, "« --\\x1b[31m »"},
    {{"2012-12-14", "02013-01-09"}, "date mal écrite"},
    {{"2023-02-30", "2023-03-01"}, "date impossible « 2023-02-30 »"},
    {{"2023-13-01", "2023-03-01"}, "date impossible"},
    {{"2023-00-10", "2023-03-01"}, "date impossible"},
    {{"0000-01-01", "2013-01-09"}, "années acceptées de 0001 à 9999"},
    {{"2012-12-14", "10000-01-01"}, "année hors limites"},
    {{"2012-12-14", "99999999999999999999-01-01"}, "année hors limites"},
    {{}, "il manque les dates DEBUT et FIN"},
    {{"2012-12-14"}, "il manque la date FIN"},
    {{"2012-12-14", "2013-01-09", "2014-01-01"}, "argument en trop « 2014-01-01 »"},
    {{"--totale", "2012-12-14", "2013-01-09"}, "option inconnue « --totale »"},
    {{"-t", "2012-12-14", "2013-01-09"}, "option inconnue"},
    {{"2012-12-14", "2013-01-09", "--format"}, "--format attend un motif"},
    {{"--format", "", "2012-12-14", "2013-01-09"}, "motif de date vide"},
    {{"--format=", "2012-12-14", "2013-01-09"}, "motif de date vide"},
    {{"--format", "dd\nMM", "2012-12-14", "2013-01-09"}, "« dd\\x0aMM » : il ne peut pas"},
    {{"--format=\tyyyy", "2012-12-14", "2013-01-09"}, "caractère de contrôle"},
};

TEST(Arguments, RefusalsSayWhatIsWrong) {
    for (const CasRefus& cas : kRefus) {
        const auto lu = Lire(cas.arguments);
        ASSERT_TRUE(std::holds_alternative<ErreurArguments>(lu)) << cas.extrait;
        const std::string& message = std::get<ErreurArguments>(lu).message;
        EXPECT_NE(message.find(cas.extrait), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(Arguments, DoubleDashEndsOptions) {
    const auto lu = Lire({"--", "2012-12-14", "2013-01-09"});
    ASSERT_TRUE(std::holds_alternative<ArgumentsRapport>(lu));
}

TEST(DateIso, WritesBackWhatItReads) {
    for (const char* texte : {"0001-01-01", "2012-02-29", "9999-12-31", "0476-09-04"}) {
        const auto lu = LireDateIso(texte);
        ASSERT_TRUE(std::holds_alternative<Date>(lu)) << texte;
        EXPECT_EQ(EcrireDateIso(std::get<Date>(lu)), texte);
    }
}

}  // namespace
}  // namespace ouvrables
