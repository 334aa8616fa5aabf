// SPDX-License-Identifier: MIT
#include "actions.h"

#include "generators.h"
#include "message_dialog.h"
#include "tform1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace actions {
namespace {

using model::Window;

// Names a key for the printed steps of a run. The modifiers are checked first, so any key held
// with Ctrl reads as Ctrl+Tab and any key with Ctrl+Shift reads as Ctrl+Shift+Tab, which matches
// the only keys here that carry modifiers.
const char *keyName(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return "Ctrl+Shift+Tab";
    if (modifiers == Qt::ControlModifier)
        return "Ctrl+Tab";
    switch (key) {
    case Qt::Key_Return: return "Enter";
    case Qt::Key_Enter: return "Enter (keypad)";
    case Qt::Key_Space: return "Space";
    case Qt::Key_Escape: return "Escape";
    case Qt::Key_F2: return "F2";
    case Qt::Key_Tab: return "Tab";
    case Qt::Key_Backtab: return "Shift+Tab";
    case Qt::Key_Left: return "Left";
    case Qt::Key_Right: return "Right";
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Z: return "Z";
    case Qt::Key_7: return "7";
    default: return "a key";
    }
}

// A key together with its modifiers, so that one random choice picks both at once.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Clicks the entry and selects all its text with Ctrl+A, so whatever is typed or pasted next
// replaces the whole entry.
void clickEntryAndSelectAll(const Controls &c)
{
    QTest::mouseClick(c.entry, Qt::LeftButton);
    c.press(Qt::Key_A, Qt::ControlModifier);
}

struct TypeEntry final : Action {
    // The text is drawn once, when the action is made, so apply and step use the same text.
    explicit TypeEntry(const Window &w) : text(*entryText(w, false)) {}
    std::string text;
    // Allowed only on the first tab, index 0, and only with no box open.
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box && w.tab == 0); }
    // In the model, typing and pasting both replace the whole entry with the text.
    void apply(Window &w) const override { w.typeEntry(text); }
    Step step() const override
    {
        return [text = QString::fromStdString(text)](const Controls &c) {
            clickEntryAndSelectAll(c);
            // Typing an empty text would leave the selected text in place, so Delete clears it
            // instead, which matches the model's entry becoming empty.
            if (text.isEmpty())
                c.press(Qt::Key_Delete);
            else
                c.typeText(text);
        };
    }
    void show(std::ostream &os) const override { os << "click the entry, Ctrl+A, type " << shown(text); }
};

struct PasteEntry final : Action {
    // Only non-empty texts are drawn, since pasting an empty text would change nothing.
    explicit PasteEntry(const Window &w) : text(*rc::gen::suchThat(entryText(w, true), [](const std::string &t) { return !t.empty(); })) {}
    std::string text;
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box && w.tab == 0); }
    void apply(Window &w) const override { w.typeEntry(text); }
    Step step() const override
    {
        return [text = QString::fromStdString(text)](const Controls &c) {
            // The clipboard is filled right before Ctrl+V, so nothing an earlier step left on it
            // gets pasted.
            QGuiApplication::clipboard()->setText(text);
            clickEntryAndSelectAll(c);
            c.press(Qt::Key_V, Qt::ControlModifier);
        };
    }
    void show(std::ostream &os) const override { os << "click the entry, Ctrl+A, paste " << shown(text); }
};

struct TypeOverSelection final : Action {
    explicit TypeOverSelection(const Window &w)
        : text(*rc::gen::suchThat(entryText(w, false), [](const std::string &t) { return !t.empty(); }))
    {
    }
    std::string text;
    void checkPreconditions(const Window &w) const override
    {
        // Needs the entry to be focused, selected and not empty, because the text is typed without
        // the click and Ctrl+A that the other entry actions use.
        RC_PRE(!w.box && w.tab == 0 && w.focus == model::Focus::Entry && w.entrySelected && !w.entry.empty());
    }
    void apply(Window &w) const override { w.typeOverSelection(text); }
    Step step() const override
    {
        return [text = QString::fromStdString(text)](const Controls &c) { c.typeText(text); };
    }
    void show(std::ostream &os) const override { os << "type over the selected entry " << shown(text); }
};

