// SPDX-License-Identifier: MIT
#include "tform1.h"
#include "ui_tform1.h"

#include "announcer.h"
#include "form_description.h"
#include "menu_bar_keys.h"
#include "message_boxes.h"
#include "screen_reader_roles.h"
#include "table_changes.h"
#include "window_placement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
// Where the window first appears; the platform does not centre it.
constexpr QPoint kStoredPosition{form::kStoredPlace.left, form::kStoredPlace.top};

// A line edit lays out its text in the application's font as it is made,
// before it takes its own; with the form's size as the application's while
// the form is built, no font is loaded that the window never shows.
class FormSizedApplicationFont {
public:
    FormSizedApplicationFont() : applicationFont_(QApplication::font())
    {
        QFont formSized = applicationFont_;
        formSized.setPointSize(form::kFontPoints);
        QApplication::setFont(formSized);
    }
    ~FormSizedApplicationFont()
    {
        QApplication::setFont(applicationFont_);
        // Until the event loop runs, Qt leaves telling the windows made
        // meanwhile (the menu's list) to the caller.
        QEvent changed(QEvent::ApplicationFontChange);
        for (QWidget *window : QApplication::topLevelWidgets())
            QApplication::sendEvent(window, &changed);
    }
    FormSizedApplicationFont(const FormSizedApplicationFont &) = delete;
    FormSizedApplicationFont &operator=(const FormSizedApplicationFont &) = delete;

private:
    const QFont applicationFont_;
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The rules break lines with a single carriage return; Qt breaks at '\n'.
QString displayText(const std::string &text)
{
    return fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

TForm1::TForm1(RandomSource &random, QWidget *parent)
    : QMainWindow(parent, kWindowFlags), ui(std::make_unique<Ui::TForm1>()), handlers_(*this, random)
{
    // Before the controls are made: a screen reader may ask for them at once.
    installScreenReaderRoles();
    {
        const FormSizedApplicationFont sizedForTheForm;
        ui->setupUi(this);
    }
    findControls();
    announcer_ = new Announcer(ui->centralwidget);
    placeLayout();
    setUpHistory();
    describeLevels();
    setUpKeyboard();
    connectHandlers();
    handlers_.FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::findControls()
{
    for (const form::Control &c : form::kControls) {
        controls_[static_cast<std::size_t>(c.name)] = findChild<QWidget *>(fromUtf8(c.id));
        if (!controls_[static_cast<std::size_t>(c.name)])
            throw std::logic_error("the Designer form has no " + std::string(c.id));
    }
    for (std::size_t level = 0; level < levelButtons_.size(); ++level)
        levelButtons_[level] = &control<QRadioButton>(form::kLevelButtons[level]);
}

template <typename Widget>
Widget &TForm1::control(form::Name name) const
{
    auto *widget = qobject_cast<Widget *>(controls_[static_cast<std::size_t>(name)]);
    if (!widget)
        throw std::logic_error("the Designer form's " + std::string(form::control(name).id) + " is of another kind");
    return *widget;
}

QTabWidget &TForm1::pages() const
{
    return control<QTabWidget>(form::kPages);
}

void TForm1::placeLayout()
{
    const QSize storedClientSize = size();
    // The form's 8 points are in the platform's sans serif, unless the font
    // the layout was drawn with is installed. It is looked up in the list of
    // families: asking for a family by name costs a search through the
    // platform's aliases, and asking for a missing one a search through every font.
    const QString drawnWith = fromUtf8(form::kFontFamily);
    if (QFontDatabase::families().contains(drawnWith, Qt::CaseInsensitive)) {
        QFont formFont = font();
        formFont.setFamily(drawnWith);
        setFont(formFont);
    }

    scale_ = LayoutScale::forForm(*this);
    QTabWidget &pageControl = pages();
    pageControl.setGeometry(scale_(pageControl.geometry()));
    for (int sheet = 0; sheet < pageControl.count(); ++sheet)
        scale_.applyToChildrenOf(*pageControl.widget(sheet));
    for (QLabel *label : findChildren<QLabel *>())
        fitLabelToText(*label);
    ui->centralwidget->setFixedSize(scale_(storedClientSize.width()), scale_(storedClientSize.height()));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    const QScreen *screen = QGuiApplication::screenAt(kStoredPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(screen ? placeInside(QRect(kStoredPosition, size()), screen->availableGeometry()) : kStoredPosition);
}

void TForm1::setUpKeyboard()
{
    // The tab strip takes the focus at start, and when a tab is clicked.
    pages().tabBar()->setFocusPolicy(Qt::StrongFocus);
    pages().setFocus();
    pages().installEventFilter(this);
    new MenuBarKeys(*this);  // F10, and the entry's selection kept while the menu bar has the keys
    for (QRadioButton *button : levelButtons_)
        button->installEventFilter(this);
    setCheckedLevelButtonAsOnlyTabStop();
}

// The history is a one-column table: unlike a list view, it does not lay out
// every line again when one is added, so a long game stays quick. Lines are
// one font line high; a screen reader names the table after its group. Its
// column is made here, once the form has hidden the headers: a visible
// header measures itself in bold, which would load a second font file.
void TForm1::setUpHistory()
{
    auto &history = control<QTableWidget>(form::kHistoryList);
    history.setColumnCount(1);
    QHeaderView &lines = *history.verticalHeader();
    lines.setSectionResizeMode(QHeaderView::Fixed);
    lines.setMinimumSectionSize(scale_(lines.minimumSectionSize()));
    lines.setDefaultSectionSize(scale_(lines.defaultSectionSize()));
    // The group holds the table alone and has its name, so Orca takes it for
    // the table's frame and says the name once.
    auto &group = control<QGroupBox>(form::control(form::kHistoryList).parent);
    group.setAccessibleName(group.title().trimmed());
    history.setAccessibleName(group.accessibleName());
    history.setHorizontalHeaderLabels({history.accessibleName()});
}

void TForm1::connectHandlers()
{
    connect(&pages(), &QTabWidget::currentChanged, this, [this] { runHandler([this] { handlers_.PageControl1Change(); }); });
    for (const form::MenuItem &item : form::kMenuItems) {
        if (item.command == form::Command::None)
            continue;
        auto *action = findChild<QAction *>(fromUtf8(item.id));
        if (!action)
            throw std::logic_error("the Designer form has no command " + std::string(item.id));
        connect(action, &QAction::triggered, this,
                [this, command = item.command] { runHandler([this, command] { handlers_.run(command); }); });
    }
    // The guess button and the level buttons. The arrow keys check a level
    // button without clicking it (see moveAmongLevelButtons); the game
    // ignores a click on the level already chosen.
    for (const form::Control &c : form::kControls) {
        if (c.kind != form::Kind::Button && c.kind != form::Kind::RadioButton)
            continue;
        auto &button = control<QAbstractButton>(c.name);
        connect(&button, &QAbstractButton::clicked, this,
                [this, name = c.name] { runHandler([this, name] { handlers_.click(name); }); });
        if (c.kind == form::Kind::RadioButton)
            connect(&button, &QAbstractButton::toggled, this, [this] { setCheckedLevelButtonAsOnlyTabStop(); });
    }
}

// A failure in a handler goes to the error box here, where the toolkit
// delivered the event: Qt does not let a failure unwind through its own
// code. What the handler did before it stays done.
template <typename Handler>
void TForm1::runHandler(Handler handler)
{
    try {
        handler();
        tellNews();
    } catch (...) {
        news_ = {};  // the error box tells what happened
        showCurrentFailure();
    }
}

// Told in one piece, in the window's order: hint, answer, new lines.
void TForm1::tellNews()
{
    QStringList told;
    for (const QString &text : {news_.hint, news_.answer})
        if (!text.isEmpty())
            told << text;
    told << news_.historyLines;
    news_ = {};
    if (!told.isEmpty())
        announcer_->say(told.join(QLatin1Char('\n')));
}

void TForm1::clearHistory()
{
    auto &history = control<QTableWidget>(form::kHistoryList);
    history.setRowCount(0);
    tellLinesCleared(history);
}

void TForm1::addHistoryLine(const std::string &line)
{
    auto &history = control<QTableWidget>(form::kHistoryList);
    const int row = history.rowCount();
    history.insertRow(row);
    history.setItem(row, 0, new QTableWidgetItem(fromUtf8(line)));
    tellLineAdded(history, row);
    news_.historyLines << fromUtf8(line);
}

void TForm1::showMessage(const std::string &text)
{
    showMessageBox(displayText(text));
}

int TForm1::activeTabIndex() const
{
    return pages().currentIndex();
}

std::string TForm1::entryText() const
{
    return control<QLineEdit>(form::kGuessEntry).text().toStdString();
}

void TForm1::enableGuessButton()
{
    control<QPushButton>(form::kGuessButton).setEnabled(true);
}

void TForm1::closeWindow()
{
    close();
}

// A label takes its new text's size, then, where given, its new left edge.
void TForm1::showInLabel(form::Name name, const std::string &text, std::optional<int> left)
{
    auto &label = control<QLabel>(name);
    const QString shown = displayText(text);
    // «Подсказка:» is set before every guess is judged: news only when it
    // replaces another hint. An answer is news each time, repeated or not.
    if (name == form::kHintLabel && shown != label.text())
        news_.hint = shown;
    if (name == form::kAnswerLabel)
        news_.answer = shown;
    label.setText(shown);
    fitLabelToText(label);
    if (left)
        label.move(scale_(*left), label.y());
    if (name == form::kRangeLabel)
        describeLevels();
}

void TForm1::setCheckedLevelButtonAsOnlyTabStop()
{
    for (QRadioButton *button : levelButtons_)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The level buttons are described by the group's caption and the
// description panel's text, the chosen level's range: both heard with the
// level, once. The caption labels no button: Orca 48 says a radio button's
// label both as its group's name and as its own.
void TForm1::describeLevels()
{
    auto &panel = control<QWidget>(form::control(form::kRangeLabel).parent);
    QList<QLabel *> lines = panel.findChildren<QLabel *>();
    std::sort(lines.begin(), lines.end(), [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    QStringList description{control<QLabel>(form::kLevelGroupLabel).text().simplified()};
    for (const QLabel *line : lines)
        description << line->text().simplified();
    for (QRadioButton *button : levelButtons_)
        button->setAccessibleDescription(description.join(QLatin1Char(' ')));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);

    if (watched == &pages() && (key->modifiers() & Qt::ControlModifier)) {
        if (key->key() == Qt::Key_Tab)
            return switchPageByKeyboard((key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
        if (key->key() == Qt::Key_Backtab)
            return switchPageByKeyboard(-1);
    }
    if (auto *button = qobject_cast<QRadioButton *>(watched); button && key->modifiers() == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return moveAmongLevelButtons(button, -1);
        case Qt::Key_Down:
        case Qt::Key_Right:
            return moveAmongLevelButtons(button, 1);
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The arrow keys walk the level buttons round, checking each one they reach.
bool TForm1::moveAmongLevelButtons(QRadioButton *from, int step)
{
    const auto count = static_cast<int>(levelButtons_.size());
    const auto at = static_cast<int>(std::find(levelButtons_.begin(), levelButtons_.end(), from) - levelButtons_.begin());
    const auto next = static_cast<std::size_t>((at + step + count) % count);
    levelButtons_[next]->setFocus(Qt::OtherFocusReason);
    levelButtons_[next]->setChecked(true);
    runHandler([this, next] { handlers_.RadioButtonClick(next); });
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab select the next or previous page, round, and
// put the focus on the first control of the page they select.
bool TForm1::switchPageByKeyboard(int step)
{
    QTabWidget &pageControl = pages();
    const int next = (pageControl.currentIndex() + step + pageControl.count()) % pageControl.count();
    pageControl.setCurrentIndex(next);
    focusFirstControlOf(form::kSheets[static_cast<std::size_t>(next)]);
    return true;
}

// The first control of a sheet that Tab reaches: the form's description
// lists the controls in their tab order, so it is the first one there that
// lies on the sheet and takes the focus now (the entry box, or the checked
// level button). Qt's focus chain is no guide here: where it puts a page's
// children among the tab stops differs from one Qt version to the next.
void TForm1::focusFirstControlOf(form::Name sheet)
{
    for (const form::Control &c : form::kControls) {
        QWidget *widget = controls_[static_cast<std::size_t>(c.name)];
        if (c.tabOrder == form::kNoTabStop || !form::liesWithin(c.name, sheet) || !widget->isEnabled()
            || !widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        widget->setFocus(Qt::TabFocusReason);
        // The window may be regaining activation from a box, which would
        // not select the text as entering by the keyboard does.
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->selectAll();
        return;
    }
}

#include "moc_tform1.cpp"
