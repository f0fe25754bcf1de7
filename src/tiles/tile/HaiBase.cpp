/*
 * Holds what flat and 3D tiles share: taking on a tile, copying a view and blinking, plus the dora
 * list that the marks are checked against. `Initialize` sets the state and then calls the
 * variant's own `ToHorizontal` and `SetTexture`.
 */
#include "tiles/tile/HaiBase.h"

#include "platform/Lasting.h"
#include "rules/tile/HaiUtility.h"
#include "store/saved/SaveData.h"

namespace tiles {

namespace {

struct WatchedDora {
    const rules::HaiList* list = nullptr;
};

}  // namespace

void WatchDora(const rules::HaiList* doraHaiList) {
    // Only the pointer is kept, so the list must live as long as it is watched, and later changes
    // to it count. Null leaves no list.
    platform::Lasting<WatchedDora>().list = doraHaiList;
}

bool HasDoraMark(rules::IHai hai) {
    const rules::HaiList* list = platform::Lasting<WatchedDora>().list;
    return rules::HaiUtility::IsDora(hai, list ? *list : rules::HaiSpan()) && store::SaveData::DoraMark();
}

void HaiBase::Initialize(rules::IHai hai, bool reverse, bool ignoreColor) {
    hai_ = hai;
    ignoreHaiColor = ignoreColor;
    SetReverse(reverse);
    // Needed before `ToHorizontal`, which toggles in `Hai2D`: a called tile initialised twice
    // would otherwise end upright.
    SetSideways(false);
    if (hai.IsNaki() || hai.IsSengen()) ToHorizontal();
    SetTexture();
}

HaiBase* HaiBase::Clone(scene::Object* parent, rules::IHai hai, bool init) const {
    HaiBase* copy = MakeCopy(parent);
    copy->SetLocalPosition(LocalPosition());
    copy->SetLocalEulerAngles(LocalEulerAngles());
    copy->SetLocalScale(LocalScale());
    // The copy starts with `ignoreHaiColor` set, which gives a 3D tile a blank face.
    if (init) copy->Initialize(hai, false, true);
    return copy;
}

void HaiBase::AttentionStart() {
    AttentionStop();
    SetBlinking(true);
    attentionRoutine = StartRoutine(Attention());
}

void HaiBase::AttentionStop() {
    attentionRoutine.Stop();
    SetBlinking(false);
    // The routine may have been stopped while the object was hidden.
    attentionObject->SetActive(true);
}

scene::Routine HaiBase::Attention() {
    for (;;) {
        co_await scene::RealSeconds(attentionTime);
        attentionObject->SetActive(!attentionObject->IsActive());
    }
}

}  // namespace tiles
