// Built with the project's flags, this program reads into a buffer of known
// size with a length known only at run time, a call that _FORTIFY_SOURCE
// checks, so that the installation test can see the fortification at work;
// the programs themselves make no such call.
#include <cstdio>

int main(int argc, char**) {
    char tampon[16] = {};
    if (std::fgets(tampon, argc * 4, stdin) != nullptr) std::puts(tampon);
    return 0;
}
