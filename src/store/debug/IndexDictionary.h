#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "scene/Object.h"

namespace store {

/// A developer's table of hand shapes, by keys such as "211". The game itself never reads it.
struct IndexDictionary {
    struct IndexDictionaryOutPut {
        /// Readings, each a list of melds, each a list of positions counted from the first tile of the key's group.
        std::vector<std::vector<std::vector<int>>> mentsuData;
    };

    static IndexDictionary& Current();

    /// Loads `dict` from lines of "key,value", each closed by a line end. A bad line or a repeated key is logged and
    /// stops the load, which then does not count as done.
    static void Initialize(const QString& text);

    bool Initialized = false;
    QHash<QString, int> dict;
    QHash<QString, IndexDictionaryOutPut> outPutDict;
};

/// Loads the table when it starts, unless that has been done.
class IndexDictionaryInitializer : public scene::Object {
public:
    /// Takes the path of a text file or asset.
    explicit IndexDictionaryInitializer(QString textAsset) : textAsset_(std::move(textAsset)) {}

protected:
    void Start() override;

private:
    QString textAsset_;
};

}  // namespace store
