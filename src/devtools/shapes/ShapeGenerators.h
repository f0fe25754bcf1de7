#pragma once

#include "devtools/shapes/CombinationOutPut.h"
#include "devtools/shapes/IndexCreater.h"
#include "scene/widgets/Widgets.h"

namespace devtools {

class OutputFile;

/// The tools that write tables of hand shapes to the developer's files. One runs at a time, a little in each frame,
/// until it is done or stopped or the screen is left.
class ShapeGenerators : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(scene::Button, buttons)
    SCENE_CHILD(scene::Button, stopButton, "中止")
    SCENE_PROPERTY(bool, busy, Busy)

public:
    ShapeGenerators();

    /// Every full hand on four kinds.
    void Test();
    /// Every key of up to `length` kinds. The full length makes 72 million lines, 940 MB.
    void KeyVertCreateAllPaturnTest(int length = CombinationOutPut::kFullHand);
    /// The best readings of each line of `combOutPutTextAs`.
    void KeyVertTestCall();
    /// The lines of `combOutPutTextAs` on which the two cuts disagree.
    void ShantenCheck();

    CombinationOutPut* const comb = Add<CombinationOutPut>();
    IndexCreater* const indexCreater = Add<IndexCreater>();
    /// A key on each line.
    QString combOutPutTextAs;

protected:
    void Update() override { SetBusy(running_.IsRunning()); }

private:
    scene::Routine AllTeHaiCombination();
    scene::Routine StartCyecle(int length);
    scene::Routine Cyecle(Counts& array, int index, int count, OutputFile& file);
    scene::Routine KeyVertTest();
    scene::Routine ShantenCheckC();
    void Run(scene::Routine routine);

    scene::RoutineHandle running_;
    /// The nodes that `Cyecle` has visited, and the keys of the present frame, which are written together.
    int createC = 0;
    QString unwritten_;
};

}  // namespace devtools
