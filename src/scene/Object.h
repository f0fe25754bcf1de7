#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "scene/Declare.h"
#include "scene/Routine.h"

namespace scene {

class ChildModel;

/// A node of a screen: it holds state and behaviour, and draws nothing. docs/architecture.md gives the contract.
class Object : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneObject)
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)
    Q_PROPERTY(bool live READ IsLive NOTIFY liveChanged)
    Q_PROPERTY(QAbstractItemModel* items READ Items CONSTANT)

public:
    Object() = default;
    ~Object() override;

    /// The object's own flag: what game logic means by "is shown".
    bool IsActive() const { return active_; }
    /// Its own flag and those of all its ancestors are on.
    bool IsLive() const { return live_; }
    /// Live, and not part of a screen that is about to be replaced. Only such an object runs or takes input.
    bool IsRunning() const;
    bool IsDestroyed() const { return destroyed_; }
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    /// The children as a list model whose one role is `item`.
    QAbstractItemModel* Items();

    /// Makes a last child, which wakes at once when this object is live.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// The same for an object that has been prepared beforehand.
    template <class T>
    T* Adopt(std::unique_ptr<T> child) {
        child->SetParent(this);
        return child.release();
    }
    /// Moves this object to the end of another's children.
    void SetParent(Object* parent);
    void SetSiblingIndex(int index);
    int SiblingIndex() const;
    /// Moves this object out of its screen, to live for the rest of the run.
    void KeepAcrossLoads();

    /// Switches the object off and detaches it for good. Its memory lives until the screen is unloaded.
    void Destroy();
    void DestroyChildren();

    /// The first object of a type at or below this one, in tree order, shown or not.
    template <class T>
    T* Find() {
        if (auto* found = dynamic_cast<T*>(this)) return found;
        for (Object* child : children_) {
            if (T* found = child->Find<T>()) return found;
        }
        return nullptr;
    }

    /// Runs a routine up to its first wait. It ends when this object is switched off, and never starts on one that is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

Q_SIGNALS:
    void activeChanged();
    void liveChanged();

protected:
    /// Once, on first becoming live.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    /// Once, for an object that has woken, when it is destroyed or its screen is unloaded.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    template <class T, class... Args>
    T* AddNamed(const char* name, bool active, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->setObjectName(name);
        if (!active) static_cast<Object&>(*child).SetActive(false);
        return Adopt(std::move(child));
    }

private:
    friend class Runtime;
    friend class ChildModel;

    void Detach();
    void Refresh();
    void SpreadLiveness(std::vector<Object*>& changed);
    void RunHooks();
    void MarkDestroyed();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<RoutineHandle> routines_;
    ChildModel* items_ = nullptr;
    bool active_ = true;
    bool live_ = false;
    bool root_ = false;
    bool awake_ = false;
    bool enabled_ = false;  ///< `OnEnable` has run more recently than `OnDisable`.
    bool started_ = false;
    bool destroyed_ = false;
};

/// An object whose children are all of one type. Declare it with SCENE_LIST.
template <class T>
class List : public Object {
public:
    template <class... Args>
    T* Add(Args&&... args) {
        return Object::Add<T>(std::forward<Args>(args)...);
    }
    int Count() const { return static_cast<int>(Children().size()); }
    T* At(int index) const { return static_cast<T*>(Children().at(index)); }
    /// A copy of the rows, so that a loop may add and destroy some.
    std::vector<T*> All() const {
        std::vector<T*> rows;
        for (Object* child : Children()) rows.push_back(static_cast<T*>(child));
        return rows;
    }
    void Clear() { DestroyChildren(); }
};

}  // namespace scene
