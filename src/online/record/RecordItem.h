#pragma once

#include <QString>
#include <vector>

namespace online {

/// One figure of the general statistics.
struct RecordItem {
    enum class Format { Plain, TwoDecimals, Thousands };

    QString name;
    double value = 0;
    Format format = Format::Plain;
    QString unit;

    /// "12回", "33.33%", "7,700点"
    QString ValueText() const;
};

/// Figures that belong under one heading.
struct RecordGroup {
    QString title;
    std::vector<RecordItem> items;
};

// The three pages of the general statistics, worked out from the stored counters.
std::vector<RecordGroup> BasicRecordItems();
std::vector<RecordGroup> DetailRecordItems();
std::vector<RecordGroup> YakuRecordItems();

/// Finished games of every length.
qint64 BattleCount();

}  // namespace online
