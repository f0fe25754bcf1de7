/*
 * The constructor lists the keys; Create then turns each into tiles, has its shanten computed and
 * appends one line to the output file. It gives up a frame before and after each shanten search,
 * so a long run does not block the program.
 */
#include "devtools/shapes/IndexCreater.h"

#include "devtools/shapes/CombinationOutPut.h"
#include "devtools/shapes/OutputFile.h"
#include "platform/Log.h"
#include "rules/shanten/DevAnalysis.h"
#include "rules/shanten/ShantenUtil.h"

namespace devtools {

// A key is a five-digit number in base five.
IndexCreater::IndexCreater() {
    constexpr int kBase = rules::kCopyCount + 1;
    constexpr int kFirst = kBase * kBase * kBase * kBase;
    // Starting at 625 keeps the first digit above 0, and stopping before 3125 keeps the length at
    // five. The key 11444 passes, as 1 + 1 + 4 + 4 + 4 = 14.
    for (int number = kFirst; number < kFirst * kBase; ++number) {
        int tiles = 0;
        for (int rest = number; rest > 0; rest /= kBase) tiles += rest % kBase;
        if (tiles == CombinationOutPut::kFullHand && number % kBase != 0) data << QString::number(number, kBase);
    }
}

scene::Routine IndexCreater::Create(QStringList keys) {
    OutputFile file("IndexShanten.txt");
    for (int i = 0; i < keys.size(); ++i) {
        const rules::HaiList hand = rules::ShantenUtil::IndexToTeHai(keys[i].toStdString());
        co_await scene::NextFrame();
        const int shanten = rules::ShantenUtil::GetBestShanten(hand, {}, true);
        co_await scene::NextFrame();
        file.Append(QString("dict.Add (%1,%2);\n").arg(keys[i]).arg(shanten));
        platform::Log(QString("progress%1").arg(i));
    }
    file.Finish();
}

}  // namespace devtools
