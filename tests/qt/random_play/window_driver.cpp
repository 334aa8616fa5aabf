// SPDX-License-Identifier: MIT
#include "window_driver.h"

#include "find_control.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include "message_dialog.h"
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <sstream>
#include <thread>

std::atomic<long long> WindowDriver::actionsRun{0};

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The window breaks lines at '\n' where the game's texts hold '\r'.
std::string shownWithLineBreaks(std::string text)
{
    // Replaces each '\r' in place, so "a\rb" becomes "a\nb", as the window shows the model's
    // texts.
    for (char &c : text)
        c = c == '\r' ? '\n' : c;
    return text;
}

std::string levelName(const Controls &c)
{
    std::string checked;
    // Lists every checked radio button by its 1-based number, so two checked levels read "2,5" and
    // none reads "none"; the model's single level number matches neither.
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        if (c.levels[i]->isChecked())
            checked += (checked.empty() ? "" : ",") + std::to_string(i + 1);
    }
    return checked.empty() ? "none" : checked;
}

std::string focusName(const Controls &c)
{
    // While a box is open, the focus counts only if the box is the active window and holds the
    // focused widget; the model then expects "box".
    if (MessageDialog *box = c.box())
        return QApplication::activeWindow() == box && box->isAncestorOf(QApplication::focusWidget()) ? "box"
                                                                                                      : "not in the box";
    if (QApplication::activeWindow() != c.form)
        return "window not active";
    const QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return "nowhere";
    if (focused == c.pages->tabBar())
        return model::nameOf(model::Focus::TabStrip);
    if (focused == c.entry)
        return model::nameOf(model::Focus::Entry);
    if (focused == c.history)
        return model::nameOf(model::Focus::History);
    if (focused == c.accept)
        return model::nameOf(model::Focus::AcceptButton);
    // A focused level that is unchecked is named by its number, since the model's one CheckedLevel
    // value never stands for it.
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
        if (focused == c.levels[i])
            return c.levels[i]->isChecked() ? model::nameOf(model::Focus::CheckedLevel)
                                            : "unchecked level " + std::to_string(i + 1);
    }
    // Any other focused widget is named by its object name, or by its class name when it has none,
    // so the differences stay readable.
    return utf8(focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                : focused->objectName());
}

} // namespace

MessageDialog *Controls::box() const
{
    // Only a visible MessageDialog that is the active modal widget counts; any other modal widget
    // yields null.
    auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

void Controls::press(int key, Qt::KeyboardModifiers modifiers) const
{
    // The key goes to the window with the focus, which is the box when one is shown; with no
    // focused window it is dropped.
    if (QWindow *window = QGuiApplication::focusWindow())
        QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
}

void Controls::typeText(const QString &text) const
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return;
    for (const QChar c : text) {
        // Printable ASCII is sent with its upper-case code as the key, so 'a' goes as 0x41,
        // Qt::Key_A; other characters go as Key_unknown, carried by the event's text alone.
        const int key = c.unicode() < 0x80 && c.isPrint() ? c.toUpper().unicode() : int{Qt::Key_unknown};
        // A press and a release per character, each with the character as its text, so the line
        // edit inserts it as typed.
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    }
}

WindowDriver::WindowDriver(const GuiThread &gui) : gui_(gui)
{
    // The form is built on the GUI thread with random_, so draws queued by act reach its new
    // games; findControl ends the run if a named control is missing.
    gui_.call([this] {
        auto *form = new TForm1(random_);
        controls_.form = form;
        controls_.pages = findControl<QTabWidget>(*form, "PageControl1");
        controls_.entry = findControl<QLineEdit>(*form, "Edit1");
        controls_.accept = findControl<QPushButton>(*form, "Button1");
        controls_.history = findControl<QTableWidget>(*form, "ListBox1");
        controls_.hint = findControl<QLabel>(*form, "Label2");
        controls_.answer = findControl<QLabel>(*form, "Label3");
        controls_.range = findControl<QLabel>(*form, "Label5");
        for (std::size_t i = 0; i < controls_.levels.size(); ++i)
            controls_.levels[i] = findControl<QRadioButton>(*form, ("RadioButton" + std::to_string(i + 1)).c_str());
        controls_.fileMenu = findControl<QMenu>(*form, "N1");
        // Taken once, so expectedFrom can turn the model's left positions into the window's.
        scale_ = form->layoutScale();
        form->show();
        form->activateWindow();
    });
    const auto deadline = std::chrono::steady_clock::now() + gui_.patience();
    // Keyboard steps would go nowhere until the form is active, so this polls for activation and
    // throws Hung once the patience is spent.
    while (!gui_.call([this] { return controls_.form->isActiveWindow(); })) {
        if (std::chrono::steady_clock::now() > deadline)
            throw GuiThread::Hung("the window never became active");
        std::this_thread::yield();
    }
}

