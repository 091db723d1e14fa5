// A stand-in for a copy of the program in the single-copy test: it asks the real window
// services whether another copy runs, as the program does at start, prints "running" or
// "alone", and keeps its lock until its standard input closes.
#include "ui/services/QtWindowServices.h"

#include <QCoreApplication>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    zuduze::QtWindowServices services;
    std::cout << (services.isAnotherCopyRunning() ? "running" : "alone") << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
