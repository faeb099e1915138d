// Replays a fuzz corpus as a plain test: every file of the given folders (or
// the given files) goes once through the target.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

namespace {

void Rejouer(const std::filesystem::path& fichier) {
    std::ifstream flux{fichier, std::ios::binary};
    const std::vector<char> octets{std::istreambuf_iterator<char>{flux}, {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
}

}  // namespace

int main(int argc, char** argv) {
    int nombre = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path chemin{argv[i]};
        if (std::filesystem::is_directory(chemin)) {
            for (const auto& entree : std::filesystem::directory_iterator{chemin}) {
                Rejouer(entree.path());
                ++nombre;
            }
        } else {
            Rejouer(chemin);
            ++nombre;
        }
    }
    std::printf("%d entrées rejouées\n", nombre);
    return nombre > 0 ? 0 : 1;
}
