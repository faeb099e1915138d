// The report tool as a process: output streams and exit status.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Sortie {
    int code = -1;
    std::string out;
    std::string err;
};

std::string LireTout(int fd) {
    std::string texte;
    std::array<char, 65536> tampon{};
    ssize_t n = 0;
    while ((n = read(fd, tampon.data(), tampon.size())) > 0)
        texte.append(tampon.data(), static_cast<std::size_t>(n));
    return texte;
}

// Runs the tool with the arguments, stderr going to a file so that no pipe fills.
Sortie Executer(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), OUTIL_RAPPORT);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);

    int tube[2];
    EXPECT_EQ(pipe(tube), 0);
    std::FILE* fichierErreur = std::tmpfile();
    const int err = fileno(fichierErreur);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    Sortie sortie;
    sortie.out = LireTout(tube[0]);
    close(tube[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    sortie.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    lseek(err, 0, SEEK_SET);
    sortie.err = LireTout(err);
    std::fclose(fichierErreur);
    return sortie;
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

TEST(OutilRapport, WriteFailureIsReported) {
    // /dev/full accepts no byte: the tool must say so and fail, not exit 0.
    const std::string commande =
        std::string(OUTIL_RAPPORT) + " 2012-01-01 2012-12-31 >/dev/full 2>/dev/null";
    const int statut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 1);
}

}  // namespace
