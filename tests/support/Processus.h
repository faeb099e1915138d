// Starting a program and collecting what it writes, for the tests and the
// benchmarks that run one of ours as a process.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ouvrables::support {

struct Sortie {
    int code = -1;  // exit status; -1 when the program did not start or was killed
    std::string out;
    std::string err;
};

// Called with each line of standard output, without its '\n', as soon as it arrives.
using ParLigne = std::function<void(std::string_view ligne)>;

// Runs `programme` with `arguments`, `entree` on its standard input, and waits
// for its end. Standard output comes through a pipe; standard input and
// standard error go through unnamed temporary files, so that no pipe fills
// while the other one is read.
Sortie Executer(const std::string& programme, const std::vector<std::string>& arguments,
                std::string_view entree = {}, const ParLigne& parLigne = {});

}  // namespace ouvrables::support
