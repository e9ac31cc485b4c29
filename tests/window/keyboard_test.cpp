// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's keys: each key of the key map does exactly what a click on its half or button
// does, from whichever control has the focus and without moving it; a held key repeats on the
// rhythm of a held mouse button and stops on release; keys the focused control uses keep their
// meaning there.

#include "controls/tupdown.h"
#include "test_main.h"
#include "timing.h"
#include "window/keymap.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using ui::KeyBinding;
using ui::KeyCommand;
using Half = TSpinButton::Half;

namespace {

// Where each check starts: a number, d = 5555 and base 5, so that every step, digit and base
// arrow can move both ways.
void prepare(TZaehlen *window, int zahl) {
    window->findChild<TTrackBar *>("TrackZahl")->setPosition(zahl);
    for (const char *spin : {"SpinT", "SpinH", "SpinZ", "SpinE"}) {
        for (int i = 0; i < 5; ++i) {
            window->findChild<TSpinButton *>(spin)->clickHalf(Half::Up);
        }
    }
    for (int i = 0; i < 2; ++i) {
        window->findChild<TUpDown *>("UpDownN")->clickHalf(Half::Down);
    }
}

struct Snapshot {
    engine::CounterState state;
    QStringList shown;
    bool operator==(const Snapshot &other) const {
        return state.Zahl == other.state.Zahl && state.d == other.state.d &&
               state.Digits == other.state.Digits && state.Basis == other.state.Basis &&
               shown == other.shown;
    }
};

} // namespace

class KeyboardTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    void everyHeldKeyActsLikeAClickOnItsHalf_data() {
        QTest::addColumn<int>("binding");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("zahl");
        const QStringList focusAt = {"CheckDez", "TrackZahl", "CheckHex", "Reset", "Ende"};
        int index = 0;
        for (const KeyBinding &binding : ui::keyMap()) {
            if (binding.command == KeyCommand::Hold) {
                // Each key from a different control; in the middle of the range and at its ends.
                const QString focus = focusAt[index % focusAt.size()];
                for (const int zahl : {0, 4000000, engine::MaxZahl}) {
                    QTest::addRow("%s at %d, focus on %s", qPrintable(ui::keyText(binding)), zahl,
                                  qPrintable(focus))
                        << index << focus << zahl;
                }
            }
            ++index;
        }
    }

    void everyHeldKeyActsLikeAClickOnItsHalf() {
        QFETCH(int, binding);
        QFETCH(QString, focus);
        QFETCH(int, zahl);
        const KeyBinding &key = ui::keyMap()[static_cast<std::size_t>(binding)];

        // What the click does, on a window of its own.
        TZaehlen byMouse;
        byMouse.show();
        QVERIFY(QTest::qWaitForWindowExposed(&byMouse));
        prepare(&byMouse, zahl);
        QSignalSpy mouseChanges(byMouse.findChild<TTrackBar *>("TrackZahl"), &TTrackBar::change);
        QTest::mouseClick(byMouse.findChild<TSpinButton *>(key.control), Qt::LeftButton, {},
                          key.half == Half::Up ? UpArrow : QPoint(16, 36));
        const Snapshot clicked{byMouse.state(), rowsOf(&byMouse)};

        // What the key does, pressed and released once with the focus where the row says.
        window_->activateWindow();
        QTRY_VERIFY(window_->isActiveWindow());
        prepare(window_, zahl);
        QWidget *focused = find(focus);
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QSignalSpy keyChanges(track(), &TTrackBar::change);
        QTest::keyPress(window_->windowHandle(), key.key.key(), key.key.keyboardModifiers());
        QTest::keyRelease(window_->windowHandle(), key.key.key(), key.key.keyboardModifiers());
        const Snapshot pressed{window_->state(), rows()};

        QVERIFY(pressed == clicked);
        QCOMPARE(keyChanges.count(), mouseChanges.count());
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(!spinButton(key.control)->isHeld());
        expectRowsShowTheState();
    }

    // The keypad's + and - count as the main keyboard's; so does + typed with Shift, as
    // layouts where + needs it send it.
    void keypadAndShiftedSignsStepByOne() {
        QWindow *handle = window_->windowHandle();
        QTest::keyClick(handle, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(handle, Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(window_->state().Zahl, 2);
        QTest::keyClick(handle, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(window_->state().Zahl, 1);
        QTest::keyClick(handle, Qt::Key_Plus, Qt::AltModifier); // not in the map
        QCOMPARE(window_->state().Zahl, 1);
    }

    void resetAndEndeByTheirKeys() {
        find("CheckBin")->setFocus();
        prepare(window_, 4096);
        QSignalSpy reset(find<QPushButton>("Reset"), &QPushButton::clicked);
        QTest::keyClick(window_->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(window_->state().Zahl, 0);
        QCOMPARE(window_->state().Basis, 7);
        QCOMPARE(digits(), QStringLiteral("0000"));
        QCOMPARE(QApplication::focusWidget(), find("CheckBin"));

        QTest::keyClick(window_->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window_->isVisible());
    }

    // A key typed right after a push button's key acts after it, however fast it follows:
    // Qt's own shortcut of a push button clicks only once it has shown itself pressed.
    void keysFollowingAButtonsKeyActInOrder_data() {
        QTest::addColumn<bool>("resetFirst");
        QTest::addColumn<int>("expected");
        QTest::newRow("Strg+R, then +") << true << 1;
        QTest::newRow("+, then Strg+R") << false << 0;
    }
    void keysFollowingAButtonsKeyActInOrder() {
        QFETCH(bool, resetFirst);
        QFETCH(int, expected);
        prepare(window_, 4096);
        QSignalSpy reset(find<QPushButton>("Reset"), &QPushButton::clicked);
        QWindow *handle = window_->windowHandle();
        constexpr int Apart = 20;
        if (resetFirst) {
            QTest::keyClick(handle, Qt::Key_R, Qt::ControlModifier);
            QTest::keyClick(handle, Qt::Key_Plus, Qt::NoModifier, Apart);
        } else {
            QTest::keyClick(handle, Qt::Key_Plus);
            QTest::keyClick(handle, Qt::Key_R, Qt::ControlModifier, Apart);
        }
        QTRY_COMPARE(reset.count(), 1);
        QCOMPARE(window_->state().Zahl, expected);
        expectRowsShowTheState();
    }

    // The Menu key and Umschalt+F10 open one submenu per shown row, named by its caption and
    // holding what the row's own menu holds; each entry is reached and run by keys alone.
    void rowMenuByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("hidden"); // the check box of a row to hide first, or empty
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("entry"); // in the row's submenu, from 0
        QTest::addColumn<QString>("copied");
        QTest::addColumn<int>("zahl");
        const int menu = Qt::Key_Menu;
        const int f10 = Qt::Key_F10;
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const QStringList all = {"Basis (3..9): 7", "Hexadezimalzahl", "Binärzahl", "Dezimalzahl"};
        const QStringList noHex = {"Basis (3..9): 7", "Binärzahl", "Dezimalzahl"};
        // 213 in base 7 is 423; the clipboard holds "101" before.
        QTest::newRow("Menu: copy base N")
            << menu << none << "" << all << "BaseN" << 0 << "423" << 213;
        QTest::newRow("Menu: copy hex as 0x")
            << menu << none << "" << all << "Hex" << 1 << "0xD5" << 213;
        QTest::newRow("Umschalt+F10: paste binary")
            << f10 << shift << "" << all << "Bin" << 2 << "101" << 5;
        QTest::newRow("Umschalt+F10: copy decimal")
            << f10 << shift << "" << all << "Dez" << 0 << "213" << 213;
        QTest::newRow("hex hidden: binary is second")
            << menu << none << "CheckHex" << noHex << "Bin" << 0 << "11010101" << 213;
    }
    void rowMenuByKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, hidden);
        QFETCH(QStringList, titles);
        QFETCH(QString, row);
        QFETCH(int, entry);
        QFETCH(QString, copied);
        QFETCH(int, zahl);
        track()->setPosition(213);
        if (!hidden.isEmpty()) {
            find<QCheckBox>(hidden)->click();
        }
        QStringList own; // the row's own menu
        QMenu *rowMenu = openRowMenu(row);
        QVERIFY(rowMenu);
        for (const QAction *action : rowMenu->actions()) {
            own << action->text();
        }
        rowMenu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());

        find("CheckDez")->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("101"));
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList shown;
        for (const QAction *action : menu->actions()) {
            QVERIFY(action->menu());
            shown << action->text();
        }
        QCOMPARE(shown, titles);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(face->childCount(), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(face->child(i)->text(QAccessible::Name),
                     titles[i]); // as a screen reader hears
        }
        const qsizetype index = titles.indexOf(QHash<QString, QString>{
            {"BaseN", titles.first()},
            {"Hex", "Hexadezimalzahl"},
            {"Bin", "Binärzahl"},
            {"Dez", "Dezimalzahl"}}.value(row));
        QVERIFY(index >= 0);
        QStringList sub;
        for (const QAction *action : menu->actions().at(index)->menu()->actions()) {
            sub << action->text();
        }
        QCOMPARE(sub, own);

        for (int i = 0; i <= index; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Right);
        QTRY_VERIFY(QApplication::activePopupWidget() != menu);
        QWidget *submenu = QApplication::activePopupWidget();
        for (int i = 0; i < entry; ++i) {
            QTest::keyClick(submenu, Qt::Key_Down);
        }
        QTest::keyClick(submenu, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(window_->state().Zahl, zahl);
        QTRY_COMPARE(QApplication::focusWidget(), find("CheckDez"));
    }

    // A held key: one step at once, the first repeat 400 ms later, then one every 100 ms; the
    // keyboard's own auto-repeat adds nothing; the release ends it.
    void heldKeyRepeatsOnTheButtonsRhythm() {
        QWindow *handle = window_->windowHandle();
        QList<qint64> at;
        QElapsedTimer clock;
        connect(spinButton("SpinButton1"), &TSpinButton::upClick, this,
                [&] { at << clock.elapsed(); });
        clock.start();
        QTest::keyPress(handle, Qt::Key_Plus);
        QCOMPARE(at.size(), 1);
        QVERIFY(spinButton("SpinButton1")->sunkenHalf() == Half::Up);
        while (at.size() < 6) {
            // The keyboard's own auto-repeat, a release and a press marked as repeats, about
            // every 30 ms while the key is held.
            QTest::simulateEvent(handle, false, Qt::Key_Plus, {}, QStringLiteral("+"), true, -1);
            QTest::simulateEvent(handle, true, Qt::Key_Plus, {}, QStringLiteral("+"), true, -1);
            QTest::qWait(30);
        }
        QTest::keyRelease(handle, Qt::Key_Plus);
        const int released = int(at.size());
        // Each repeat is due 400 + (n - 1) * 100 ms after the press: never early, late only by
        // what a loaded event loop adds.
        for (int i = 1; i < released; ++i) {
            const qint64 due = 400 + 100 * (i - 1);
            QVERIFY2(
                at[i] >= due - 2 && at[i] <= due + lateness(),
                qPrintable(
                    QStringLiteral("repeat %1 at %2 ms, due at %3 ms").arg(i).arg(at[i]).arg(due)));
        }
        QCOMPARE(window_->state().Zahl, released);
        QTest::qWait(250); // nothing may follow the release
        QCOMPARE(int(at.size()), released);
        QVERIFY(!spinButton("SpinButton1")->isHeld());
    }

    // A hold whose release can no longer arrive ends with the window: hidden or deactivated.
    void heldKeyEndsWhenTheWindowGoes() {
        for (TSpinButton *spin : window_->findChildren<TSpinButton *>()) {
            spin->setRepeatTiming(40, 20);
        }
        QTest::keyPress(window_->windowHandle(), Qt::Key_T);
        QTRY_VERIFY(window_->state().d >= 3000);
        window_->hide();
        const engine::CounterState stopped = window_->state();
        QTest::qWait(150);
        QCOMPARE(window_->state().d, stopped.d);
        QVERIFY(!spinButton("SpinT")->isHeld());
    }

    // The physical key ends the hold: + typed with Shift comes up as = once Shift is up.
    void releaseOfThePhysicalKeyEndsTheHold() {
        for (TSpinButton *spin : window_->findChildren<TSpinButton *>()) {
            spin->setRepeatTiming(40, 20);
        }
        constexpr quint32 EqualKeyCode = 21;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::ShiftModifier, EqualKeyCode, 61, 1,
                        QStringLiteral("+"));
        QApplication::sendEvent(window_, &press);
        QVERIFY(spinButton("SpinButton1")->isHeld());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Equal, Qt::NoModifier, EqualKeyCode, 21, 0,
                          QStringLiteral("="));
        QApplication::sendEvent(window_, &release);
        QVERIFY(!spinButton("SpinButton1")->isHeld());
        QCOMPARE(window_->state().Zahl, 1);
    }

    // S shows the place values of each shown row in turn, from the top, then closes them;
    // over another method it shows the place values of that method's row first. The focus
    // stays where it was.
    void sShowsThePlaceValuesRowByRow() {
        find<QCheckBox>("CheckBin")->click(); // the binary row is hidden: it is left out
        QWidget *focused = find("CheckDez");
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        const auto openRow = [this]() -> QString {
            const TWorkedMethodsView *view = window_->workedSteps()->view();
            if (!view || !view->row()) {
                return {};
            }
            return view->method() == WorkedMethod::PlaceValues ? view->row()->objectName()
                                                               : QStringLiteral("(another method)");
        };
        for (const char *expected : {"BaseN", "Hex", "Dez", ""}) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_S);
            QCOMPARE(openRow(), QString::fromLatin1(expected));
            QCOMPARE(QApplication::focusWidget(), focused);
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_S); // and round again
        QCOMPARE(openRow(), QStringLiteral("BaseN"));

        window_->workedSteps()->toggleMethod(label("Hex"), WorkedMethod::Horner);
        QCOMPARE(openRow(), QStringLiteral("(another method)"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_S);
        QCOMPARE(openRow(), QStringLiteral("Hex"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_S);
        QCOMPARE(openRow(), QStringLiteral("Dez"));
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // Keys that the focused control uses stay its own.
    void focusedControlsKeepTheirKeys() {
        track()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), track());
        QTest::keyClick(window_->windowHandle(), Qt::Key_Right);
        QTest::keyClick(window_->windowHandle(), Qt::Key_PageUp);
        QCOMPARE(window_->state().Zahl, 101);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Plus); // not the slider's: the window's
        QCOMPARE(window_->state().Zahl, 102);

        auto *box = find<QCheckBox>("CheckDez");
        box->setFocus();
        QTest::keyClick(window_->windowHandle(), Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QVERIFY(!label("Dez")->isVisible());
        QCOMPARE(window_->state().Zahl, 102);
    }

private:
    static QStringList rowsOf(TZaehlen *window) {
        QStringList shown;
        for (const char *name :
             {"Dez", "Hex", "Bin", "BaseN", "LBaseN", "LabelT", "LabelH", "LabelZ", "LabelE"}) {
            shown << window->findChild<TLabel *>(name)->text();
        }
        return shown;
    }
    QStringList rows() const { return rowsOf(window_); }
};

VELMIRO_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
