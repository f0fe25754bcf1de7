/*
 * Writes a form as percent-encoded pairs joined by '&', and reads such a body back in the same
 * order, repeated names included.
 */
#include "client/request/Form.h"

#include <QByteArrayList>
#include <algorithm>

namespace client {

QByteArray EncodeForm(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form) {
        fields << name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    }
    return fields.join('&');
}

Form DecodeForm(const QByteArray& body) {
    Form form;
    for (const QByteArray& field : body.split('&')) {
        if (field.isEmpty()) continue;
        const qsizetype equals = field.indexOf('=');
        if (equals < 0) {
            form.emplace_back(Unescape(field), QString());
        } else {
            // Only the first '=' divides: "a=b=c" gives the name "a" and the value "b=c".
            form.emplace_back(Unescape(field.left(equals)), Unescape(field.mid(equals + 1)));
        }
    }
    return form;
}

bool IsRequestId(const QString& text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

QString Unescape(QByteArray text) {
    // The plus signs go first: an escaped "%2B" would otherwise become a plus and then wrongly a
    // space.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

}  // namespace client
