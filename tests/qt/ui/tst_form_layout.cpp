// SPDX-License-Identifier: MIT
#include "application_test_main.h"
#include "form_test.h"
#include "expected_texts.h"
#include "form_description.h"
#include "random_source.h"

#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// The window as it first shows: every control where the stored form puts it.
class FormLayoutTest : public FormTest {
    Q_OBJECT

private slots:
    // Builds a fresh form before each test function, so focus, page, text or checked state changed
    // by one test never carries into the next.
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void firstStates();
    void window();
    void fonts();
    void menu();
    void tabOrderOnEachPage();

private:
    // Maps a stored rectangle through the form's own layout scale, so the expected geometry
    // follows whatever scale the form chose on this screen rather than fixed pixels.
    QRect scaled(const QRect &stored) const { return form->layoutScale()(stored); }
    // Sends Tab to whichever widget holds the focus at that moment, so each press follows the
    // focus as it moves.
    void pressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // The random source is built from a function that always returns 7, so every form made in this
    // file starts from the same source input.
    ClockSeededRandom random{[] { return std::uint64_t{7}; }};
};

void FormLayoutTest::init()
{
    form = new TForm1(random);
}

void FormLayoutTest::cleanup()
{
    // Deleting the form and nulling the pointer keeps the next init from meeting a stale pointer.
    delete form;
    form = nullptr;
}

// One row per control, named after the control so a failing row names it; each row holds the
// expected class, direct parent, stored rectangle and text.
void FormLayoutTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QString>("text");

    // Names are read as Latin-1 and texts as UTF-8, because the texts are Cyrillic and the names
    // are plain ASCII.
    const auto row = [](const char *name, const char *className, const char *parent, QRect stored, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << QString::fromLatin1(parent) << stored << QString::fromUtf8(text);
    };
    // An empty text means the control has no text to compare and no width check is made.
    row("PageControl1", "QTabWidget", "centralwidget", {8, 8, 441, 273}, "");
    row("Edit1", "QLineEdit", "TabSheet1", {48, 40, 121, 21}, "0");
    row("GroupBox1", "QGroupBox", "TabSheet1", {224, 4, 201, 233}, "Заданые вопросы: ");
    row("ListBox1", "QTableWidget", "GroupBox1", {16, 26, 169, 188}, "");
    row("Button1", "QPushButton", "TabSheet1", {72, 72, 75, 25}, "Принять");
    row("GroupBox2", "QGroupBox", "TabSheet1", {8, 100, 209, 137}, "Ответ: ");
    row("RadioButton1", "QRadioButton", "TabSheet2", {8, 56, 113, 17}, "Тренировочный");
    row("RadioButton2", "QRadioButton", "TabSheet2", {8, 80, 113, 17}, "Очень легкий");
    row("RadioButton3", "QRadioButton", "TabSheet2", {8, 104, 113, 17}, "Легкий");
    row("RadioButton4", "QRadioButton", "TabSheet2", {8, 128, 113, 17}, "Средний");
    row("RadioButton5", "QRadioButton", "TabSheet2", {8, 152, 113, 17}, "Сложный");
    row("RadioButton6", "QRadioButton", "TabSheet2", {8, 176, 113, 17}, "Очень сложный");
    row("GroupBox3", "QGroupBox", "TabSheet2", {168, 8, 257, 225}, "Описание: ");
}

void FormLayoutTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, stored);
    QFETCH(QString, text);

    // The control is found by object name anywhere under the form, so only the parent check below
    // fixes where in the tree it sits.
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // metaObject's className is the most derived class, so a subclass of the expected widget would
    // fail here.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), scaled(stored));
    // Radio buttons and push buttons both go through the QAbstractButton branch; group boxes
    // compare their title, and the edit its starting text.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(group->title(), text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(edit->text(), text);
    // Nothing is cut: a control's text fits its scaled width.
    if (!text.isEmpty() && !qobject_cast<QGroupBox *>(widget))
        QVERIFY2(widget->fontMetrics().horizontalAdvance(text) < widget->width(), qPrintable(name));
}

