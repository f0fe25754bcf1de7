/*
 * Pages through the rules and the yaku list in the help screen, taking pictures, and checks that
 * the way back works. A separate test needs no launch and checks that the font can draw the text
 * of the yaku records.
 */
#include <QFontInfo>
#include <QFontMetrics>

#include "shell/help/CommentaryDialog.h"
#include "shell/help/HelpYakuRecords.h"
#include "tour/driver/Tour.h"

using shell::HelpManager;

TEST_P(Tour, HelpRulesPages) {
    Launch();
    Open(scene::SceneName::Commentary);
    auto& help = Find<HelpManager>();
    Tap("遊び方");
    Shot("rules-list");

    Tap(help.nodeList->At(0)->button);
    for (int page = 1; page <= 9; ++page) {
        ASSERT_TRUE(IsShown(QString("%1/9").arg(page)));
        // A picture for each screenful of the page.
        QObject* area = Item("rulesPage").childItems().front();
        const double view = area->property("height").toDouble();
        for (int part = 0;; ++part) {
            Shot(QString("rules-%1%2").arg(page).arg(QChar('a' + part)), 0.2);
            // Measured again for every picture. With a view of 600 and content of 1500, the
            // pictures start at 0, 600 and 900; a page that fits gets just one.
            const double last = area->property("contentHeight").toDouble() - view;
            if (part * view >= last) break;
            area->setProperty("contentY", std::min(last, (part + 1) * view));
        }
        Tap(help.nextButton);
    }

    PressBack();
    EXPECT_TRUE(IsShown(help.nodeList->At(0)->button));
    Tap("back");
    FinishSceneChange();
    EXPECT_EQ(ActiveScene(), scene::SceneName::Title);
}

TEST_P(Tour, HelpYakuList) {
    Launch();
    Open(scene::SceneName::Commentary);
    auto& help = Find<HelpManager>();
    Tap("役一覧");
    Shot("yaku-list");
    // Brings the end of the list into view, so that the entry at index 54 can be tapped next.
    ScrollTo(help.nodeList->At(52)->button);
    Shot("yaku-list-end");

    Tap(help.nodeList->At(54)->button);
    for (int page = 1; page <= 55; ++page) {
        Tap(help.nextButton);
        // The number is padded to two digits, which keeps the pictures in order by name.
        Shot(QString("yaku-%1").arg(page, 2, 10, QChar('0')));
    }
    Tap(help.closeInnerButton);
    EXPECT_TRUE(IsShown(help.nodeList->At(54)->button));
}

// A character that the game's font lacks shows as an empty box.
TEST(HelpTexts, EveryCharacterOfTheYakuListHasAGlyphInTheGamesFont) {
    const QFont font("M PLUS 2");
    // Qt silently substitutes another font for a missing one, and the glyph checks would then be
    // about the substitute.
    ASSERT_EQ(QFontInfo(font).family(), "M PLUS 2");
    const QFontMetrics metrics(font);
    for (const QString& record : shell::HelpYakuModelDataStrings()) {
        // Whole code points are compared, so a character outside the basic plane isn't split into
        // two halves that no font has.
        for (const char32_t c : record.toUcs4()) {
            EXPECT_TRUE(metrics.inFontUcs4(c))
                << QString::fromUcs4(&c, 1).toStdString() << " in " << record.section('^', 0, 0).toStdString();
        }
    }
}
