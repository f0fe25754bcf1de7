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

QByteArray EncodeForm(const Form& form);
Form DecodeForm(const QByteArray& body);
/// Reads percent escapes as UTF-8 and '+' as a space.
QString Unescape(QByteArray text);

}  // namespace client