// Closes whatever box the sequence left open, so that every step unwinds
// before the window goes.
WindowDriver::~WindowDriver()
{
    try {
        const auto deadline = std::chrono::steady_clock::now() + gui_.patience();
        // A posted step that opened a box returns only once the box closes, so this loops while
        // any step is unfinished or a box is open, closing a popup such as the file menu and
        // ending the box with done(0); a step that goes on may open the next box.
        while (*unfinished_ > 0 || gui_.call([this] { return controls_.box() != nullptr; })) {
            if (std::chrono::steady_clock::now() > deadline)
                throw GuiThread::Hung("a box would not close");
            gui_.call([this] {
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                if (MessageDialog *box = controls_.box())
                    box->done(0);
            });
        }
        // The form is deleted only after every posted step has returned, so no step reaches a
        // deleted control.
        gui_.call([this] { delete controls_.form; });
    } catch (const GuiThread::Hung &hung) {
        // A destructor may not throw, so a hang is reported and the process ends at once with
        // status 3, as playRound does.
        fprintf(stderr, "%s\n", hung.what());
        std::_Exit(3);
    }
}

void WindowDriver::act(std::function<void(const Controls &)> step, const std::vector<std::int32_t> &draws, int level)
{
    ++actionsRun;
    // The draws are queued with a blocking call before the step is posted, so they wait in the
    // random source before the step can start a game; the span is high minus low, so a level from
    // 10 to 99 gives 89.
    if (!draws.empty()) {
        const std::int32_t span = model::level(level).high - model::level(level).low;
        gui_.call([this, draws, span] { random_.queue(draws, span); });
    }
    // Counted before posting, so expect sees the step as unfinished until it returns.
    ++*unfinished_;
    // Posted, not called: a step that opens a modal box returns only when the box closes, and the
    // player's thread must go on meanwhile; the init-capture copies the controls and holds the
    // shared counter.
    gui_.post([controls = controls_, step = std::move(step), unfinished = unfinished_] {
        step(controls);
        --*unfinished;
    });
}

Observation WindowDriver::observe() const
{
    return gui_.call([this] {
        // Entries go in the same order as in expectedFrom, since expect compares them index by
        // index.
        const Controls &c = controls_;
        Observation seen;
        seen.emplace_back("tab", std::to_string(c.pages->currentIndex()));
        seen.emplace_back("checked level", levelName(c));
        seen.emplace_back("range", utf8(c.range->text()));
        seen.emplace_back("range left", std::to_string(c.range->x()));
        seen.emplace_back("accept enabled", c.accept->isEnabled() ? "yes" : "no");
        std::string lines;
        for (int row = 0; row < c.history->rowCount(); ++row) {
            const QTableWidgetItem *item = c.history->item(row, 0);
            // Only column 0 of each row is read, each line ending in '\n'; a row with no item
            // reads "(no item)".
            lines += (item ? utf8(item->text()) : "(no item)") + "\n";
        }
        seen.emplace_back("history", lines);
        seen.emplace_back("hint", utf8(c.hint->text()));
        seen.emplace_back("hint left", std::to_string(c.hint->x()));
        seen.emplace_back("answer", utf8(c.answer->text()));
        seen.emplace_back("answer left", std::to_string(c.answer->x()));
        seen.emplace_back("entry", utf8(c.entry->text()));
        // Shown only while the entry has the focus and no box is open; "yes" needs a selection
        // equal to the whole text.
        seen.emplace_back("entry selected whole",
                          c.box() || QApplication::focusWidget() != c.entry ? "(not shown)"
                          : c.entry->hasSelectedText() && c.entry->selectedText() == c.entry->text() ? "yes"
                                                                                                   : "no");
        seen.emplace_back("focus", focusName(c));
        std::string box = "none";
        if (const MessageDialog *open = c.box()) {
            // Critical reads "error: ", no icon "message: ", any other "other: ", which the model
            // never expects; a title other than the application's name is appended.
            box = open->icon() == QMessageBox::Critical ? "error: " : open->icon() == QMessageBox::NoIcon ? "message: " : "other: ";
            box += utf8(open->text());
            if (open->windowTitle() != QApplication::applicationName())
                box += " [titled " + utf8(open->windowTitle()) + "]";
        }
        seen.emplace_back("box", box);
        seen.emplace_back("steps waiting on a box", std::to_string(unfinished_->load()));
        seen.emplace_back("draws queued", std::to_string(random_.pending()));
        seen.emplace_back("unexpected draws", std::to_string(random_.unexpected.load()));
        return seen;
    });
}

