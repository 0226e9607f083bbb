// kelvarion3d-cli: inspect, check and export projects without the window.
#include "TavikCliCommands.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        return RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kelvarion3d-cli: " << e.what() << "\n";
        return kCliFailure;
    }
}
