#include "client/request/Form.h"

#include <QByteArrayList>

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
            form.emplace_back(Unescape(field.left(equals)), Unescape(field.mid(equals + 1)));
        }
    }
    return form;
}

QString Unescape(QByteArray text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

}  // namespace client