Observation WindowDriver::expectedFrom(const model::Window &m) const
{
    const LayoutScale &scale = scale_;
    Observation expected;
    expected.emplace_back("tab", std::to_string(m.tab));
    expected.emplace_back("checked level", std::to_string(m.level));
    expected.emplace_back("range", model::level(m.level).range);
    // The model's left positions are unscaled; the window's are scaled.
    expected.emplace_back("range left", std::to_string(scale(model::level(m.level).rangeLeft)));
    expected.emplace_back("accept enabled", m.acceptEnabled ? "yes" : "no");
    std::string lines;
    for (const std::string &line : m.history)
        lines += line + "\n";
    expected.emplace_back("history", lines);
    expected.emplace_back("hint", m.hint);
    expected.emplace_back("hint left", std::to_string(scale(m.hintLeft)));
    expected.emplace_back("answer", shownWithLineBreaks(m.answer));
    expected.emplace_back("answer left", std::to_string(scale(m.answerLeft)));
    expected.emplace_back("entry", m.entry);
    // The entry's selection shows only while it has the focus, and no box stands before it.
    const bool selectionShown = !m.box && m.focus == model::Focus::Entry;
    // "yes" also needs a non-empty entry, as an empty line edit has no selected text for observe
    // to see.
    expected.emplace_back("entry selected whole",
                          !selectionShown ? "(not shown)" : m.entrySelected && !m.entry.empty() ? "yes" : "no");
    // With a box open the focus is expected in the box, whatever m.focus holds.
    expected.emplace_back("focus", m.box ? "box" : model::nameOf(m.focus));
    std::string box = "none";
    if (m.box) {
        box = m.box->kind == model::BoxKind::Error ? "error: " : "message: ";
        box += shownWithLineBreaks(m.box->text);
    }
    expected.emplace_back("box", box);
    // Exactly the step that opened the box is still waiting.
    expected.emplace_back("steps waiting on a box", m.box ? "1" : "0");
    expected.emplace_back("draws queued", std::to_string(m.pendingDraws));
    expected.emplace_back("unexpected draws", "0");
    return expected;
}

namespace {

std::string abbreviated(const std::string &text)
{
    // Texts up to 120 bytes stay whole; a 300-byte text keeps its first and last 50 bytes around
    // its length.
    if (text.size() <= 120)
        return text;
    return text.substr(0, 50) + "…(" + std::to_string(text.size()) + " bytes)…" + text.substr(text.size() - 50);
}

} // namespace

void WindowDriver::expect(const model::Window &m)
{
    const Observation expected = expectedFrom(m);
    const auto deadline = std::chrono::steady_clock::now() + gui_.patience();
    // The step that opened a box returns once the box is closed.
    const int waiting = m.box ? 1 : 0;
    // The deadline passing here is not yet a failure; the comparison below reports it.
    while (*unfinished_ != waiting && random_.unexpected == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // The model could not have told what the window should show after a
    // draw it did not queue, nor would waiting for the window tell more.
    if (random_.unexpected != 0)
        throw std::runtime_error(random_.firstUnexpected());
    // Activation and focus follow a closed box a moment later: a difference
    // counts once it has lasted through many rounds of the window's events.
    Observation seen = observe();
    const auto differing = std::chrono::steady_clock::now();
    // Re-observes every 200 µs and gives up only after both 20 rounds and 200 ms since the first
    // difference, so a slow machine still gets its rounds and a fast one its time.
    for (int rounds = 0; seen != expected; ++rounds) {
        if (rounds >= 20 && std::chrono::steady_clock::now() - differing > std::chrono::milliseconds(200))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        seen = observe();
    }
    if (seen == expected)
        return;
    std::ostringstream differences;
    // Both lists share their order, so only differing fields are listed.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (seen[i] != expected[i])
            differences << "  " << expected[i].first << ": expected \"" << abbreviated(expected[i].second)
                        << "\", shown \"" << abbreviated(seen[i].second) << "\"\n";
    }
    // The thrown error fails the sequence being played.
    throw std::runtime_error("the window differs from the model:\n" + differences.str());
}
