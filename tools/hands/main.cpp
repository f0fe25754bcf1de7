/*
 * Runs the one verb named on the command line and returns its exit code, or prints the usage to
 * standard error.
 */
#include <QCoreApplication>
#include <iostream>
#include <string_view>

#include "Verbs.h"

namespace {

constexpr int kUsageExitCode = 2;

struct Verb {
    std::string_view name;
    // Verbs here take no arguments; tell, for one, reads standard input.
    int (*run)();
    std::string_view help;
};

constexpr Verb kVerbs[] = {
    {"tell", hands::Tell, "reads lines that hold a hand record, and tells what each seat was dealt, drew and let go"},
    {"tutorials", hands::Tutorials, "arranges the hands of the tutorials: assets/hands/tutorials.txt"},
    {"videos", hands::Videos, "films the yaku videos: assets/hands/videos.tsv"},
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    for (const Verb& verb : kVerbs) {
        // Exactly one argument is accepted, so a verb followed by anything else also ends in the
        // usage text.
        if (argc == 2 && verb.name == argv[1]) return verb.run();
    }

    std::cerr << "usage: miruteo-hands VERB\n\n";
    for (const Verb& verb : kVerbs) std::cerr << "  " << verb.name << "\n      " << verb.help << '\n';
    return kUsageExitCode;
}
