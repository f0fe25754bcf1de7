/*
 * Fills the shared table from "key,value" lines, and marks it as initialized only after every line
 * has been accepted. The initializer object reads the text and skips the work if that mark is
 * already set.
 */
#include "store/debug/IndexDictionary.h"

#include <QStringList>

#include "platform/Files.h"
#include "platform/Platform.h"

namespace store {

IndexDictionary& IndexDictionary::Current() {
    return platform::Lasting<IndexDictionary>();
}

void IndexDictionary::Initialize(const QString& text) {
    IndexDictionary& table = Current();
    table.dict.clear();
    table.Initialized = false;

    QStringList lines = text.split('\n');
    // Drops the piece after the final line end: "a,1\nb,2\n" splits into three pieces, the last
    // one empty.
    lines.removeLast();
    for (const QString& line : lines) {
        const QStringList fields = line.split(',');
        bool isNumber = false;
        // A line without a comma yields an empty field here, which fails the conversion and counts
        // as bad.
        const int value = fields.value(1).toInt(&isNumber);
        if (!isNumber || table.dict.contains(fields[0])) {
            platform::LogError("IndexDictionary: bad or repeated line: " + line);
            // Entries read so far stay in `dict`, but the mark stays false, so a later initializer
            // loads again from the start.
            return;
        }
        table.dict.insert(fields[0], value);
    }
    table.Initialized = true;
}

void IndexDictionaryInitializer::Start() {
    if (IndexDictionary::Current().Initialized) return;
    if (const auto text = platform::ReadFile(textAsset_)) {
        IndexDictionary::Initialize(QString::fromUtf8(*text));
    } else {
        platform::LogError("IndexDictionary: can't read " + textAsset_);
    }
}

}  // namespace store
