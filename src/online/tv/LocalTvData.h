#pragma once

#include <QStringList>

#include "client/reply/EventReplies.h"

namespace online {

/// The 32 yaku videos that are built in, in the form of a server's reply. `miruteo-hands videos` makes their table.
struct LocalTvData {
    enum Column {
        kId,
        kUser,
        kVersion,
        kDescription,
        kHan,
        kData,
        kPlatform,
        kPoint,
        kFilterYaku,
        kFilterYakuman,
        kManganType,
        kInsertDate,
        kInsertDatetime,
    };

    LocalTvData();

    static client::PaifuPicUpDto ForPicUpDtoFormat(const QStringList& row);

    QList<QStringList> csvStringArray;
    client::PaifuPicUpJson paifuPicUpJson;
};

}  // namespace online
