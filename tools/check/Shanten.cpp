/*
 * Answers each question with the shanten number of its hand; a new box for every line keeps
 * questions from using up each other's tiles.
 */
#include "JsonLines.h"
#include "ReadHand.h"
#include "Verbs.h"
#include "rules/shanten/ShantenUtil.h"

namespace check {

int Shanten(const QStringList& arguments) {
    return AnswerLines(arguments, [](const QJsonObject& question) -> QJsonObject {
        rules::HaiBox box;
        const rules::SeatView player = ReadHand(question, box);
        return {{"shanten", rules::ShantenUtil::GetBestShantenAll(player.teHai, player.furoList, true)}};
    });
}

}  // namespace check
