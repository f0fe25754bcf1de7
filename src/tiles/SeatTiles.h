#pragma once

#include <QRectF>

#include "tiles/hand/TeHai.h"
#include "tiles/meld/NakiHai.h"
#include "tiles/pond/Kawa.h"

namespace tiles {

/// All the tiles of one seat, each view at its place on the table. Seat 0 sits at the near edge and the others follow
/// anticlockwise.
class SeatTiles : public scene::Spatial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tiles::TeHaiBase* teHai MEMBER teHai CONSTANT)
    Q_PROPERTY(tiles::HaiBase* tsumo MEMBER tsumo CONSTANT)
    Q_PROPERTY(tiles::NakiHaiBase* nakiHai MEMBER nakiHai CONSTANT)
    Q_PROPERTY(tiles::Kawa* kawa MEMBER kawa CONSTANT)
    /// For what is laid out beside the tiles.
    Q_PROPERTY(QVector3D tileSize READ TileSize CONSTANT)
    Q_PROPERTY(QRectF namePlace READ NamePlace CONSTANT)

public:
    /// With `flat`, the hand, the drawn tile and the melds are flat views: the user's.
    SeatTiles(int seatIndex, bool flat);

    /// The view of that very tile in the pond, else in a meld; null when it is in neither.
    HaiBase* GetTargetHaiBase(rules::IHai hai) const;
    QVector3D TileSize() const { return kHaiSize; }
    /// Where the seat's name is printed on the felt in front of its hand, clear of its tiles. As the felt is seen from
    /// the seat: y runs towards the seat, from the middle of the table.
    QRectF NamePlace() const;

    TeHaiBase* const teHai;
    /// The drawn tile, present while it is shown. It lives in the hand's space, and is laid down with it.
    HaiBase* const tsumo;
    Kawa* const kawa;
    NakiHaiBase* const nakiHai;

private:
    TeHaiBase* AddHand(bool flat);
    void MakeRoomForMelds();
};

}  // namespace tiles
