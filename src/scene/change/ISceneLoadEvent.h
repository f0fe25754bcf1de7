#pragma once

namespace scene {

/// An effect that covers a change of screen. The questions are asked once a frame until they answer true.
class ISceneLoadEvent {
public:
    virtual ~ISceneLoadEvent() = default;
    /// Covers the screen at once.
    virtual void LoadFirst() = 0;
    /// Gets ready to cover the screen gradually.
    virtual void LoadStart() = 0;
    /// Is the screen covered?
    virtual bool LoadEffectOut() = 0;
    /// May the change go on?
    virtual bool LoadEffectIdle() = 0;
    /// Is the screen uncovered?
    virtual bool LoadEffectIn() = 0;
    virtual void LoadEnd() = 0;
};

}  // namespace scene
