// SPDX-License-Identifier: MIT
#pragma once

#include "form_handlers.h"
#include "form_port.h"
#include "layout_scaling.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QLabel;
class QRadioButton;
class RandomSource;

namespace Ui {
class TForm1;
}

// The game's one window. Its layout is the form in tform1.ui; the handlers
// below pass the player's actions to the shared handlers, and the window
// shows what they tell it through FormPort.
class TForm1 : public QMainWindow, private FormPort {
    Q_OBJECT

public:
    explicit TForm1(RandomSource &random, QWidget *parent = nullptr);
    ~TForm1() override;

    // The game's operations, run on this window's controls.
    void newGame();
    void game();

    // Handlers of the player's actions.
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void PageControl1Change();
    void N2Click();
    void N4Click();
    void Button1Click();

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
    void setHint(const std::string &text, int left) override;
    void setAnswer(const std::string &text, std::optional<int> left) override;
    void setRangeText(const std::string &text, int left) override;
    void enableGuessButton() override;
    void closeWindow() override;

    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, 6> kRadioHandlers{
        &TForm1::RadioButton1Click, &TForm1::RadioButton2Click, &TForm1::RadioButton3Click,
        &TForm1::RadioButton4Click, &TForm1::RadioButton5Click, &TForm1::RadioButton6Click};
    void runHandler(Handler handler);
    void showInLabel(QLabel &label, const QString &text, std::optional<int> left);
    void placeLayout();
    void setUpHistory();
    void setUpKeyboard();
    void connectHandlers();
    void setCheckedRadioButtonAsOnlyTabStop();
    bool moveAmongRadioButtons(QRadioButton *from, int step);
    bool switchPageByKeyboard(int step);

    std::unique_ptr<Ui::TForm1> ui;
    std::array<QRadioButton *, 6> radioButtons_{};
    LayoutScale scale_;
    FormHandlers handlers_;
};
