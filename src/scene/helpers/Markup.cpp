/*
 * Escapes the whole text first, then turns the escaped forms of the few known tags back into real
 * ones.
 */
#include "scene/helpers/Markup.h"

#include <QRegularExpression>

namespace scene {

QString ToStyledText(const QString& markup) {
    // "#11223344" becomes "#44112233"; without an alpha the second group is empty and the colour
    // stays as it is.
    static const QRegularExpression color("&lt;color=#([[:xdigit:]]{6})([[:xdigit:]]{2})?&gt;");
    static const QRegularExpression bold("&lt;(/?b)&gt;");
    return markup.toHtmlEscaped()
        .replace(color, R"(<font color="#\2\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace(bold, R"(<\1>)")
        .replace("  ", " &nbsp;")
        .replace(u'\u3000', "&#12288;")  // Styled text would collapse it like any other space.
        .replace('\n', "<br>");
}

}  // namespace scene