struct ClickAccept final : Action {
    // Allowed only while the model holds Принять as enabled, since a click on a disabled button
    // does nothing.
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box && w.tab == 0 && w.acceptEnabled); }
    void apply(Window &w) const override { w.clickAccept(); }
    Step step() const override
    {
        return [](const Controls &c) { QTest::mouseClick(c.accept, Qt::LeftButton); };
    }
    void show(std::ostream &os) const override { os << "click \"Принять\""; }
};

// Enter or the space bar on the focused button presses it; Enter in the
// entry box does nothing.
struct PressKeyOnFocus final : Action {
    PressKeyOnFocus() : key(*rc::gen::element<int>(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space)) {}
    int key;
    void checkPreconditions(const Window &w) const override
    {
        // Space in the entry would type a space, so there only the two Enter keys are allowed.
        // When Принять has the focus, any of the three keys presses it.
        RC_PRE(!w.box && (w.focus == model::Focus::AcceptButton || (w.focus == model::Focus::Entry && key != Qt::Key_Space)));
    }
    void apply(Window &w) const override
    {
        // Enter in the entry leaves the model unchanged.
        if (w.focus == model::Focus::AcceptButton)
            w.pressFocusedAccept();
    }
    Step step() const override
    {
        return [key = key](const Controls &c) { c.press(key); };
    }
    void show(std::ostream &os) const override { os << "press " << keyName(key, {}) << " on the focused control"; }
};

struct PressF2 final : Action {
    // The draws for a new game are fixed when the action is made, using the level the model window
    // has at that moment.
    explicit PressF2(const Window &w) { draws = *drawsForLevel(w.level); }
    void apply(Window &w) const override
    {
        // This action has no preconditions, so F2 is also pressed while a box is open, and the
        // model then expects nothing to happen.
        if (!w.box)
            w.newGame(draws);
    }
    Step step() const override
    {
        return [](const Controls &c) { c.press(Qt::Key_F2); };
    }
    void show(std::ostream &os) const override { os << "press F2, draws " << rc::toString(draws); }
};

// The menu opened from the keyboard: F10, then Enter on its first item.
struct MenuNewGame final : Action {
    explicit MenuNewGame(const Window &w) { draws = *drawsForLevel(w.level); }
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box); }
    void apply(Window &w) const override { w.newGame(draws); }
    Step step() const override
    {
        return [](const Controls &c) {
            // F10 hands the keyboard to the menu bar, Down opens Файл with its first item chosen,
            // and Return picks that item.
            c.press(Qt::Key_F10);
            c.press(Qt::Key_Down);
            c.press(Qt::Key_Return);
        };
    }
    void show(std::ostream &os) const override { os << "menu by F10, Файл, Новая игра, draws " << rc::toString(draws); }
};

struct ClickTab final : Action {
    // inRange leaves out its upper end, so the index is 0 or 1, the two tabs named in show.
    explicit ClickTab(const Window &w) : index(*rc::gen::inRange(0, 2)) { draws = *drawsForLevel(w.level); }
    int index;
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box); }
    void apply(Window &w) const override { w.clickTab(index, draws); }
    Step step() const override
    {
        return [index = index](const Controls &c) {
            QTabBar *strip = c.pages->tabBar();
            // Clicks the middle of the chosen tab's own rectangle on the tab strip.
            QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
        };
    }
    void show(std::ostream &os) const override
    {
        os << "click the tab " << (index == 0 ? "Игра" : "Настройки") << ", draws " << rc::toString(draws);
    }
};

struct SwitchTabByKeyboard final : Action {
    explicit SwitchTabByKeyboard(const Window &w) : backwards(*rc::gen::arbitrary<bool>())
    {
        draws = *drawsForLevel(w.level);
    }
    bool backwards;
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box); }
    // The model is given no direction, so with two tabs both keys must land on the same tab.
    void apply(Window &w) const override { w.switchTabByKeyboard(draws); }
    Step step() const override
    {
        return [backwards = backwards](const Controls &c) {
            // Ctrl+Shift+Tab is sent as Backtab, the key Qt reports when Shift is held with Tab.
            if (backwards)
                c.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            else
                c.press(Qt::Key_Tab, Qt::ControlModifier);
        };
    }
    void show(std::ostream &os) const override
    {
        os << "press " << (backwards ? "Ctrl+Shift+Tab" : "Ctrl+Tab") << ", draws " << rc::toString(draws);
    }
};

