#pragma once

#include <QString>
#include <ostream>

// A failed expectation shows Qt's texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" =&+/:,").toStdString() << '"';
}
QT_END_NAMESPACE
