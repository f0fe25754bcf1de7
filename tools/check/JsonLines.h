#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <string>

namespace check {

inline constexpr int kUsageExitCode = 2;

void PrintLine(const QJsonObject& object);

/// A whole verb without arguments: answers each line of standard input. A line that is no object, or for which `answer`
/// throws, is answered with {"error":"…"}, and the next one is read.
int AnswerLines(const QStringList& arguments, const std::function<QJsonObject(const QJsonObject&)>& answer);

// The fields of a question. One of another type throws, and so does an absent one, except that a text, a list or an
// object is then empty.
std::string TextOf(const QJsonObject& object, const char* key);
QJsonArray ListOf(const QJsonObject& object, const char* key);
QJsonObject ObjectOf(const QJsonObject& object, const char* key);
bool FlagOf(const QJsonObject& object, const char* key);
/// A whole number from 0 to `count` - 1.
int IndexOf(const QJsonObject& object, const char* key, int count);
/// A whole number from 0 up, and 0 when it is absent.
int CountOf(const QJsonObject& object, const char* key);

}  // namespace check
