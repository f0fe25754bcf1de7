/*
 * Films the plans one after another and prints a tab-separated row for each that succeeds, while
 * progress goes to the error stream.
 */
#include <iostream>

#include "../Verbs.h"
#include "Director.h"

namespace hands {
namespace {

constexpr int kMostTakes = 1000;

/// The columns that `online::LocalTvData` reads.
QStringList Columns(const VideoPlan& plan, const Director::Upload& upload) {
    const QString time = plan.uploadTime;
    QStringList columns = {QString::number(plan.id), "0", MIRUTEO_VERSION};
    for (const char* field :
         {"description", "han", "data", "platform", "point", "filterYaku", "filterYakuman", "manganType"}) {
        // A field that was not uploaded becomes an empty column, so those after it keep their
        // places.
        columns << upload[field];
    }
    return columns << time.section(' ', 0, 0) << time;
}

bool Film(const VideoPlan& plan) {
    Director director(plan);
    for (int take = 1; take <= kMostTakes; ++take) {
        if (const auto upload = director.Take()) {
            // Flushing each row keeps the finished videos even if a later one stops the program.
            std::cout << Columns(plan, *upload).join('\t').toStdString() << std::endl;
            std::cerr << plan.hand << ": take " << take << '\n';
            return true;
        }
    }
    std::cerr << plan.hand << ": no take came out as planned\n";
    return false;
}

}  // namespace

int Videos() {
    // A failed plan does not stop the others; the result is 0 if all were filmed and 1 otherwise.
    return std::ranges::count_if(VideoPlans(), Film) != std::ssize(VideoPlans());
}

}  // namespace hands
