/*
 * Turns a step's markup into rich text and lists the tiles for its gaps, using one pattern for
 * both so that spaces and tiles agree in number and order.
 */
#include "shell/tutorial/TutorialScript.h"

#include <QRegularExpression>

namespace shell {
namespace {

const QRegularExpression& Gap() {
    static const QRegularExpression gap(R"(\{(\w+)\})");
    return gap;
}

}  // namespace

QString TutorialStep::Text() const {
    return QString(text).replace(Gap(), u"\u3000"_qs).replace('[', "<color=#F2C94CFF><b>").replace(']', "</b></color>");
}

QStringList TutorialStep::GapTiles() const {
    QStringList tiles;
    // Takes the name without its braces: "{5m}" gives "5m".
    for (const QRegularExpressionMatch& gap : Gap().globalMatch(QString(text))) tiles << gap.captured(1);
    return tiles;
}

}  // namespace shell
