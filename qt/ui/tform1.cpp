// SPDX-License-Identifier: MIT
#include "tform1.h"
#include "ui_tform1.h"

#include "form_description.h"
#include "menu_bar_keys.h"
#include "message_boxes.h"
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

void focusFirstControlOf(QWidget &page)
{
    for (QWidget *widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain()) {
        if (page.isAncestorOf(widget) && widget->isEnabled() && widget->isVisible()
            && (widget->focusPolicy() & Qt::TabFocus)) {
            widget->setFocus(Qt::TabFocusReason);
            // The window may be regaining activation from a box, which would
            // not select the text as entering by the keyboard does.
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                edit->selectAll();
            return;
        }
    }
}

} // namespace

TForm1::TForm1(RandomSource &random, QWidget *parent)
    : QMainWindow(parent, kWindowFlags), ui(std::make_unique<Ui::TForm1>()), handlers_(*this, random)
{
    {
        const FormSizedApplicationFont sizedForTheForm;
        ui->setupUi(this);
    }
    radioButtons_ = {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3,
                     ui->RadioButton4, ui->RadioButton5, ui->RadioButton6};
    placeLayout();
    setUpHistory();
    setUpKeyboard();
    connectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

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
    ui->PageControl1->setGeometry(scale_(ui->PageControl1->geometry()));
    scale_.applyToChildrenOf(*ui->TabSheet1);
    scale_.applyToChildrenOf(*ui->TabSheet2);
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
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    ui->PageControl1->setFocus();
    ui->PageControl1->installEventFilter(this);
    new MenuBarKeys(*this);  // F10, and the entry's selection kept while the menu bar has the keys
    for (QRadioButton *button : radioButtons_)
        button->installEventFilter(this);
    setCheckedRadioButtonAsOnlyTabStop();
}

// The history is a one-column table: unlike a list view, it does not lay out
// every line again when one is added, so a long game stays quick. Lines are
// one font line high; a screen reader names the table after its group. Its
// column is made here, once the form has hidden the headers: a visible
// header measures itself in bold, which would load a second font file.
void TForm1::setUpHistory()
{
    ui->ListBox1->setColumnCount(1);
    QHeaderView &lines = *ui->ListBox1->verticalHeader();
    lines.setSectionResizeMode(QHeaderView::Fixed);
    lines.setMinimumSectionSize(scale_(lines.minimumSectionSize()));
    lines.setDefaultSectionSize(scale_(lines.defaultSectionSize()));
    ui->ListBox1->setAccessibleName(ui->GroupBox1->title().trimmed());
    ui->ListBox1->setHorizontalHeaderLabels({ui->ListBox1->accessibleName()});
}

void TForm1::connectHandlers()
{
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { runHandler(&TForm1::PageControl1Change); });
    connect(ui->N2, &QAction::triggered, this, [this] { runHandler(&TForm1::N2Click); });
    connect(ui->N4, &QAction::triggered, this, [this] { runHandler(&TForm1::N4Click); });
    connect(ui->Button1, &QPushButton::clicked, this, [this] { runHandler(&TForm1::Button1Click); });

    for (std::size_t i = 0; i < radioButtons_.size(); ++i) {
        // The arrow keys check a button without clicking it (see
        // moveAmongRadioButtons); the game ignores a click on the level
        // already chosen.
        connect(radioButtons_[i], &QRadioButton::clicked, this,
                [this, handler = kRadioHandlers[i]] { runHandler(handler); });
        connect(radioButtons_[i], &QRadioButton::toggled, this, [this] { setCheckedRadioButtonAsOnlyTabStop(); });
    }
}

// A failure in a handler goes to the error box here, where the toolkit
// delivered the event: Qt does not let a failure unwind through its own
// code. What the handler did before it stays done.
void TForm1::runHandler(Handler handler)
{
    try {
        (this->*handler)();
    } catch (...) {
        showCurrentFailure();
    }
}

void TForm1::newGame()
{
    handlers_.rules().newGame();
}