void FormLayoutTest::labelsFitTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QPoint>("storedPosition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    // Only the position is stored for labels, since their size comes from the text; lines is the
    // number of text lines the label must be tall.
    const auto row = [](const char *name, const char *parent, QPoint position, const char *text, int lines) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << position
                            << QString::fromUtf8(text) << lines;
    };
    row("Label1", "TabSheet1", {50, 24}, "Введите вопрос-число:", 1);
    row("Label2", "GroupBox2", {40, 32}, "Введите первый вопрос!", 1);
    // The answer label takes its text from the shared expected texts and is the only row that
    // wraps, here into three lines.
    row("Label3", "GroupBox2", {16, 64}, expected::openingAnswer().c_str(), 3);
    row("Label4", "TabSheet2", {8, 40}, "Выберите уровень сложность:", 1);
    row("Label6", "GroupBox3", {56, 88}, "Компьютер загадывает число ", 1);
    row("Label5", "GroupBox3", {94, 104}, "от 100 до 999", 1);
}

// Labels take the size of their text, growing to the right of their left edge;
// the answer label wraps within its width into whole lines.
void FormLayoutTest::labelsFitTheirText()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QPoint, storedPosition);
    QFETCH(QString, text);
    QFETCH(int, lines);

    auto *label = form->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), parentName);
    QCOMPARE(label->text(), text);
    // An empty-sized rectangle at the stored point is scaled and its top-left taken, so only the
    // point goes through the scale.
    QCOMPARE(label->pos(), scaled(QRect(storedPosition, QSize())).topLeft());
    // The height must be a whole number of font lines: with a 13-pixel line height, Label3's three
    // lines give exactly 39 pixels.
    QCOMPARE(label->height(), lines * label->fontMetrics().height());
    // A one-line label must be exactly as wide as its text's advance; a wrapped label is only
    // bounded by the scaled width of 175.
    if (lines == 1)
        QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(text));
    else
        QVERIFY(label->width() <= form->layoutScale()(175));
    // geometry().right() is the last pixel column, left plus width minus one, so being below the
    // parent's width means the whole label lies inside it.
    QVERIFY(label->geometry().right() < label->parentWidget()->width());
}

void FormLayoutTest::firstStates()
{
    auto *pages = control<QTabWidget>("PageControl1");
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(0), QStringLiteral("Игра"));
    QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Настройки"));
    QCOMPARE(pages->widget(1)->objectName(), QStringLiteral("TabSheet2"));
    // The window opens on the second page, TabSheet2, not on the play page.
    QCOMPARE(pages->currentIndex(), 1);

    auto *button = control<QPushButton>("Button1");
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->isDefault());
    QCOMPARE(control<QTableWidget>("ListBox1")->rowCount(), 0);
    QCOMPARE(control<QTableWidget>("ListBox1")->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!control<QTableWidget>("ListBox1")->tabKeyNavigation());
    QCOMPARE(control<QTableWidget>("ListBox1")->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(control<QTableWidget>("ListBox1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // QLineEdit's own default limit is 32767 characters, so this value shows the form lifted the
    // limit entirely.
    QCOMPARE(control<QLineEdit>("Edit1")->maxLength(), std::numeric_limits<int>::max());

    QStringList checked;
    // Checked buttons are gathered across the whole form, so exactly one checked button,
    // RadioButton2, is required and a second in any other group would show up.
    for (QRadioButton *radio : form->findChildren<QRadioButton *>())
        if (radio->isChecked())
            checked << radio->objectName();
    QCOMPARE(checked, QStringList{QStringLiteral("RadioButton2")});
}

void FormLayoutTest::window()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Цифрянка"));
    // At its stored place where it fits there (the headless screen is 800 x
    // 600, too narrow for it), else inside the screen; tst_window_placement
    // tries both in real X servers.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The stored place is only demanded when the window, at its current size, fits the available
    // area there.
    if (available.contains(QRect(QPoint(322, 165), form->size())))
        QCOMPARE(form->pos(), QPoint(322, 165));
    else
        QVERIFY(available.contains(QRect(form->pos(), form->size())));
    // The client size is taken before showing and compared again after showing, so the window
    // manager must not resize the client area.
    const QSize client = form->centralWidget()->size();
    QCOMPARE(client, QSize(form->layoutScale()(458), form->layoutScale()(289)));
    // The scale factor has to keep up with the form font's height: a taller font needs a larger
    // factor.
    QVERIFY(form->layoutScale().factor() >= QFontMetricsF(form->font()).height() / 13.0);
    QCOMPARE(form->font().pointSize(), 8);

    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!(flags & Qt::Tool & ~Qt::Window));  // a taskbar entry of its own
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->centralWidget()->size(), client);
}

