// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A randomized test of the real window: a seeded generator plays user actions on the real
// controls (clicks and holds on every spin button half, the base arrows, the slider by keys,
// wheel, channel clicks and drags, check boxes by mouse and Space, Reset, Ende, Tab and other
// keys wherever the focus is, resizes from tiny to huge, the zoom by keys, wheel and full
// screen). After every action a reference model, written here without the engine, predicts what
// the window must show, and every row, caption, digit, visibility and the slider position are
// compared with it; the zoom's content stays within the window at no less than its minimum.
//
// Replay a failure with VELMIRO_MODEL_SEED=<seed> and VELMIRO_MODEL_ACTIONS=<count>.

#include "contentscale.h"
#include "test_main.h"
#include "tlabel.h"
#include "tspinbutton.h"
#include "ttrackbar.h"
#include "tupdown.h"
#include "tworkedmethodsview.h"
#include "workedsteps.h"
#include "zaehlen1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QtTest>

#include <random>

namespace {

constexpr int Max = 16777215;
constexpr int Rows = 4; // Dez, Hex, Bin, BaseN
const char *const RowNames[Rows] = {"Dez", "Hex", "Bin", "BaseN"};
const char *const CheckNames[Rows] = {"CheckDez", "CheckHex", "CheckBin", "CheckBaseN"};
const char *const DigitNames[4] = {"LabelT", "LabelH", "LabelZ", "LabelE"};
const char *const DigitSpins[4] = {"SpinT", "SpinH", "SpinZ", "SpinE"};

QString grouped(const QString &digits, int group) {
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % group == 0) {
            out += u'\'';
        }
        out += digits[i];
    }
    return out;
}

// What the window must show, kept by rules written out here.
struct Model {
    int zahl = 0;
    int digits[4] = {0, 0, 0, 0};
    int basis = 7;
    int upDown = 7;
    bool visible[Rows] = {true, true, true, true};
    QString rows[Rows] = {"0 ", "0 ", "0 ", "0 "};
    bool windowOpen = true;

    int d() const { return digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]; }
    QString baseText() const { return QString::number(zahl, basis) + u' '; }
    QString basisCaption() const { return QStringLiteral("Basis (3..9):      %1").arg(basis); }

    // The slider's change: all four rows from the number.
    void refresh() {
        rows[0] = grouped(QStringLiteral("%1").arg(zahl, 8, 10, QLatin1Char('0')), 3) + u' ';
        rows[1] = grouped(QStringLiteral("%1").arg(zahl, 6, 16, QLatin1Char('0')).toUpper(), 2) +
                  QStringLiteral("  ");
        rows[2] = grouped(QStringLiteral("%1").arg(zahl, 24, 2, QLatin1Char('0')), 4) + u' ';
        rows[3] = baseText();
    }
    // The number set from code: the rows follow only when it really moved.
    void setZahl(int value) {
        value = qBound(0, value, Max);
        if (value != zahl) {
            zahl = value;
            refresh();
        }
    }
    // A move by the user: the rows follow in every case.
    void userMove(int value) {
        zahl = qBound(0, value, Max);
        refresh();
    }
    void stepUp() { setZahl(zahl >= Max - 1 ? Max : zahl + 1); }
    void stepDown() { setZahl(zahl > 0 ? zahl - 1 : 0); }
    void stepUpByD() { setZahl(zahl + d() <= Max ? zahl + d() : zahl); }
    void stepDownByD() { setZahl(zahl >= d() ? zahl - d() : zahl); }
    void digitUp(int k) { digits[k] = qMin(digits[k] + 1, 9); }
    void digitDown(int k) { digits[k] = qMax(digits[k] - 1, 0); }
    void baseArrow(int by) {
        const int moved = qBound(3, upDown + by, 9);
        if (moved != upDown) {
            upDown = moved;
            basis = moved;
            rows[3] = baseText();
        }
    }
    void reset() {
        setZahl(0);
        basis = 7;
        upDown = 7;
        std::fill(std::begin(digits), std::end(digits), 0);
    }
};