struct ArrowOnTabStrip final : Action {
    // The step is -1 for Left and 1 for Right.
    explicit ArrowOnTabStrip(const Window &w) : step_(*rc::gen::element(-1, 1)) { draws = *drawsForLevel(w.level); }
    int step_;
    // Allowed only while the tab strip holds the focus.
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box && w.focus == model::Focus::TabStrip); }
    void apply(Window &w) const override { w.arrowOnTabStrip(step_, draws); }
    Step step() const override
    {
        return [key = step_ < 0 ? Qt::Key_Left : Qt::Key_Right](const Controls &c) { c.press(key); };
    }
    void show(std::ostream &os) const override
    {
        os << "press " << (step_ < 0 ? "Left" : "Right") << " on the tab strip, draws " << rc::toString(draws);
    }
};

struct TabKey final : Action {
    TabKey() : backwards(*rc::gen::arbitrary<bool>()) {}
    bool backwards;
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box); }
    // The model takes -1 to move the focus backwards through the controls and 1 to move it
    // forwards.
    void apply(Window &w) const override { w.tabKey(backwards ? -1 : 1); }
    Step step() const override
    {
        return [backwards = backwards](const Controls &c) {
            if (backwards)
                c.press(Qt::Key_Backtab, Qt::ShiftModifier);
            else
                c.press(Qt::Key_Tab);
        };
    }
    void show(std::ostream &os) const override { os << "press " << (backwards ? "Shift+Tab" : "Tab"); }
};

struct ClickLevel final : Action {
    // A level from 1 to 6, since inRange leaves out 7.
    ClickLevel() : level(*rc::gen::inRange(1, 7)) {}
    int level;
    void checkPreconditions(const Window &w) const override { RC_PRE(!w.box && w.tab == 1); }
    void apply(Window &w) const override { w.clickLevel(level); }
    Step step() const override
    {
        return [level = level](const Controls &c) {
            // levels is indexed from zero, so level 1 is the button at index 0.
            QRadioButton *button = c.levels[static_cast<std::size_t>(level - 1)];
            // The click lands six pixels in from the button's left edge at half its height, not at
            // the button's centre.
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        };
    }
    void show(std::ostream &os) const override { os << "click level " << level; }
};

struct ArrowOnLevel final : Action {
    ArrowOnLevel() : key(*rc::gen::element<int>(Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right)) {}
    int key;
    void checkPreconditions(const Window &w) const override
    {
        RC_PRE(!w.box && w.tab == 1 && w.focus == model::Focus::CheckedLevel);
    }
    // Up and Left move to the previous level, and Down and Right move to the next.
    void apply(Window &w) const override { w.arrowOnLevel(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1); }
    Step step() const override
    {
        return [key = key](const Controls &c) { c.press(key); };
    }
    void show(std::ostream &os) const override { os << "press " << keyName(key, {}) << " on the checked level"; }
};

// CloseBox::show indexes its ways array by this enum, so the two must keep the same order.
enum class Closing { Ok, Enter, Escape, Space, CloseBox };

struct CloseBox final : Action {
    CloseBox() : how(*rc::gen::element(Closing::Ok, Closing::Enter, Closing::Escape, Closing::Space, Closing::CloseBox)) {}
    Closing how;
    void checkPreconditions(const Window &w) const override { RC_PRE(w.box.has_value()); }
    void apply(Window &w) const override { w.closeBox(); }
    Step step() const override
    {
        return [how = how](const Controls &c) {
            MessageDialog *box = c.box();
            // If no box is found among the widgets, nothing is pressed.
            if (!box)
                return;
            switch (how) {
            case Closing::Ok:
                QTest::mouseClick(box->okButton(), Qt::LeftButton);
                break;
            case Closing::Enter: c.press(Qt::Key_Return); break;
            case Closing::Escape: c.press(Qt::Key_Escape); break;
            case Closing::Space: c.press(Qt::Key_Space); break;
            case Closing::CloseBox: box->close(); break;
            }
        };
    }
    void show(std::ostream &os) const override
    {
        // Indexed by the Closing value, so the entries follow the enum's order.
        static const char *const ways[] = {"click OK", "press Enter", "press Escape", "press Space", "click its close box"};
        os << "close the box: " << ways[static_cast<int>(how)];
    }
};