// The form is built with the application's font at the form's size; the
// boxes and the menu's list keep the platform's font once it is built.
void FormLayoutTest::fonts()
{
    const QFont platform = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // When the platform font is already 8 points, the equality checks below could not tell the
    // form's font from the platform's, so the test is skipped.
    if (platform.pointSize() == 8)
        QSKIP("the platform's font has the form's size: nothing tells them apart");
    QCOMPARE(control<QLineEdit>("Edit1")->font(), form->font());
    // The application font must still equal the platform font, so the form set its font on itself
    // and not application-wide.
    QCOMPARE(QApplication::font(), platform);
    QCOMPARE(control<QMenu>("N1")->font(), platform);
}

void FormLayoutTest::menu()
{
    auto *bar = form->menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
    QCOMPARE(bar->actions().size(), 1);
    auto *file = control<QMenu>("N1");
    // The single top-level action of the bar must be the menu action of N1 itself.
    QCOMPARE(bar->actions().first(), file->menuAction());
    QCOMPARE(file->title(), QStringLiteral("Файл"));

    QVERIFY2(!file->menuAction()->text().contains(QLatin1Char('&')), "no access letters");

    // The items as the description lists them, each shortcut shown as it
    // writes it.
    const QList<QAction *> items = file->actions();
    // The cast is needed because the list size is signed and the description's size is unsigned.
    QCOMPARE(items.size(), static_cast<qsizetype>(form::kMenuItems.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const form::MenuItem &item = form::kMenuItems[static_cast<std::size_t>(i)];
        // A description item with Command::None is exactly a separator, and every other item is a
        // real action.
        QCOMPARE(items[i]->isSeparator(), item.command == form::Command::None);
        if (items[i]->isSeparator())
            continue;
        // Each description field is converted from data() and size() with an explicit length, so
        // no terminating zero is needed.
        QCOMPARE(items[i]->objectName(), QString::fromLatin1(item.id.data(), static_cast<qsizetype>(item.id.size())));
        QCOMPARE(items[i]->text(), QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
        // NativeText gives the shortcut as the platform shows it, which must match the
        // description's written form.
        QCOMPARE(items[i]->shortcut().toString(QKeySequence::NativeText),
                 QString::fromLatin1(item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size())));
        QVERIFY2(!items[i]->text().contains(QLatin1Char('&')), "no access letters");
    }
}

// The tab strip has the focus at start; Tab walks the stops of the page in front.
void FormLayoutTest::tabOrderOnEachPage()
{
    // Focus is only given out in an active window, so the test waits for activation before reading
    // the focus widget.
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget *strip = control<QTabWidget>("PageControl1")->tabBar();
    QCOMPARE(QApplication::focusWidget(), strip);

    // On the settings page only the checked level button is a Tab stop, so a second Tab wraps back
    // to the strip.
    pressTab();
    QCOMPARE(QApplication::focusWidget(), control<QRadioButton>("RadioButton2"));
    pressTab();
    QCOMPARE(QApplication::focusWidget(), strip);

    // The play tab with the button still disabled, as before any game.
    control<QTabWidget>("PageControl1")->blockSignals(true);
    // With signals blocked, whatever the form does on a page change does not run, so the button
    // keeps its starting state.
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    control<QTabWidget>("PageControl1")->blockSignals(false);
    // The focus is put back on the strip, since changing the page can move it.
    strip->setFocus();
    QList<QWidget *> visited;
    // Three presses from the strip visit Edit1 and ListBox1, skip the disabled Button1, and wrap
    // back to the strip.
    for (int i = 0; i < 3; ++i) {
        pressTab();
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget *>{control<QLineEdit>("Edit1"), control<QTableWidget>("ListBox1"), strip}));
}

APPLICATION_TEST_MAIN(FormLayoutTest)
#include "tst_form_layout.moc"
