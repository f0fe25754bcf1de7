/*
 * Checks the text form of a recorded hand: writing and reading it back, the code for each fault,
 * and the refusal of records that read well but cannot be played. Damaged texts are made from one
 * sample by replacing a single field.
 */
#include <gmock/gmock.h>

#include "round/script/HandScript.h"
#include "support/Printers.h"

namespace {

using game::ReproductionKyokuData;

const ReproductionKyokuData& Sample() {
    static const auto record = game::HandScript{.moves = ".2 + riichi -", .kyoku = 3, .honba = 2}.ToRecord();
    return record;
}

// Fields are parted by '_' alone, so the lists inside them, parted by '^' and ',', stay whole. The
// index has to be one of 0 to 9.
QString WithField(int index, const QString& text) {
    QStringList fields = Sample().GetStringFormat().split('_');
    fields[index] = text;
    return fields.join('_');
}

TEST(RecordTest, TheTextGivesBackTheRecord) {
    const QString text = Sample().GetStringFormat();
    EXPECT_TRUE(text.startsWith("0_3_2_0_0_0_25000^25000^25000^25000_1^25000^"));
    EXPECT_TRUE(text.contains("^2,6,^2,10,"));

    ReproductionKyokuData parsed;
    // The record is used before it is loaded, so that something left over could show against the
    // sample.
    parsed.recordReproductionIndex = 3;
    ASSERT_EQ(parsed.Load(text), 0);
    EXPECT_EQ(parsed, Sample());
}

TEST(RecordTest, TheParserNamesTheFirstFault) {
    // Up to field 8 the code is 3 plus the field's index, so 2147483648, one too many for an int,
    // gives 5 in field 2. Faults in the actions give 13 to 16. Ranges are not looked at here, so
    // "9,99," reads well.
    const std::pair<QString, int> cases[] = {
        {"", 1},
        {"0_1_0", 2},
        {WithField(0, "east"), 3},
        {WithField(2, "2147483648"), 5},
        {WithField(5, ""), 8},
        {WithField(6, "1^2^3"), 9},
        {WithField(7, "1^^2"), 10},
        {WithField(8, ""), 11},
        {WithField(9, ""), 13},
        {WithField(9, "1,6"), 14},
        {WithField(9, "x,6,"), 15},
        {WithField(9, "1,,"), 16},
        {WithField(1, " +2 "), 0},
        {WithField(7, "1^25000"), 0},
        {WithField(9, "9,99,"), 0},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(ReproductionKyokuData().SetStringFormat(text), code) << text.toStdString();
    }

    game::ReproductionAction action;
    ASSERT_EQ(action.SetStringFormat(u"1,10,x#5"), 0);
    EXPECT_EQ(action.GetStringFormat(), "1,10,5");
}

TEST(RecordTest, ImpossibleRecordsAreRefused) {
    const QString wall = ReproductionKyokuData::ArrayToStringFormat(Sample().startYamaHaiOriginalIDList);
    // The wall is spoiled four ways: a tile short, a number past 135, a tile twice, and a tile too
    // many.
    const QString lessOne = wall.section('^', 1);
    const QString upToLevels = "1^25000" + QString("^0").repeated(15);
    const std::pair<int, QString> cases[] = {
        {0, "4"},
        {1, "0"},
        {1, "5"},
        {2, "-1"},
        {2, "2000000000"},
        {3, "2147483647"},
        {4, "-1"},
        {5, "2147483647"},
        {6, "0^0^0^-2147483648"},
        {7, "1^25000^0^0^0^0^0^2000000"},
        {7, upToLevels + "^-1"},
        {8, lessOne},
        {8, lessOne + "^136"},
        {8, lessOne + '^' + lessOne.section('^', 0, 0)},
        {8, wall + "^0"},
        {9, "4,9,0"},
        {9, "0,14,0"},
        {9, "0,9,136"},
        {9, "0,8,"},
    };
    for (const auto& [field, text] : cases) {
        EXPECT_EQ(ReproductionKyokuData().Load(WithField(field, text)), ReproductionKyokuData::kImpossibleRecord)
            << field << ": " << text.toStdString();
    }

    ReproductionKyokuData strong;
    ASSERT_EQ(strong.Load(WithField(7, upToLevels + "^7")), 0);
    // A level of 7 loads, but the rules read it as 1.
    EXPECT_EQ(strong.Rules()[rules::SettingType::Player1_CPULevel], 1);
}

TEST(RecordTest, AScriptThatTheTilesCannotFollowIsRefused) {
    // ".71" asks for more draws than the 70 of the live wall, and the last script for a fifth 1z.
    for (const char* moves : {"-", "+ +", "+1m -9z", "+1m - pon2", ".71", "dance", "+1z - +1z - +1z - +1z - +1z"}) {
        EXPECT_THROW(game::HandScript{.moves = moves}.ToRecord(), std::invalid_argument) << moves;
    }
}

}  // namespace
