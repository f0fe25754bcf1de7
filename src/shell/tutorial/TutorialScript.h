#pragma once

#include <QStringList>
#include <vector>

namespace shell {

inline constexpr int kTutorialCount = 7;

/// One step of a lesson, as its author writes it.
struct TutorialStep {
    /// What closes the step.
    enum class Trigger { Tap, Animation, CallButton, Discard };

    /// Up to four lines of 24 characters. "[…]" stresses a word, and "{5m}" is a gap with that tile drawn in it.
    const char* text = "";
    /// What the step points at, in the words of TutorialMarks.h. The button or tile that closes it is marked anyway.
    const char* marks = "";
    Trigger trigger = Trigger::Tap;
    /// Rows of tiles under the text, one to a line; or an icon of the kit over it.
    const char* figure = "";
    const char* glyph = "";
    /// The hand runs fast from this step to the next.
    bool fastForward = false;
    /// From this step on, the user makes every discard, or answers every offer after the own draw.
    bool openNotDahaiSet = false;
    bool notCallDahaiSelect = false;

    /// As it is shown: with colours, and an ideographic space for each gap.
    QString Text() const;
    QStringList GapTiles() const;
};

/// When a group of steps opens. Actions are counted from 0.
struct TutorialMoment {
    enum class Cue { Replay, DrawDeclared, ResultsClosed };

    /// The replay asks with its cursor, which has already passed a discard, a call or a ron that is being decided.
    static constexpr TutorialMoment BeforeDiscard(int action) { return {Cue::Replay, action + 1}; }
    static constexpr TutorialMoment BeforeClaim(int action) { return {Cue::Replay, action + 1}; }
    /// A riichi or a win after the user's own draw.
    static constexpr TutorialMoment BeforeDeclaration(int action) { return {Cue::Replay, action}; }

    Cue cue = Cue::Replay;
    int reproductionIndex = 0;
};

struct TutorialGroup {
    TutorialMoment moment;
    std::vector<TutorialStep> steps;
};

/// The lesson that is taught on one recorded hand.
struct TutorialScript {
    /// For the list.
    const char* title;
    const char* summary;
    std::vector<TutorialGroup> groups;

    static const TutorialScript& Of(int tutorialID);
};

}  // namespace shell
