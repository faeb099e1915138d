// The report tool as a process: output streams and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Processus.h"

namespace {

using ouvrables::support::Sortie;

Sortie Executer(const std::vector<std::string>& arguments) {
    return ouvrables::support::Executer(OUTIL_RAPPORT, arguments);
}

TEST(OutilRapport, InitialPeriodReport) {
    const Sortie s = Executer({"2012-12-14", "2013-01-09"});
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.err, "");
    std::vector<std::string> lignes;
    std::istringstream flux{s.out};
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    ASSERT_EQ(lignes.size(), 45U);
    EXPECT_EQ(s.out.back(), '\n');
    EXPECT_EQ(lignes[0], "=============================");
    EXPECT_EQ(lignes[15], "08/04/2012 - Pâques");
    EXPECT_EQ(lignes[43], " ==> Nombre de jours ouvrables dans la période choisie : 21 jours");
}

TEST(OutilRapport, TotalOnly) {
    EXPECT_EQ(Executer({"--total", "2012-01-01", "2012-12-31"}).out, "306\n");
    EXPECT_EQ(Executer({"--total", "2013-01-09", "2012-12-14"}).out, "0\n");
}

TEST(OutilRapport, WholeCalendar) {
    // The total counted day by day by a separate script.
    EXPECT_EQ(Executer({"--total", "0001-01-01", "9999-12-31"}).out, "3057637\n");
    const Sortie s = Executer({"0001-01-01", "9999-12-31"});
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(std::count(s.out.begin(), s.out.end(), '\n'), 4 + 9999 * 19 + 3);
    EXPECT_NE(s.out.find("\n01/01/0001\n31/12/9999\n"), std::string::npos);
    EXPECT_NE(s.out.find("\n ** 306 pour ouvrables dans l'année 9999\n"), std::string::npos);
    EXPECT_TRUE(
        s.out.ends_with(" ==> Nombre de jours ouvrables dans la période choisie : 3057637 jours\n"
                        "====================================\n"));
}

TEST(OutilRapport, PatternOption) {
    const Sortie s = Executer({"--format", "yyyy-MM-dd", "2013-01-05", "2013-01-05"});
    EXPECT_EQ(s.code, 0);
    EXPECT_NE(s.out.find("\n2013-01-05\n2013-01-05\n"), std::string::npos);
}

TEST(OutilRapport, HelpAndVersionExitZero) {
    const Sortie aide = Executer({"--help"});
    EXPECT_EQ(aide.code, 0);
    EXPECT_NE(aide.out.find("usage : jours-ouvrables-rapport"), std::string::npos);
    const Sortie version = Executer({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("jours-ouvrables-rapport ", 0), 0U);
}

TEST(OutilRapport, RefusedArgumentsExitTwoWithNothingOnStdout) {
    const std::vector<std::vector<std::string>> refus = {
        {"2023-02-30", "2023-03-01"},
        {"0000-01-01", "2013-01-01"},
        {"2012-12-14"},
        {"2012-12-14", "2013-01-09", "x"},
        {"--bogus", "2012-12-14", "2013-01-09"},
        {"--format", "", "2012-12-14", "2013-01-09"},
        {"2012-12-14", "2013-01-09", "--format"}};
    for (const auto& arguments : refus) {
        const Sortie s = Executer(arguments);
        EXPECT_EQ(s.code, 2) << arguments[0];
        EXPECT_EQ(s.out, "") << arguments[0];
        EXPECT_EQ(s.err.rfind("jours-ouvrables-rapport : ", 0), 0U) << s.err;
        EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << s.err;
    }
}

// Under a small address space the list of 20,000 arguments no longer fits:
// the tool must end with its one line and exit 1, not abort. The limit leaves
// the program room to load and to set up its exceptions (about 6.2 MB for
// this build) but not the list (about 7 MB). A sanitizer's shadow memory
// needs far more room than the limit, so the test is left to plain builds.
TEST(OutilRapport, MemoryRunningOutWhileListingTheArguments) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limited under AddressSanitizer";
#else
    std::vector<std::string> arguments{"--as=" + std::to_string(6600 * 1024), OUTIL_RAPPORT};
    arguments.insert(arguments.end(), 20000, "--total");
    arguments.insert(arguments.end(), {"2024-01-01", "2024-12-31"});
    const Sortie s = ouvrables::support::Executer("/usr/bin/prlimit", arguments);
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.out, "");
    EXPECT_EQ(s.err, "jours-ouvrables-rapport : mémoire insuffisante\n");
#endif
}

TEST(OutilRapport, WriteFailureIsReported) {
    // /dev/full accepts no byte: the tool must say so and fail, not exit 0.
    const std::string commande =
        std::string(OUTIL_RAPPORT) + " 2012-01-01 2012-12-31 >/dev/full 2>/dev/null";
    const int statut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 1);
}

}  // namespace