enum class SpinHalf { Up, Down };

} // namespace

class ZaehlenModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomActions_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("actions");
        const QByteArray seed = qgetenv("VELMIRO_MODEL_SEED");
        const QByteArray count = qgetenv("VELMIRO_MODEL_ACTIONS");
        const int actions = count.isEmpty() ? 25000 : count.toInt();
        if (!seed.isEmpty()) {
            QTest::newRow(seed.constData()) << seed.toUInt() << actions;
            return;
        }
        for (const quint32 s : {1u, 20261214u, 777u, 4242u}) {
            QTest::newRow(qPrintable(QString::number(s))) << s << actions;
        }
    }

    void randomActions() {
        QFETCH(quint32, seed);
        QFETCH(int, actions);
        qInfo("seed %u, %d actions", seed, actions);

        TZaehlen window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window_ = &window;
        for (TSpinButton *spin : window.findChildren<TSpinButton *>()) {
            spin->setRepeatTiming(6, 3); // holds repeat quickly; the spy counts every click
        }
        model_ = Model{};
        random_.seed(seed);
        history_.clear();

        for (int i = 0; i < actions; ++i) {
            const QString action = act();
            history_.append(action);
            if (history_.size() > 12) {
                history_.removeFirst();
            }
            const QString divergence = compare();
            if (!divergence.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2 of %3: %4\nlast actions:\n  %5")
                                     .arg(seed)
                                     .arg(i + 1)
                                     .arg(actions)
                                     .arg(divergence, history_.join(QStringLiteral("\n  ")))));
            }
        }
        qInfo("seed %u: %d actions, 0 divergences", seed, actions);
        window_ = nullptr;
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    template <typename T> T *find(const char *name) const { return window_->findChild<T *>(name); }
    TTrackBar *track() const { return find<TTrackBar>("TrackZahl"); }

    QString act() {
        if (!model_.windowOpen) {
            window_->show();
            model_.windowOpen = true;
            return QStringLiteral("show the window again");
        }
        const int kind = pick(100);
        if (kind < 30) {
            return clickSpin();
        }
        if (kind < 31) {
            return holdSpin();
        }
        if (kind < 39) {
            return baseArrow();
        }
        if (kind < 52) {
            return sliderKey();
        }
        if (kind < 57) {
            return wheel();
        }
        if (kind < 63) {
            return channelClick();
        }
        if (kind < 66) {
            return drag();
        }
        if (kind < 74) {
            return toggleCheck();
        }
        if (kind < 77) {
            QTest::mouseClick(find<QPushButton>("Reset"), Qt::LeftButton);
            model_.reset();
            return QStringLiteral("Reset");
        }
        if (kind < 88) {
            return keyAtFocus();
        }
        if (kind < 90) {
            return zoom();
        }
        if (kind < 95) {
            return resize();
        }
        if (kind < 97) {
            return workedMethodKey();
        }
        if (kind < 98) {
            return rowMenuPaste();
        }
        if (kind < 99) {
            return resetThenStep();
        }
        QTest::mouseClick(find<QPushButton>("Ende"), Qt::LeftButton);
        model_.windowOpen = false;
        return QStringLiteral("Ende");
    }

    // Which spin button, which half, and what one click there does to the model.
    void applySpin(int spin, SpinHalf half, int clicks) {
        for (int i = 0; i < clicks; ++i) {
            const bool up = half == SpinHalf::Up;
            if (spin == 0) {
                up ? model_.stepUp() : model_.stepDown();
            } else if (spin == 1) {
                up ? model_.stepUpByD() : model_.stepDownByD();
            } else {
                up ? model_.digitUp(spin - 2) : model_.digitDown(spin - 2);
            }
        }
    }

    TSpinButton *spinAt(int spin) const {
        static const char *const names[] = {"SpinButton1", "SpinButton2", DigitSpins[0],
                                            DigitSpins[1], DigitSpins[2], DigitSpins[3]};
        return find<TSpinButton>(names[spin]);
    }

    QString clickSpin() {
        const int spin = pick(6);
        const SpinHalf half = pick(2) ? SpinHalf::Up : SpinHalf::Down;
        TSpinButton *button = spinAt(spin);
        const QRect area = button->halfRect(half == SpinHalf::Up ? TSpinButton::Half::Up
                                                                 : TSpinButton::Half::Down);
        QTest::mouseClick(button, Qt::LeftButton, {}, area.center());
        applySpin(spin, half, 1);
        return QStringLiteral("click %1 %2")
            .arg(button->objectName(), half == SpinHalf::Up ? "up" : "down");
    }

    // Held for a random time; the pointer may wander off and back. Every click that the button
    // raised, by repeat or on release, is counted by the spy and applied to the model.
    QString holdSpin() {
        const int spin = pick(6);
        const SpinHalf half = pick(2) ? SpinHalf::Up : SpinHalf::Down;
        TSpinButton *button = spinAt(spin);
        const QRect area = button->halfRect(half == SpinHalf::Up ? TSpinButton::Half::Up
                                                                 : TSpinButton::Half::Down);
        QSignalSpy clicks(button,
                          half == SpinHalf::Up ? &TSpinButton::upClick : &TSpinButton::downClick);
        const int ms = pick(20);
        QTest::mousePress(button, Qt::LeftButton, {}, area.center());
        QTest::qWait(ms / 2);
        if (pick(3) == 0) {
            QTest::mouseMove(button, QPoint(area.center().x(), -30));
            QTest::qWait(ms / 2);
            QTest::mouseMove(button, area.center());
        }
        QTest::qWait(ms / 2);
        if (pick(5) == 0) {
            // The release is lost: the window goes away while the button is held, the button
            // comes up elsewhere, and the window comes back. No click may follow.
            window_->hide();
            window_->show();
            QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::qWait(ms);
            applySpin(spin, half, int(clicks.count()));
            return QStringLiteral("hold %1 %2 for %3 ms, lost release: %4 clicks")
                .arg(button->objectName(), half == SpinHalf::Up ? "up" : "down")
                .arg(ms)
                .arg(clicks.count());
        }
        const bool releaseOutside = pick(4) == 0;
        QTest::mouseRelease(button, Qt::LeftButton, {},
                            releaseOutside ? QPoint(-40, -40) : area.center());
        applySpin(spin, half, int(clicks.count()));
        return QStringLiteral("hold %1 %2 for %3 ms%4: %5 clicks")
            .arg(button->objectName(), half == SpinHalf::Up ? "up" : "down")
            .arg(ms)
            .arg(releaseOutside ? " released outside" : "")
            .arg(clicks.count());
    }

    QString baseArrow() {
        auto *upDown = find<TUpDown>("UpDownN");
        const bool up = pick(2);
        const QRect area = upDown->halfRect(up ? TSpinButton::Half::Up : TSpinButton::Half::Down);
        QTest::mouseClick(upDown, Qt::LeftButton, {}, area.center());
        model_.baseArrow(up ? 1 : -1);
        return QStringLiteral("UpDownN %1").arg(up ? "up" : "down");
    }

    QString sliderKey() {
        struct Key {
            Qt::Key key;
            int by;       // step, or
            int absolute; // -1, or the position it goes to
        };
        static const Key keys[] = {{Qt::Key_Right, 1, -1},    {Qt::Key_Left, -1, -1},
                                   {Qt::Key_Up, 1, -1},       {Qt::Key_Down, -1, -1},
                                   {Qt::Key_PageUp, 100, -1}, {Qt::Key_PageDown, -100, -1},
                                   {Qt::Key_Home, 0, 0},      {Qt::Key_End, 0, Max}};
        const Key &key = keys[pick(int(std::size(keys)))];
        track()->setFocus();
        QTest::keyClick(track(), key.key);
        model_.userMove(key.absolute >= 0 ? key.absolute : model_.zahl + key.by);
        return QStringLiteral("slider key %1").arg(QKeySequence(key.key).toString());
    }

    // W and Shift+W open and switch the worked methods: the state stays, and the method
    // shown follows every later change (checked in compare()).
    QString workedMethodKey() {
        const bool next = pick(2) != 0;
        QTest::keyClick(window_->windowHandle(), Qt::Key_W,
                        next ? Qt::ShiftModifier : Qt::NoModifier);
        return next ? QStringLiteral("key Shift+W") : QStringLiteral("key W");
    }

    QString wheel() {
        const int notches = pick(2) ? 1 : -1;
        const QPointF at(track()->width() / 2, track()->height() / 2); // at any zoom
        QWheelEvent event(at, track()->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(track(), &event);
        model_.userMove(model_.zahl + notches * QApplication::wheelScrollLines());
        return QStringLiteral("wheel %1").arg(notches);
    }

    QRect thumbRect() const {
        QStyleOptionSlider option;
        option.initFrom(track());
        option.orientation = Qt::Horizontal;
        option.minimum = track()->minimum();
        option.maximum = track()->maximum();
        option.sliderPosition = track()->sliderPosition();
        option.sliderValue = track()->value();
        option.singleStep = track()->singleStep();
        option.pageStep = track()->pageStep();
        return track()->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                                track());
    }

    // A click in the channel well away from the thumb: one page towards the click.
    QString channelClick() {
        const QRect thumb = thumbRect();
        const int width = track()->width();
        const bool rightRoom = thumb.right() + 30 < width - 5;
        const bool leftRoom = thumb.left() - 30 > 5;
        bool right = pick(2);
        if (right && !rightRoom) {
            right = false;
        }
        if (!right && !leftRoom) {
            right = true;
        }
        const int x = right ? thumb.right() + 20 + pick(qMax(1, width - thumb.right() - 30))
                            : 5 + pick(qMax(1, thumb.left() - 30));
        QTest::mouseClick(track(), Qt::LeftButton, {}, QPoint(x, track()->height() / 2));
        model_.userMove(model_.zahl + (right ? 100 : -100));
        return QStringLiteral("channel click at x %1 (%2)").arg(x).arg(right ? "right" : "left");
    }

    // Drags the thumb to a random place in one move. Where a pixel lands is the slider's own
    // business, so the model takes the position from the slider, checks it is in range, and
    // expects the rows to follow it.
    QString drag() {
        const QPoint from = thumbRect().center();
        const QPoint to(pick(track()->width() + 40) - 20, track()->height() / 2);
        QTest::mousePress(track(), Qt::LeftButton, {}, from);
        QTest::mouseMove(track(), to);
        QTest::mouseRelease(track(), Qt::LeftButton, {}, to);
        const int position = track()->position();
        if (position < 0 || position > Max) {
            return QStringLiteral("drag left the range: %1").arg(position);
        }
        model_.setZahl(position);
        return QStringLiteral("drag from x %1 to x %2: %3").arg(from.x()).arg(to.x()).arg(position);
    }

    QString toggleCheck() {
        const int row = pick(Rows);
        auto *box = find<QCheckBox>(CheckNames[row]);
        if (pick(2)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
        model_.visible[row] = !model_.visible[row];
        return QStringLiteral("toggle %1").arg(box->objectName());
    }

    // A key at whatever has the focus: Tab moves on, the slider takes its keys, Space toggles a
    // check box or presses a button; the window's own keys step the number, the digits of d
    // and the base from anywhere; everything else changes nothing.
    QString keyAtFocus() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers = {};
        };
        static const Key keys[] = {{Qt::Key_Tab},
                                   {Qt::Key_Backtab},
                                   {Qt::Key_Space},
                                   {Qt::Key_Return},
                                   {Qt::Key_Escape},
                                   {Qt::Key_A},
                                   {Qt::Key_0},
                                   {Qt::Key_Plus},
                                   {Qt::Key_Left},
                                   {Qt::Key_Right},
                                   {Qt::Key_Home},
                                   {Qt::Key_PageUp},
                                   {Qt::Key_Minus},
                                   {Qt::Key_Plus, Qt::ControlModifier},
                                   {Qt::Key_Minus, Qt::ControlModifier},
                                   {Qt::Key_T},
                                   {Qt::Key_H, Qt::ShiftModifier},
                                   {Qt::Key_Z},
                                   {Qt::Key_E, Qt::ShiftModifier},
                                   {Qt::Key_B},
                                   {Qt::Key_B, Qt::ShiftModifier},
                                   {Qt::Key_Plus, Qt::AltModifier}};
        const Key pressed = keys[pick(int(std::size(keys)))];
        const Qt::Key key = pressed.key;
        const bool shift = pressed.modifiers == Qt::ShiftModifier;
        const bool ctrl = pressed.modifiers == Qt::ControlModifier;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window_) {
            window_->activateWindow();
            focus = find<QCheckBox>(CheckNames[0]);
            focus->setFocus();
        }
        const QString name = focus->objectName();
        QTest::keyClick(focus, key, pressed.modifiers);

        const int digit = key == Qt::Key_T ? 0 : key == Qt::Key_H ? 1 : key == Qt::Key_Z ? 2 : 3;
        if (pressed.modifiers == Qt::AltModifier) {
            // not one of the window's keys
        } else if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
            const bool up = key == Qt::Key_Plus;
            if (ctrl) {
                up ? model_.stepUpByD() : model_.stepDownByD();
            } else {
                up ? model_.stepUp() : model_.stepDown();
            }
        } else if (key == Qt::Key_T || key == Qt::Key_H || key == Qt::Key_Z || key == Qt::Key_E) {
            shift ? model_.digitDown(digit) : model_.digitUp(digit);
        } else if (key == Qt::Key_B) {
            model_.baseArrow(shift ? -1 : 1);
        }

        if (name == u"TrackZahl") {
            switch (key) {
            case Qt::Key_Left:
                model_.userMove(model_.zahl - 1);
                break;
            case Qt::Key_Right:
                model_.userMove(model_.zahl + 1);
                break;
            case Qt::Key_Home:
                model_.userMove(0);
                break;
            case Qt::Key_PageUp:
                model_.userMove(model_.zahl + 100);
                break;
            default:
                break;
            }
        } else if (key == Qt::Key_Space) {
            for (int row = 0; row < Rows; ++row) {
                if (name == QLatin1StringView(CheckNames[row])) {
                    model_.visible[row] = !model_.visible[row];
                }
            }
            if (name == u"Reset") {
                model_.reset();
            } else if (name == u"Ende") {
                model_.windowOpen = false;
            }
        }
        return QStringLiteral("key %1 at %2")
            .arg(QKeySequence(QKeyCombination(pressed.modifiers, key)).toString(), name);
    }

    // "Einfügen" of a shown row, reached by the Menu key: a number in the row's base, or a text
    // that is none, which changes nothing.
    QString rowMenuPaste() {
        QList<int> shown;
        for (int row = 0; row < Rows; ++row) {
            if (model_.visible[row]) {
                shown << row;
            }
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_Menu);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
            return QStringLiteral("Menu key: no menu");
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return QStringLiteral("Menu key with no row shown");
        }
        // The menu lists the shown rows top to bottom: base N, hex, binary, decimal.
        static const int topToBottom[Rows] = {3, 1, 2, 0};
        QList<int> order;
        for (const int row : topToBottom) {
            if (shown.contains(row)) {
                order << row;
            }
        }
        const int index = pick(int(order.size()));
        const int row = order[index];
        const int base = row == 0 ? 10 : row == 1 ? 16 : row == 2 ? 2 : model_.basis;
        const bool valid = pick(4) != 0;
        const int value = pick(Max + 1);
        const QString text = valid ? QString::number(value, base) : QStringLiteral("12x");
        QGuiApplication::clipboard()->setText(text);
        for (int i = 0; i <= index; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu *submenu = menu->actions().at(index)->menu();
        if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); })) {
            return QStringLiteral("row menu of %1 did not open").arg(RowNames[row]);
        }
        for (QAction *action : submenu->actions()) {
            if (action->text().startsWith(QStringLiteral("Einfügen"))) {
                submenu->setActiveAction(action);
            }
        }
        QTest::keyClick(submenu, Qt::Key_Return);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) {
            return QStringLiteral("row menu of %1 did not close").arg(RowNames[row]);
        }
        if (valid) {
            model_.setZahl(value);
        }
        return QStringLiteral("Menu key, %1, Einfügen \"%2\"").arg(RowNames[row], text);
    }

    // Reset by its key and a step key 20 ms later: the step acts after the reset.
    QString resetThenStep() {
        // A push button's key is a shortcut of the active window, as for a user at the keyboard.
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) {
            return QStringLiteral("Strg+R: the window did not become active");
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        // + 20 ms later, released at once: a click with a delay would also wait before the
        // release, and under valgrind that wait can outlast the first repeat of a held key. On
        // a busy machine even the press alone can outlast this test's quick repeat: the press
        // here is one click, so the repeat waits longer while it lasts.
        auto *plus = find<TSpinButton>("SpinButton1");
        plus->setRepeatTiming(1000, 3);
        QTest::keyPress(window_->windowHandle(), Qt::Key_Plus, Qt::NoModifier, 20);
        QTest::keyRelease(window_->windowHandle(), Qt::Key_Plus, Qt::NoModifier);
        plus->setRepeatTiming(6, 3);
        model_.reset();
        model_.stepUp();
        return QStringLiteral("Strg+R, + 20 ms later");
    }

    // The zoom by its keys, Strg+wheel over any control, full screen: the layout changes, the
    // number and everything the window shows stay.
    QString zoom() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        static const Key keys[] = {
            {Qt::Key_Asterisk, Qt::ControlModifier | Qt::ShiftModifier, "Strg+Umschalt++"},
            {Qt::Key_Equal, Qt::ControlModifier, "Strg+="},
            {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, "Strg+Umschalt+-"},
            {Qt::Key_0, Qt::ControlModifier, "Strg+0"},
            {Qt::Key_F11, Qt::NoModifier, "F11"},
        };
        QString done;
        if (pick(3) == 0) {
            // As the platform delivers a wheel: to the window, at a control or the gray.
            const QList<QWidget *> children =
                window_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            QWidget *over = children[pick(int(children.size()))];
            const QPointF at = over->isVisible() && !over->isWindow()
                                   ? QPointF(over->geometry().center())
                                   : QPointF(2, 2);
            const int turn = (pick(2) ? 1 : -1) * (pick(2) ? 120 : 60);
            QWheelEvent event(at, window_->mapToGlobal(at), {}, QPoint(0, turn), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window_->windowHandle(), &event);
            done = QStringLiteral("Strg+wheel %1 at %2").arg(turn).arg(over->objectName());
        } else {
            const Key &key = keys[pick(int(std::size(keys)))];
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == window_ ? focus : window_, key.key,
                            key.modifiers);
            done = QString::fromUtf8(key.name);
        }
        return QStringLiteral("%1: factor %2").arg(done).arg(window_->contentScale()->factor());
    }

    QString resize() {
        static const QSize sizes[] = {{1, 1},     {40, 30},     {200, 150},
                                      {769, 573}, {1600, 1200}, {4000, 3000}};
        const QSize size =
            pick(2) ? sizes[pick(int(std::size(sizes)))] : QSize(1 + pick(2000), 1 + pick(1500));
        window_->resize(size);
        return QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
    }

    QString compare() const {
        QStringList out;
        auto check = [&out](const QString &what, const QString &shown, const QString &expected) {
            if (shown != expected) {
                out << QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                           .arg(what, shown, expected);
            }
        };
        // A platform that gives the window less than its minimum size (as this one may, by the
        // normal size it keeps under full screen) cuts the content at its smallest factor.
        const TContentScale *zoom = window_->contentScale();
        const bool belowMinimum = window_->width() < window_->minimumWidth() ||
                                  window_->height() < window_->minimumHeight();
        if (zoom->factor() < TContentScale::MinFactor ||
            (!belowMinimum && !window_->rect().contains(zoom->contentRect())) ||
            (belowMinimum && zoom->contentRect().topLeft() != QPoint(0, 0))) {
            const QRect content = zoom->contentRect();
            out << QStringLiteral("zoom factor %1 with its content %2 x %3 at %4, %5 outside the "
                                  "window of %6 x %7")
                       .arg(zoom->factor())
                       .arg(content.width())
                       .arg(content.height())
                       .arg(content.x())
                       .arg(content.y())
                       .arg(window_->width())
                       .arg(window_->height());
        }
        if (window_->isVisible() != model_.windowOpen) {
            out << QStringLiteral("window visible %1, expected %2")
                       .arg(window_->isVisible())
                       .arg(model_.windowOpen);
        }
        if (!model_.windowOpen) {
            return out.join(u"; ");
        }
        for (int row = 0; row < Rows; ++row) {
            auto *label = find<TLabel>(RowNames[row]);
            check(label->objectName(), label->text(), model_.rows[row]);
            if (label->isVisible() != model_.visible[row]) {
                out << QStringLiteral("%1 visible %2")
                           .arg(label->objectName())
                           .arg(label->isVisible());
            }
            if (find<QCheckBox>(CheckNames[row])->isChecked() != model_.visible[row]) {
                out << QStringLiteral("%1 checked state").arg(CheckNames[row]);
            }
        }
        check(QStringLiteral("LBaseN"), find<TLabel>("LBaseN")->text(), model_.basisCaption());
        for (int k = 0; k < 4; ++k) {
            check(QLatin1StringView(DigitNames[k]), find<TLabel>(DigitNames[k])->text(),
                  QString::number(model_.digits[k]));
        }
        if (track()->position() != model_.zahl) {
            out << QStringLiteral("slider at %1, expected %2")
                       .arg(track()->position())
                       .arg(model_.zahl);
        }
        if (window_->state().Zahl != model_.zahl || window_->state().d != model_.d() ||
            window_->state().Basis != model_.basis) {
            out << QStringLiteral("state %1/%2/%3, expected %4/%5/%6")
                       .arg(window_->state().Zahl)
                       .arg(window_->state().d)
                       .arg(window_->state().Basis)
                       .arg(model_.zahl)
                       .arg(model_.d())
                       .arg(model_.basis);
        }
        if (find<TUpDown>("UpDownN")->position() != model_.upDown) {
            out << QStringLiteral("UpDownN at %1").arg(find<TUpDown>("UpDownN")->position());
        }
        const TWorkedMethodsView *view = window_->workedSteps()->view();
        if (view && view->row()) {
            const QString row = view->row()->objectName();
            const int base = row == u"Dez"   ? 10
                             : row == u"Hex" ? 16
                             : row == u"Bin" ? 2
                                             : model_.basis;
            check(QStringLiteral("the worked method of ") + row, view->label()->text(),
                  WorkedMethodTexts::written(view->method(), model_.zahl,
                                             static_cast<std::uint8_t>(base)));
        }
        return out.join(u"; ");
    }

    TZaehlen *window_ = nullptr;
    Model model_;
    std::mt19937 random_;
    QStringList history_;
};

VELMIRO_TEST_MAIN(ZaehlenModelTest)
#include "zaehlen_model_test.moc"
