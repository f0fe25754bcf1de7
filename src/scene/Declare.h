#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

// clang-format off

// One line declares a member for C++ and for QML. Write types with their namespace (`scene::Label`, `table::Tenbo`):
// QML's tools look them up by that text. What follows one of these lines is public.

/// A child object, `Type* const name`, made with its parent from the remaining arguments.
#define SCENE_CHILD(Type, name, ...)            \
    Q_PROPERTY(Type* name MEMBER name CONSTANT) \
public:                                         \
    Type* const name = AddNamed<Type>(#name, true __VA_OPT__(, ) __VA_ARGS__);

/// The same, switched off at first: a dialog, a mark, a button that is offered later.
#define SCENE_HIDDEN(Type, name, ...)           \
    Q_PROPERTY(Type* name MEMBER name CONSTANT) \
public:                                         \
    Type* const name = AddNamed<Type>(#name, false __VA_OPT__(, ) __VA_ARGS__);

/// Rows that come and go, `scene::List<Type>* const name`. QML sees a list model whose one role is `item`.
#define SCENE_LIST(Type, name)                                               \
    Q_PROPERTY(QAbstractItemModel* name READ name##Model CONSTANT)           \
public:                                                                      \
    scene::List<Type>* const name = AddNamed<scene::List<Type>>(#name, true); \
    QAbstractItemModel* name##Model() const { return name->Items(); }

/// A value that QML can read and watch: `Name()`, `SetName()` and the signal `nameChanged`. The remaining arguments
/// are its first value.
#define SCENE_PROPERTY(Type, name, Name, ...)             \
    Q_PROPERTY(Type name READ Name NOTIFY name##Changed) \
private:                                                  \
    Type name##_{__VA_ARGS__};                            \
                                                          \
public:                                                   \
    Type Name() const { return name##_; }                 \
    void Set##Name(Type const& value) {                   \
        if (name##_ == value) return;                     \
        name##_ = value;                                  \
        Q_EMIT name##Changed();                           \
    }                                                     \
    Q_SIGNAL void name##Changed();