void TForm1::game()
{
    handlers_.rules().game();
}

void TForm1::FormCreate() { handlers_.FormCreate(); }
void TForm1::RadioButton1Click() { handlers_.RadioButtonClick(0); }
void TForm1::RadioButton2Click() { handlers_.RadioButtonClick(1); }
void TForm1::RadioButton3Click() { handlers_.RadioButtonClick(2); }
void TForm1::RadioButton4Click() { handlers_.RadioButtonClick(3); }
void TForm1::RadioButton5Click() { handlers_.RadioButtonClick(4); }
void TForm1::RadioButton6Click() { handlers_.RadioButtonClick(5); }
void TForm1::PageControl1Change() { handlers_.PageControl1Change(); }
void TForm1::N2Click() { handlers_.N2Click(); }
void TForm1::N4Click() { handlers_.N4Click(); }
void TForm1::Button1Click() { handlers_.Button1Click(); }

void TForm1::clearHistory()
{
    ui->ListBox1->setRowCount(0);
}

void TForm1::addHistoryLine(const std::string &line)
{
    const int row = ui->ListBox1->rowCount();
    ui->ListBox1->insertRow(row);
    ui->ListBox1->setItem(row, 0, new QTableWidgetItem(fromUtf8(line)));
}

void TForm1::showMessage(const std::string &text)
{
    showMessageBox(displayText(text));
}

int TForm1::activeTabIndex() const
{
    return ui->PageControl1->currentIndex();
}

std::string TForm1::entryText() const
{
    return ui->Edit1->text().toStdString();
}

void TForm1::setHint(const std::string &text, int left)
{
    showInLabel(*ui->Label2, displayText(text), left);
}

void TForm1::setAnswer(const std::string &text, std::optional<int> left)
{
    showInLabel(*ui->Label3, displayText(text), left);
}

void TForm1::setRangeText(const std::string &text, int left)
{
    showInLabel(*ui->Label5, fromUtf8(text), left);
}

void TForm1::enableGuessButton()
{
    ui->Button1->setEnabled(true);
}

void TForm1::closeWindow()
{
    close();
}

// A label takes its new text's size, then, where given, its new left edge.
void TForm1::showInLabel(QLabel &label, const QString &text, std::optional<int> left)
{
    label.setText(text);
    fitLabelToText(label);
    if (left)
        label.move(scale_(*left), label.y());
}

void TForm1::setCheckedRadioButtonAsOnlyTabStop()
{
    for (QRadioButton *button : radioButtons_)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);

    if (watched == ui->PageControl1 && (key->modifiers() & Qt::ControlModifier)) {
        if (key->key() == Qt::Key_Tab)
            return switchPageByKeyboard((key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
        if (key->key() == Qt::Key_Backtab)
            return switchPageByKeyboard(-1);
    }
    if (auto *button = qobject_cast<QRadioButton *>(watched); button && key->modifiers() == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            return moveAmongRadioButtons(button, -1);
        case Qt::Key_Down:
        case Qt::Key_Right:
            return moveAmongRadioButtons(button, 1);
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The arrow keys walk the level buttons round, checking each one they reach.
bool TForm1::moveAmongRadioButtons(QRadioButton *from, int step)
{
    const auto count = static_cast<int>(radioButtons_.size());
    const auto at = static_cast<int>(std::find(radioButtons_.begin(), radioButtons_.end(), from) - radioButtons_.begin());
    const auto next = static_cast<std::size_t>((at + step + count) % count);
    radioButtons_[next]->setFocus(Qt::OtherFocusReason);
    radioButtons_[next]->setChecked(true);
    runHandler(kRadioHandlers[next]);
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab select the next or previous page, round, and
// put the focus on the first control of the page they select.
bool TForm1::switchPageByKeyboard(int step)
{
    QTabWidget &pages = *ui->PageControl1;
    const int next = (pages.currentIndex() + step + pages.count()) % pages.count();
    pages.setCurrentIndex(next);
    focusFirstControlOf(*pages.widget(next));
    return true;
}
