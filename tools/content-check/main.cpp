// content-check [CONTENT_DIR]: checks the shipped content (default: the content
// folder of the source tree this was built from) and exits 1 on any problem.
#include <iostream>

#include "tools/content-check/ContentCheck.h"

#ifndef DEEPREEL_CONTENT_DIR
#define DEEPREEL_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : DEEPREEL_CONTENT_DIR;
    const contentcheck::Report report = contentcheck::CheckContentFolder(dir);
    for (const std::string& note : report.notes) std::cout << "note: " << note << "\n";
    for (const auto& problem : report.problems) {
        std::cout << contentcheck::FormatProblem(problem) << "\n";
    }
    std::cout << "content check of " << dir.string() << ": " << report.problems.size()
              << (report.problems.size() == 1 ? " problem" : " problems") << "\n";
    return report.Passed() ? 0 : 1;
}
