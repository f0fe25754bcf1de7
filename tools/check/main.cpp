/*
 * Runs the verb named by the first argument and returns its exit code; without a known verb it
 * prints the usage to standard error. The table of verbs feeds both the lookup and the help, so a
 * new verb needs one entry there.
 */
#include <QCoreApplication>
#include <iostream>
#include <string_view>

#include "JsonLines.h"
#include "Verbs.h"

namespace {

struct Verb {
    std::string_view name;
    // Takes just the arguments that follow the verb's name.
    int (*run)(const QStringList& arguments);
    std::string_view help;
};

constexpr Verb kVerbs[] = {
    {"shanten", check::Shanten, R"(reads {"hand","melds"} and answers {"shanten"})"},
    {"score", check::Score,
     R"(reads {"hand","melds","win","tsumo","seat","round","dora","ura","flags"} and the optional {"rules","honba","streak"}, and answers {"point","han","fu","yaku"})"},
    {"play", check::Play,
     R"(--games N --seed S [--random-rules]: four computers play; prints each hand's "record" and "streak", and its points "before" and "after")"},
    {"replay", check::Replay,
     R"(reads {"record"} and the optional {"streak"}, and answers {"after","depositAfter"} or {"error"})"},
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QStringList arguments;
    // Skips the program's name and the verb.
    for (int index = 2; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
    for (const Verb& verb : kVerbs) {
        // The count is tested first, because argv[1] is a null pointer when no argument is given,
        // and no string_view can be made from that.
        if (argc > 1 && verb.name == argv[1]) return verb.run(arguments);
    }

    std::cerr << "usage: miruteo-check VERB\nInput and output are one JSON object a line; tiles are written "
                 "123m406p789s1122z.\n\n";
    for (const Verb& verb : kVerbs) std::cerr << "  " << verb.name << "\n      " << verb.help << '\n';
    return check::kUsageExitCode;
}
