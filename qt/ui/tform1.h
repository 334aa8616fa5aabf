// SPDX-License-Identifier: MIT
#pragma once

#include "form_handlers.h"
#include "form_port.h"
#include "layout_scaling.h"

#include <QMainWindow>

#include <array>
#include <memory>

class Announcer;
class QRadioButton;
class QTabWidget;
class RandomSource;

namespace Ui {
class TForm1;
}

// The game's one window. Its layout is the form in tform1.ui; it passes the
// player's actions to the shared handlers, binding the controls, the level
// buttons and the menu's commands as the form's description lists them, and
// shows what the handlers tell it through FormPort.
class TForm1 : public QMainWindow, private FormPort {
    Q_OBJECT

public:
    explicit TForm1(RandomSource &random, QWidget *parent = nullptr);
    ~TForm1() override;

    const GameState &gameState() const { return handlers_.state(); }
    const LayoutScale &layoutScale() const { return scale_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // FormPort
    void clearHistory() override;
    void addHistoryLine(const std::string &line) override;
    void showMessage(const std::string &text) override;
    int activeTabIndex() const override;
    std::string entryText() const override;
    void showInLabel(form::Name label, const std::string &text, std::optional<int> left) override;
    void enableGuessButton() override;
    void closeWindow() override;

    template <typename Handler>
    void runHandler(Handler handler);
    // The form's control of that name, as the Designer form made it.
    template <typename Widget>
    Widget &control(form::Name name) const;
    QTabWidget &pages() const;
    void findControls();
    void placeLayout();
    void setUpHistory();
    void setUpKeyboard();
    void connectHandlers();
    void setCheckedLevelButtonAsOnlyTabStop();
    void describeLevels();
    void tellNews();
    bool moveAmongLevelButtons(QRadioButton *from, int step);
    bool switchPageByKeyboard(int step);
    void focusFirstControlOf(form::Name sheet);

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QWidget *, form::kControls.size()> controls_{};
    std::array<QRadioButton *, form::kLevelButtons.size()> levelButtons_{};
    Announcer *announcer_ = nullptr;
    // What a handler showed that the player is told once it is done.
    struct News {
        QString hint;
        QString answer;
        QStringList historyLines;
    } news_;
    LayoutScale scale_;
    FormHandlers handlers_;
};
