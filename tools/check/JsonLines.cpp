/*
 * Reads questions from standard input one line at a time, hands each parsed object to a callback,
 * and prints the object that comes back. The field readers report a bad question by throwing
 * std::invalid_argument, which the loop in AnswerLines turns into the answer, so a verb needs no
 * error handling of its own. Field lets an absent key through as undefined, and each reader built
 * on it decides whether that means an empty value or an error.
 */
#include "JsonLines.h"

#include <QJsonDocument>
#include <iostream>
#include <stdexcept>

namespace check {
namespace {

// Text that does not parse gives a null document, so broken syntax, an empty line and a top-level
// array all end in the same message.
QJsonObject Parse(const std::string& line) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line));
    if (!document.isObject()) throw std::invalid_argument("not a JSON object");
    return document.object();
}

// An explicit null is a value of another type, not an absent one: {"hand":null} throws here, while
// {} gives undefined.
QJsonValue Field(const QJsonObject& object, const char* key, QJsonValue::Type type) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isUndefined() && value.type() != type) throw std::invalid_argument(std::string("wrong type of ") + key);
    return value;
}

QJsonValue RequiredField(const QJsonObject& object, const char* key, QJsonValue::Type type) {
    const QJsonValue value = Field(object, key, type);
    if (value.isUndefined()) throw std::invalid_argument(std::string("no ") + key);
    return value;
}

}  // namespace

void PrintLine(const QJsonObject& object) {
    // Flushed, so that a caller may wait for each answer before it asks again.
    std::cout << QJsonDocument(object).toJson(QJsonDocument::Compact).constData() << std::endl;
}

int AnswerLines(const QStringList& arguments, const std::function<QJsonObject(const QJsonObject&)>& answer) {
    if (!arguments.isEmpty()) {
        std::cerr << "this verb takes no arguments: it reads standard input\n";
        return kUsageExitCode;
    }
    // Empty lines are answered too, with an error, so that answers and input lines stay paired one
    // to one.
    for (std::string line; std::getline(std::cin, line);) {
        try {
            PrintLine(answer(Parse(line)));
        } catch (const std::exception& failure) {
            PrintLine({{"error", failure.what()}});
        }
    }
    return 0;
}

std::string TextOf(const QJsonObject& object, const char* key) {
    return Field(object, key, QJsonValue::String).toString().toStdString();
}

QJsonArray ListOf(const QJsonObject& object, const char* key) {
    return Field(object, key, QJsonValue::Array).toArray();
}

QJsonObject ObjectOf(const QJsonObject& object, const char* key) {
    return Field(object, key, QJsonValue::Object).toObject();
}

bool FlagOf(const QJsonObject& object, const char* key) {
    return RequiredField(object, key, QJsonValue::Bool).toBool();
}

int IndexOf(const QJsonObject& object, const char* key, int count) {
    // A number that is not whole also becomes -1 and fails the range check: with a count of 4, 3
    // passes, while 4 and 1.5 throw.
    const int index = RequiredField(object, key, QJsonValue::Double).toInt(-1);
    if (index < 0 || index >= count) throw std::invalid_argument(std::string(key) + " is out of range");
    return index;
}

int CountOf(const QJsonObject& object, const char* key) {
    const QJsonValue value = Field(object, key, QJsonValue::Double);
    // Tested before toInt, which would turn an absent value into -1 and have it refused.
    if (value.isUndefined()) return 0;
    const int count = value.toInt(-1);
    if (count < 0) throw std::invalid_argument(std::string(key) + " is no whole number from 0 up");
    return count;
}

}  // namespace check