// Keys and clicks that the open box keeps from the window.
struct KeyWhileBoxOpen final : Action {
    // Keys that change the window when no box is open. The model is left unchanged, so any of them
    // that reaches the window shows up as a difference.
    KeyWhileBoxOpen()
        : key(*rc::gen::element(Key{Qt::Key_F2, {}}, Key{Qt::Key_Tab, Qt::ControlModifier},
                                Key{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}, Key{Qt::Key_Z, {}},
                                Key{Qt::Key_7, {}}, Key{Qt::Key_Left, {}}, Key{Qt::Key_Right, {}}))
    {
    }
    Key key;
    void checkPreconditions(const Window &w) const override { RC_PRE(w.box.has_value()); }
    // The model does not change, because the open box must hold the key back.
    void apply(Window &) const override {}
    Step step() const override
    {
        return [key = key](const Controls &c) { c.press(key.key, key.modifiers); };
    }
    void show(std::ostream &os) const override { os << "press " << keyName(key.key, key.modifiers) << " with the box open"; }
};

struct ClickWhileBoxOpen final : Action {
    // Targets 0 to 4, since inRange leaves out 5. These are the five cases of the switch below.
    ClickWhileBoxOpen() : target(*rc::gen::inRange(0, 5)) {}
    int target;
    void checkPreconditions(const Window &w) const override { RC_PRE(w.box.has_value()); }
    void apply(Window &) const override {}
    Step step() const override
    {
        return [target = target](const Controls &c) {
            QPoint at;
            switch (target) {
            // Each point is mapped into the form's coordinates because the click goes to the
            // form's window, where it meets whatever the open box lets through.
            case 0: at = c.accept->mapTo(c.form, c.accept->rect().center()); break;
            case 1:
            // Targets 1 and 2 are the tabs at index 0 and 1.
            case 2: at = c.pages->tabBar()->mapTo(c.form, c.pages->tabBar()->tabRect(target - 1).center()); break;
            case 3: at = c.entry->mapTo(c.form, c.entry->rect().center()); break;
            // Target 4 is fileMenu's entry on the form's menu bar.
            default: at = c.form->menuBar()->actionGeometry(c.fileMenu->menuAction()).center(); break;
            }
            QTest::mouseClick(c.form->windowHandle(), Qt::LeftButton, {}, at);
        };
    }
    void show(std::ostream &os) const override
    {
        // Indexed by target, in the same order as the switch in step.
        static const char *const targets[] = {"\"Принять\"", "the tab Игра", "the tab Настройки", "the entry", "the menu"};
        os << "click " << targets[target] << " in the window with the box open";
    }
};

} // namespace

// Each call picks one action type, weighted by how often it is listed, and builds it from the
// current model window. ClickAccept appears 5 times among 31 entries, so it is picked about 5
// times in 31. An action whose checkPreconditions fails for that window is not used.
rc::Gen<std::shared_ptr<const rc::state::Command<model::Window, WindowDriver>>> anyAction(const model::Window &window)
{
    // Guessing is what a player does most; an action listed more often is
    // chosen more often.
    return rc::state::gen::execOneOfWithArgs<
        TypeEntry, TypeEntry, TypeEntry, TypeEntry, PasteEntry, TypeOverSelection, TypeOverSelection,
        ClickAccept, ClickAccept, ClickAccept, ClickAccept, ClickAccept, PressKeyOnFocus, PressKeyOnFocus, PressF2,
        MenuNewGame, ClickTab, ClickTab, SwitchTabByKeyboard, ArrowOnTabStrip, TabKey, TabKey, ClickLevel, ClickLevel,
        ArrowOnLevel, CloseBox, CloseBox, CloseBox, CloseBox, KeyWhileBoxOpen, ClickWhileBoxOpen>()(window);
}

} // namespace actions
