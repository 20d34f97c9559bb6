#include "window/simulation_vrax.hpp"

#include <exception>
#include <iostream>

// The program takes no arguments; an exception that escapes the application
// (its start-up, or a quit chosen at the toolkit's error dialog) ends it with status 1.
int main() {
    try {
        SIMULATION_VRAX application;
        application.make_and_launch();
    } catch (const std::exception& error) {
        std::cerr << "korvesta: " << error.what() << '\n';
        return 1;
    } catch (...) {
        std::cerr << "korvesta: unknown error\n";
        return 1;
    }
    return 0;
}
