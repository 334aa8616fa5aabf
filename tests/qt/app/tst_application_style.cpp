// SPDX-License-Identifier: MIT
#include "application_style.h"
#include "menu_bar_keys.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The application's look over Fusion: what it draws itself must look as
// Fusion does, and must not hand lines of pixels to threads.
class ApplicationStyleTest : public QObject {
    Q_OBJECT

private slots:
    // First: once started, Qt's pool of threads stays a while.
    void paintingStartsNoThreads();
    void tabWidgetFrameIsFusionsPixelForPixel_data();
    void tabWidgetFrameIsFusionsPixelForPixel();
    void groupBoxFrameIsALightBoxWithAGreyEdge();
    void menuBarByAltAndNoOverflowPicture();
    void menuBarHoldingTheKeyboardShowsItsChoice_data();
    void menuBarHoldingTheKeyboardShowsItsChoice();
};

namespace {

QImage rendered(QWidget &widget, QStyle &style)
{
    widget.setStyle(&style);
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

std::unique_ptr<QStyle> fusion()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("fusion")));
}

} // namespace

void ApplicationStyleTest::tabWidgetFrameIsFusionsPixelForPixel_data()
{
    QTest::addColumn<QTabWidget::TabPosition>("position");
    QTest::addColumn<QSize>("size");
    QTest::newRow("tabs above, as in the window") << QTabWidget::North << QSize(520, 322);
    QTest::newRow("tabs below, no shadow") << QTabWidget::South << QSize(200, 150);
    QTest::newRow("just tall enough to be ours") << QTabWidget::North << QSize(140, 130);
    QTest::newRow("small, Fusion's own") << QTabWidget::North << QSize(60, 50);
}

void ApplicationStyleTest::tabWidgetFrameIsFusionsPixelForPixel()
{
    QFETCH(QTabWidget::TabPosition, position);
    QFETCH(QSize, size);
    QTabWidget tabs;
    tabs.setTabPosition(position);
    tabs.addTab(new QLabel(QStringLiteral("Игра")), QStringLiteral("Игра"));
    tabs.addTab(new QWidget, QStringLiteral("Настройки"));
    tabs.resize(size);
    tabs.show();  // lays out the pages' frame
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));

    const auto plain = fusion();
    const QImage expected = rendered(tabs, *plain);
    ApplicationStyle ours;
    ours.setBaseStyle(fusion().release());
    QCOMPARE(rendered(tabs, ours), expected);
    tabs.setStyle(nullptr);
}

void ApplicationStyleTest::groupBoxFrameIsALightBoxWithAGreyEdge()
{
    QGroupBox group(QStringLiteral("Ответ: "));
    group.resize(209, 137);
    ApplicationStyle ours;
    ours.setBaseStyle(fusion().release());
    const QImage image = rendered(group, ours);
    group.setStyle(nullptr);

    const QColor window = group.palette().window().color();
    const QRgb edge = window.darker(110).rgb();
    const QRgb inside = window.lighter(104).rgb();
    const auto at = [&image](int x, int y) { return image.pixel(x, y); };
    // Down the middle: below the title, the edge, then the light inside.
    const int middle = image.width() / 2;
    int top = image.height() / 2;
    while (top > 0 && at(middle, top) != edge)
        --top;
    QVERIFY2(top > group.fontMetrics().height(), "the edge lies below the title");
    QCOMPARE(at(middle, top + 1), inside);
    QCOMPARE(at(middle, image.height() - 1), edge);
    QCOMPARE(at(0, image.height() / 2), edge);
    QCOMPARE(at(image.width() - 1, image.height() / 2), edge);
    // The corners are cut.
    QCOMPARE(at(0, image.height() - 1), at(0, 0));
}

// Qt blends a long enough run of pixels in a pool of threads, which it
// starts the first time and keeps for a while; the window's frames are tall
// enough to start it.
void ApplicationStyleTest::paintingStartsNoThreads()
{
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    QWidget window;
    window.resize(540, 370);
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(9, 9, 520, 322);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Настройки"));
    auto *group = new QGroupBox(QStringLiteral("Описание: "), page);
    group->setGeometry(198, 9, 303, 265);
    ApplicationStyle ours;
    ours.setBaseStyle(fusion().release());
    const QList<QWidget *> styled{&window, tabs, tabs->tabBar(), page, group};
    for (QWidget *widget : styled)
        widget->setStyle(&ours);

    const auto before = threads();
    rendered(window, ours);
    QCOMPARE(threads(), before);
    for (QWidget *widget : styled)
        widget->setStyle(nullptr);
}

void ApplicationStyleTest::menuBarByAltAndNoOverflowPicture()
{
    ApplicationStyle ours;
    QCOMPARE(ours.styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, nullptr, nullptr), 1);
    QVERIFY(ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr).isNull());
    QVERIFY(ours.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, nullptr, nullptr).isNull());
}

void ApplicationStyleTest::menuBarHoldingTheKeyboardShowsItsChoice_data()
{
    QTest::addColumn<QString>("base");
    for (const QString &base : QStyleFactory::keys())
        QTest::newRow(qPrintable(base)) << base;
}

// Over every style the program may meet, the menu the bar has chosen for
// the keyboard looks chosen, and the bar looks as before once it lets go.
void ApplicationStyleTest::menuBarHoldingTheKeyboardShowsItsChoice()
{
    QFETCH(QString, base);
    ApplicationStyle ours;
    ours.setBaseStyle(QStyleFactory::create(base));
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Игра")));
    QMenuBar &bar = *window.menuBar();
    bar.setStyle(&ours);
    bar.addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Новая игра"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.centralWidget()->setFocus();
    const QImage atRest = bar.grab().toImage();

    pressLoneAlt(bar);
    QVERIFY(bar.hasFocus());
    QVERIFY(bar.activeAction());
    QVERIFY2(bar.grab().toImage() != atRest, "the chosen menu looks chosen");
    pressLoneAlt(bar);
    QVERIFY(!bar.hasFocus());
    QCOMPARE(bar.grab().toImage(), atRest);
    bar.setStyle(nullptr);
}

QTEST_MAIN(ApplicationStyleTest)
#include "tst_application_style.moc"
