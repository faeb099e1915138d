// The readers of the rules text, given Source::Option, refuse a value with the
// report tool's own message for that option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ArgumentsRapport.h"
#include "core/LectureRegles.h"

namespace ouvrables {
namespace {

// The tool's message for an option's value, given with a valid period.
std::string MessageOutil(std::vector<std::string_view> arguments,
                         std::vector<std::string_view> periode = {"2024-01-01", "2024-12-31"}) {
    // The period goes after the options. A caller replaces it to have a date refused instead of an
    // option's value.
    arguments.insert(arguments.end(), periode.begin(), periode.end());
    const auto lu = LireArguments(arguments);
    if (!std::holds_alternative<ErreurArguments>(lu)) return "accepté";
    return std::get<ErreurArguments>(lu).message;
}

// Gives the same word as MessageOutil for an accepted value, so a value that one side accepts and
// the other refuses fails the comparison.
template <class T>
std::string Message(const LuOuErreur<T>& lu) {
    return std::holds_alternative<ErreurRegles>(lu) ? std::get<ErreurRegles>(lu).message
                                                    : "accepté";
}

TEST(MessagesOptions, CommeLOutil) {
    for (const std::string_view ensemble : {"legau", "", "Legaux"})
        EXPECT_EQ(Message(LireEnsembleRegle(ensemble, Source::Option)),
                  MessageOutil({"--feries", ensemble}));
    // These mix wrong shapes, such as "12/24", with well-formed days that do not exist, such as
    // "02-30" or 29 February 2023.
    for (const std::string_view jour :
         {"12/24", "1-2", "02-30", "13-01", "2023-02-29", "0000-01-01", "2024-1-01", "x"})
        EXPECT_EQ(Message(LireJourAjouteRegle(jour, Source::Option)),
                  MessageOutil({"--ferie", jour}));
    for (const std::string_view semaine : {"lun-vem", "ven-lun", "lun,dim-jeu", ",", "Lun"})
        EXPECT_EQ(Message(LireSemaineRegle(semaine, Source::Option)),
                  MessageOutil({"--semaine", semaine}));
    EXPECT_EQ(Message(LireCleRegle("lundi")), MessageOutil({"--sans", "lundi"}));

    // The key is a known one, but 26 December is not in the legal set, so the refusal depends on
    // the rules as well as on the text. The tool is therefore given the set along with the key.
    Regles legaux;
    legaux.feries = EnsembleFeries::Legaux;
    const auto retrait = RetirerCle(CleFerie::SaintEtienne, "saint-etienne", legaux);
    // std::get below would throw if the removal had been accepted.
    ASSERT_TRUE(std::holds_alternative<ErreurRegles>(retrait));
    EXPECT_EQ(std::get<ErreurRegles>(retrait).message,
              MessageOutil({"--feries", "legaux", "--sans", "saint-etienne"}));
    // The bad date is given to the tool as the start of the period, with a valid end, so the
    // message can only concern the start.
    for (const std::string_view date : {"2024-02-30", "10000-01-01", "2024/01/01"})
        EXPECT_EQ(Message(LireDateTexte(date)), MessageOutil({"--total"}, {date, "2024-12-31"}));
}

}  // namespace
}  // namespace ouvrables
