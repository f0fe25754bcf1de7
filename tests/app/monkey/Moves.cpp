/*
 * Walks a tree of scene objects, files their invokable methods under names and calls them with
 * random arguments. CollectMoves fills the map, and Make later draws one value for each parameter
 * and invokes the method on the object it was found on. A move keeps a bare pointer, so it must be
 * made while that object still exists.
 */
#include "app/monkey/Moves.h"

#include "scene/widgets/Widgets.h"

namespace {

const std::vector<QMetaMethod>& Invokables(const QMetaObject& type) {
    // Filled once for each meta-object and kept for the whole run. Signals, slots and the methods
    // of QObject itself are left out.
    static std::map<const QMetaObject*, std::vector<QMetaMethod>> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    for (int i = QObject::staticMetaObject.methodCount(); isNew && i < type.methodCount(); ++i) {
        if (type.method(i).methodType() == QMetaMethod::Method) entry->second.push_back(type.method(i));
    }
    return entry->second;
}

QVariant Argument(QMetaType type, const scene::Object& object, Dice& dice) {
    const auto* dropdown = qobject_cast<const scene::Dropdown*>(&object);
    const auto* slider = qobject_cast<const scene::Slider*>(&object);
    switch (type.id()) {
        case QMetaType::Bool: return dice.OneIn(2);
        // With three options the bound is 4 before 1 is taken off, so "nothing chosen" (-1) comes
        // up as well as the valid indexes.
        case QMetaType::Int: return dice.Below(dropdown ? dropdown->Options().size() + 1 : 10) - 1;
        case QMetaType::QString: return dice.OneIn(3) ? QString::number(dice.OddInt()) : dice.OddText();
        case QMetaType::Double:
            if (slider) return dice.Between(slider->MinValue() - 1, slider->MaxValue() + 1);
            return dice.OneIn(2) ? dice.Between(-2, 2) : dice.Between(-500, 5000);
        default: return QVariant(type);
    }
}

}  // namespace

void Move::Make(Dice& dice) const {
    std::array<QVariant, 4> values;
    std::array<QGenericArgument, 4> arguments;
    // The arguments point into values, which must outlive the call. Unused ones stay empty, and a
    // fifth parameter makes at() throw.
    for (int i = 0; i < method.parameterCount(); ++i) {
        values.at(i) = Argument(method.parameterMetaType(i), *object, dice);
        arguments[i] = {values[i].typeName(), values[i].constData()};
    }
    if (!method.invoke(object, arguments[0], arguments[1], arguments[2], arguments[3]))
        qFatal("can't call %s", method.name().data());
}

void CollectMoves(scene::Object& root, Moves& moves, const QString& path) {
    if (!root.IsLive()) return;
    // An object without a name passes its parent's path on unchanged.
    const QString name = root.objectName().isEmpty() ? path : path + '/' + root.objectName();
    for (const QMetaMethod& method : Invokables(*root.metaObject())) {
        moves[name + '.' + method.name()].push_back({&root, method});
    }
    for (scene::Object* child : root.Children()) CollectMoves(*child, moves, name);
}
