#pragma once

#include <QAbstractListModel>

#include "scene/Object.h"

namespace scene {

/// An object's children as QML sees them. The object announces each change, so one new child makes one new delegate.
class ChildModel : public QAbstractListModel {
public:
    explicit ChildModel(Object& owner) : QAbstractListModel(&owner), owner_(owner) {}

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(owner_.children_.size()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "item"}}; }
    QVariant data(const QModelIndex& index, int) const override {
        return checkIndex(index, CheckIndexOption::IndexIsValid)
                   ? QVariant::fromValue<QObject*>(owner_.children_[index.row()])
                   : QVariant();
    }

private:
    friend class Object;
    Object& owner_;
};

}  // namespace scene
