#pragma once

#include <QByteArray>
#include <QStringList>
#include <concepts>
#include <vector>

namespace client {

/// One field of a form. Every value travels as text: numbers without the locale, flags as "1" and "0".
struct FormField {
    FormField(QString name, QString value) : name(std::move(name)), value(std::move(value)) {}
    FormField(QString name, std::integral auto number) : FormField(std::move(name), QString::number(+number)) {}
    FormField(QString name, std::floating_point auto number)
        : FormField(std::move(name), QString::number(number, 'g', 7)) {}

    bool operator==(const FormField&) const = default;

    QString name;
    QString value;
};

/// The fields in the order in which they are sent: `{{"generateId", id}, {"progress", 3}}`.
using Form = std::vector<FormField>;

inline constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

/// The last field of a form that books something: an id of the request's own. A server that knows the field answers a
/// repeat of the id with its first answer, and says that it knows it by appending the id to its replies.
inline constexpr char kRequestIdField[] = "requestId";
/// The ids that the game makes: 32 lowercase hexadecimal digits.
bool IsRequestId(const QString& text);

QByteArray EncodeForm(const Form& form);
Form DecodeForm(const QByteArray& body);
/// Reads percent escapes as UTF-8 and '+' as a space.
QString Unescape(QByteArray text);

}  // namespace client
