// Prints the working days of 2024 and the deadline one working day after
// 2024-04-30, under the rules text given as argument.
#include <jours-ouvrables/Regles.h>

#include <iostream>

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    const auto regles = jours_ouvrables::Regles::Lire(argc > 1 ? argv[1] : "");
    if (!regles) {
        std::cerr << regles.Message() << '\n';
        return 2;
    }
    std::cout << *regles->Compter(2024y / 1 / 1, 2024y / 12 / 31) << ' '
              << jours_ouvrables::EcrireDate(*regles->Ajouter(1, 2024y / 4 / 30)) << '\n';
}
