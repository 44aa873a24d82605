#include "kit/hint_bubble.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TMonHint* shownBubble()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* bubble = qobject_cast<TMonHint*>(window); bubble && bubble->isVisible())
            return bubble;
    return nullptr;
}

} // namespace

TEST(HintBubble, LongTextsWrapAtThreeHundredPixels)
{
    TMonHint bubble;
    const QString longText = QString("Pincha aquí para ver todos los grados de esta rama ").repeated(6);
    const QSize wide = bubble.sizeFor(longText);
    EXPECT_LE(wide.width(), TMonHint::kTextWidth + 10);
    EXPECT_GT(wide.height(), bubble.sizeFor("Ayuda").height());
    const QSize shortOne = bubble.sizeFor("Ayuda");
    EXPECT_LT(shortOne.width(), 100);
    EXPECT_EQ(shortOne.height(), bubble.fontMetrics().height() + 30);
}

TEST(HintBubble, ShapeIsAPointerOverARoundedBody)
{
    const QRegion shape = TMonHint::bubbleShape(QSize(120, 80));
    EXPECT_TRUE(shape.contains(QPoint(23, 1)));   // tip of the pointer
    EXPECT_FALSE(shape.contains(QPoint(5, 10)));  // beside the pointer
    EXPECT_FALSE(shape.contains(QPoint(0, 20)));  // rounded corner
    EXPECT_TRUE(shape.contains(QPoint(60, 50)));  // body
    EXPECT_FALSE(shape.contains(QPoint(119, 79)));
}

TEST(HintBubble, EachHintGetsItsOwnShape)
{
    TMonHint bubble;
    bubble.activate("Primera", QRect(QPoint(10, 10), bubble.sizeFor("Primera")));
    EXPECT_EQ(bubble.mask().boundingRect().bottomRight(), QPoint(bubble.width() - 1, bubble.height() - 1));

    const QString second = "Una segunda ayuda bastante más larga que la primera";
    bubble.activate(second, QRect(QPoint(10, 10), bubble.sizeFor(second)));
    QImage image(bubble.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bubble.render(&image);
    EXPECT_EQ(bubble.mask().boundingRect().bottomRight() + QPoint(1, 1),
              QPoint(bubble.sizeFor(second).width(), bubble.sizeFor(second).height()));
    const QRgb edge = image.pixelColor(0, 20 + (bubble.height() - 20) / 2).rgb();
    EXPECT_TRUE(edge == QColor(160, 160, 160).rgb() || edge == QColor(96, 96, 96).rgb()) << std::hex << edge;
    EXPECT_EQ(image.pixelColor(3, 1).alpha(), 0); // outside the shape
}

TEST(HintBubble, TheTextAreaHoldsTheMeasuredTextInsideTheBody)
{
    TMonHint bubble;
    for (const QString& text : {QStringLiteral("Ayuda"), QStringLiteral("Pinchando aquí ves los grados. ").repeated(8)}) {
        const QSize size = bubble.sizeFor(text);
        const QRect area = TMonHint::textArea(size);
        const QRect needed = bubble.fontMetrics().boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, text);
        EXPECT_GE(area.height(), needed.height()) << "descenders are not cut";
        EXPECT_EQ(area.top(), 25) << "5 pixels below the pointer";
        EXPECT_EQ(size.height() - area.bottom() - 1, 5);
    }
}

TEST(HintBubble, BubblesStayOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        QRect bubble;
        QRect kept;
    };
    for (const Case& c : {Case{{900, 100, 200, 60}, {824, 100, 200, 60}}, Case{{-30, 740, 100, 60}, {0, 708, 100, 60}},
                          Case{{100, 100, 200, 60}, {100, 100, 200, 60}}})
        EXPECT_EQ(TMonHint::keptOnScreen(c.bubble, screen), c.kept);
}

TEST(HintBubble, AParentsHintShowsOverAChildWithoutOneAndGoesAfterItsPause)
{
    installHintBubbles();
    QWidget panel;
    panel.setToolTip(QStringLiteral("Clic~Clic"));
    panel.resize(200, 200);
    QWidget child(&panel);
    child.setGeometry(10, 10, 50, 50);
    panel.show();
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), child.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&child, &hint);
    TMonHint* bubble = shownBubble();
    ASSERT_NE(bubble, nullptr) << "the event travelled on to the panel";
    EXPECT_EQ(bubble->text(), "Clic~Clic");
    EXPECT_EQ(bubble->hidePause()->interval(), 30000);
    EXPECT_TRUE(bubble->hidePause()->isActive());
    bubble->hidePause()->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bubble->isVisible(); }, 1000)) << "the pause over, the bubble goes";
}

TEST(HintBubble, AListItemsOwnHintShowsAndGoesWithThePointerOnTheNextItem)
{
    installHintBubbles();
    QListWidget list;
    list.resize(300, 200);
    list.addItems({QStringLiteral("Grado en Historia\u2026"), QStringLiteral("Grado en Derecho")});
    list.item(0)->setToolTip(QStringLiteral("Grado en Historia del Arte"));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QPoint first = list.visualItemRect(list.item(0)).center();
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseMove(list.viewport(), first);
    QHelpEvent rest(QEvent::ToolTip, first, list.viewport()->mapToGlobal(first));
    QApplication::sendEvent(list.viewport(), &rest);
    TMonHint* bubble = shownBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->text(), QStringLiteral("Grado en Historia del Arte"));
    QTest::mouseMove(list.viewport(), first + QPoint(3, 0));
    EXPECT_EQ(shownBubble(), bubble) << "still over the same item";
    QTest::mouseMove(list.viewport(), second);
    EXPECT_EQ(shownBubble(), nullptr) << "another item, another hint";
    QHelpEvent restOnSecond(QEvent::ToolTip, second, list.viewport()->mapToGlobal(second));
    QApplication::sendEvent(list.viewport(), &restOnSecond);
    EXPECT_EQ(shownBubble(), nullptr) << "an item without a hint shows none";
}

TEST(HintBubble, AHintThatKeepsItsLinesIsSizedToItsLongestLine)
{
    installHintBubbles();
    QWidget grid;
    grid.resize(300, 200);
    const QStringList lines = {QStringLiteral("    En algunas universidades esta carrera se llama:"),
                               QStringLiteral("-Grado en Ingeniería Electrónica, Robótica y Mecatrónica"),
                               QStringLiteral("-Grado en Robótica")};
    grid.setToolTip(lines.join(QLatin1Char('\n')));
    keepHintLines(&grid);
    grid.show();
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), grid.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&grid, &rest);
    TMonHint* bubble = shownBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->keepsLines());
    const QRect area = TMonHint::textArea(bubble->size());
    for (const QString& line : lines)
        EXPECT_LE(bubble->fontMetrics().horizontalAdvance(line), area.width()) << line.toStdString();
    EXPECT_GT(area.width(), TMonHint::kTextWidth) << "wider than a wrapped hint";
    EXPECT_LT(area.height(), (int(lines.size()) + 1) * bubble->fontMetrics().lineSpacing()) << "one line each";
    bubble->hide();
}
