#pragma once

#include "scene/widgets/Widgets.h"

namespace online {

/// A row of a name and its figure.
class RecordNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, mainName)
    SCENE_CHILD(scene::Label, countName)
    /// Nothing has been counted here yet.
    SCENE_PROPERTY(bool, blank, Blank)

public:
    void SetUp(const QString& name, const QString& count) {
        mainName->SetText(name);
        countName->SetText(count);
    }
};

/// Rows under one heading.
class RecordSection : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(QString, title, Title)
    SCENE_LIST(online::RecordNode, nodes)
};

/// One tournament in the table of tournaments.
class GetsureiKaiRecordNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, mainName)
    SCENE_PROPERTY(QString, back, Back)
    SCENE_PROPERTY(QStringList, contentText, ContentText)

public:
    void SetUp(int index, const QString& name, const QString& color, const QStringList& content) {
        SetBack(index % 2 == 0 ? "#41ffffff" : "#14ffffff");
        mainName->SetText(name);
        mainName->SetColor(color);
        SetContentText(content);
    }
};

/// A page of the Record screen: sections of rows, or a table of tournaments under `columns`.
class RecordPage : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(QString, title, Title)
    SCENE_LIST(online::RecordSection, sections)
    SCENE_PROPERTY(QStringList, columns, Columns)
    SCENE_LIST(online::GetsureiKaiRecordNode, events)
    /// Its names and figures are short, so more of them fit side by side.
    SCENE_PROPERTY(bool, dense, Dense)

Q_SIGNALS:
    /// The page has been turned to, and is to be read from its top.
    void rewound();
};

}  // namespace online
