// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the window, through Qt's accessibility interfaces: a name for
// every control, the number rows' texts as names and values with their captions as
// descriptions, the slider's value and range, a press action on every half of every spin
// button, and the base selector's value and actions. (Change events reach a screen reader only
// through an active platform bridge; the AT-SPI test covers them.)

#include "controls/tannouncer.h"
#include "test_main.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/trowcover.h"
#include "window/zoom/tcontentscale.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QtTest>

class AccessibilityTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // A failed QVERIFY here makes QtTest skip the test body, so no test runs on a window that did
    // not open.
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void everyControlHasAName() {
        // The loop alone would pass if a control went missing from the list, so the count is
        // pinned; adding or removing a control means changing this number.
        QCOMPARE(controls().size(), 30);
        for (QWidget *control : controls()) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            // QVERIFY2 returns from the slot when it fails, so a null interface is reported by the
            // control's name and not dereferenced on the next line.
            QVERIFY2(face, qPrintable(control->objectName()));
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    }

    // A row is named by its number as a listener needs it: no padding, no group marks, no
    // leading zeros, and the digits of bases other than ten one by one. The shown text, less
    // the trailing blanks, is its value; the caption (blank runs collapsed) its description.
    void rowsReadAsNumbersWithTheirCaptions_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Dez") << "Dez"
                             << "Dezimalzahl:"
                             << "255"
                             << "00'000'255"
                             << "00'000'255 ";
        // 255 is FF, spoken as two separate letters. The shown text ends in two blanks here and in
        // one in the other rows; the value drops them all.
        QTest::newRow("Hex") << "Hex"
                             << "Hexadezimalzahl:"
                             << "F F"
                             << "00'00'FF"
                             << "00'00'FF  ";
        // All 24 places are shown, but the name starts at the highest set bit: sixteen leading
        // zeros go and eight ones remain.
        QTest::newRow("Bin") << "Bin"
                             << "Binärzahl:"
                             << "1 1 1 1 1 1 1 1"
                             << "0000'0000'0000'0000'1111'1111"
                             << "0000'0000'0000'0000'1111'1111 ";
        // The window starts in base 7, and 255 = 5*49 + 1*7 + 3, hence 513. This row has no
        // leading zeros to drop.
        QTest::newRow("BaseN") << "BaseN"
                               << "Basis (3..9): 7"
                               << "5 1 3"
                               << "513"
                               << "513 ";
    }

    void rowsReadAsNumbersWithTheirCaptions() {
        QFETCH(QString, row);
        QFETCH(QString, description);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // Moving the slider makes the rows show the number padded and grouped; until then they
        // hold a plain 0, which rowsReadZeroBeforeTheFirstChange covers.
        track()->setPosition(255);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label(row));
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), description);
        QCOMPARE(face->text(QAccessible::Value), value);
        // Compares the label's own text as well, so that the trimming is shown to happen in the
        // accessible value and not in the row.
        QCOMPARE(text(row), shown);
    }

    void rowsReadZeroBeforeTheFirstChange() {
        for (const char *row : {"Dez", "Hex", "Bin", "BaseN"}) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label(row));
            QCOMPARE(face->text(QAccessible::Name), QStringLiteral("0"));
        }
    }

    // The upper end, 16777215, is 2^24 - 1, the largest number that the 24 places of the binary
    // row can show.
    void sliderHasValueAndRange() {
        auto *track = window_->findChild<TTrackBar *>("TrackZahl");
        track->setPosition(1234);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(track);
        QCOMPARE(face->role(), QAccessible::Slider);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Zahl"));
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 1234);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 16777215);
    }

    // While a row is covered, a screen reader finds the number nowhere: the slider tells a word
    // and no value, and the last announcement, which read the number, is gone from the tree.
    // Uncovered, the slider tells its value again.
    void coveredRowsTellAScreenReaderNothing() {
        track()->setPosition(213);
        QTest::keyClick(window_->windowHandle(), Qt::Key_W);
        auto *announcer = window_->findChild<TAnnouncer *>(QStringLiteral("Ansage"));
        QVERIFY(announcer);
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(announcer);
        QVERIFY2(notice->text(QAccessible::Name).contains(u"213"),
                 qPrintable(notice->text(QAccessible::Name)));
        QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(track());
        const QRegularExpression digit(QStringLiteral("[0-9]"));
        const QString help = slider->text(QAccessible::Description);
        // A covers the shown rows in turn, top to bottom, and then none.
        for (const char *row : {"BaseN", "Hex", "Bin", "Dez"}) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_A);
            QVERIFY2(label(row)->isCovered(), row);
            QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("abgedeckt"));
            QVERIFY(!slider->valueInterface()->currentValue().isValid());
            QVERIFY(!slider->text(QAccessible::Name).contains(digit));
            QCOMPARE(slider->text(QAccessible::Description), help); // the keys, no number
            QCOMPARE(notice->text(QAccessible::Name), QString());
            QVERIFY(notice->state().invisible);
            // The closed worked steps, a hidden window still in the tree, hold no step.
            QPlainTextEdit *steps = window_->workedSteps()->view()->steps();
            QCOMPARE(steps->toPlainText(), QString());
            QCOMPARE(QAccessible::queryAccessibleInterface(steps)->text(QAccessible::Description),
                     QString());
            // The number moves on unheard.
            QTest::keyClick(window_->windowHandle(), Qt::Key_Plus);
            QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("abgedeckt"));
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_A);
        QVERIFY(!window_->rowCover()->anyCovered());
        QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("217"));
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), 217);
    }

    // half is the child index, 0 for the upper and 1 for the lower half; zahl and d are the state
    // expected after one press in a fresh window.
    void everySpinHalfIsAButtonThatPresses_data() {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("half");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("d");
        QTest::newRow("+1") << "SpinButton1" << 0 << "Zahl plus 1" << 1 << 0;
        // The number is already 0, so the press has to leave it there instead of going negative.
        QTest::newRow("-1") << "SpinButton1" << 1 << "Zahl minus 1" << 0 << 0;
        // d is 0 in a fresh window, so adding or subtracting it leaves the number at 0; these two
        // rows check the name and the action more than the arithmetic.
        QTest::newRow("+d") << "SpinButton2" << 0 << "Zahl plus d" << 0 << 0;
        QTest::newRow("-d") << "SpinButton2" << 1 << "Zahl minus d" << 0 << 0;
        QTest::newRow("T+") << "SpinT" << 0 << "Tausenderstelle höher" << 0 << 1000;
        // A digit already at 0 stays there: no wrap to 9 and no borrow from another place.
        QTest::newRow("T-") << "SpinT" << 1 << "Tausenderstelle tiefer" << 0 << 0;
        QTest::newRow("H+") << "SpinH" << 0 << "Hunderterstelle höher" << 0 << 100;
        QTest::newRow("Z+") << "SpinZ" << 0 << "Zehnerstelle höher" << 0 << 10;
        QTest::newRow("E+") << "SpinE" << 0 << "Einerstelle höher" << 0 << 1;
        QTest::newRow("E-") << "SpinE" << 1 << "Einerstelle tiefer" << 0 << 0;
    }

    void everySpinHalfIsAButtonThatPresses() {
        QFETCH(QString, spin);
        QFETCH(int, half);
        QFETCH(QString, name);
        QFETCH(int, zahl);
        QFETCH(int, d);
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(window_->findChild<TSpinButton *>(spin));
        QCOMPARE(face->childCount(), 2);
        QAccessibleInterface *button = face->child(half);
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), name);
        // The tree has to agree in both directions: the child names the spin button as its parent,
        // and the parent finds the child at the index it was fetched by.
        QCOMPARE(button->parent(), face);
        QCOMPARE(face->indexOfChild(button), half);
        QVERIFY(!button->rect().isEmpty());
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The state is read right after this call with no event loop in between, so the press must
        // take effect before doAction returns.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(window_->state().d, d);
    }

    // Each digit of d reads with its place and its digit; the whole d is the description of
    // "+/- d mit d =", and follows every digit step and the reset.
    void digitsAndStepWidthAreRead() {
        // The steps build on each other in one window, so their order matters: d goes 0, 1, 11,
        // 1011, 1111, 1110. Moving or inserting a step changes the expected d of all that follow.
        const struct {
            const char *spin;
            TSpinButton::Half half;
            const char *label;
            const char *name;
            const char *d;
        } steps[] = {
            {"SpinE", TSpinButton::Half::Up, "LabelE", "Einerstelle von d: 1", "d = 1"},
            {"SpinZ", TSpinButton::Half::Up, "LabelZ", "Zehnerstelle von d: 1", "d = 11"},
            {"SpinT", TSpinButton::Half::Up, "LabelT", "Tausenderstelle von d: 1", "d = 1011"},
            {"SpinH", TSpinButton::Half::Up, "LabelH", "Hunderterstelle von d: 1", "d = 1111"},
            {"SpinE", TSpinButton::Half::Down, "LabelE", "Einerstelle von d: 0", "d = 1110"},
        };
        // This one interface is asked again after every step, so its description has to follow the
        // current d and not the one at the time of the query.
        QAccessibleInterface *stepWidth = QAccessible::queryAccessibleInterface(label("Label2"));
        QCOMPARE(stepWidth->text(QAccessible::Name), QStringLiteral("+/- d mit d ="));
        QCOMPARE(stepWidth->text(QAccessible::Description), QStringLiteral("d = 0"));
        for (const auto &step : steps) {
            spinButton(step.spin)->clickHalf(step.half);
            QAccessibleInterface *digit = QAccessible::queryAccessibleInterface(label(step.label));
            QCOMPARE(digit->text(QAccessible::Name), QString::fromUtf8(step.name));
            // The digit is the last character of the expected name, so right(1) gives the value:
            // "Einerstelle von d: 1" yields "1".
            QCOMPARE(digit->text(QAccessible::Value), QString::fromUtf8(step.name).right(1));
            QCOMPARE(stepWidth->text(QAccessible::Description), QString::fromUtf8(step.d));
        }
        // Calling FormCreate again on the open window serves as the reset; it has to bring d from
        // 1110 back to 0.
        window_->FormCreate();
        QCOMPARE(stepWidth->text(QAccessible::Description), QStringLiteral("d = 0"));
    }

    // The key of every half and button, as a screen reader reports it, is the key that the
    // window answers (the keyboard test checks that each key does what its half does).
    void pressActionsReportTheirKeys_data() {
        QTest::addColumn<QString>("control");
        // A child of -1 means that the control itself carries the press action, as the two push
        // buttons do; 0 and 1 pick the upper and lower half.
        QTest::addColumn<int>("child");
        QTest::addColumn<QString>("keys");
        QTest::newRow("+1") << "SpinButton1" << 0 << "+";
        QTest::newRow("-1") << "SpinButton1" << 1 << "-";
        QTest::newRow("+d") << "SpinButton2" << 0 << "Ctrl++";
        QTest::newRow("-d") << "SpinButton2" << 1 << "Ctrl+-";
        QTest::newRow("T+") << "SpinT" << 0 << "T";
        QTest::newRow("T-") << "SpinT" << 1 << "Shift+T";
        QTest::newRow("H-") << "SpinH" << 1 << "Shift+H";
        QTest::newRow("Z+") << "SpinZ" << 0 << "Z";
        QTest::newRow("E-") << "SpinE" << 1 << "Shift+E";
        QTest::newRow("N+") << "UpDownN" << 0 << "B";
        QTest::newRow("N-") << "UpDownN" << 1 << "Shift+B";
        QTest::newRow("Reset") << "Reset" << -1 << "Ctrl+R";
        QTest::newRow("Ende") << "Ende" << -1 << "Ctrl+Q";
    }

    void pressActionsReportTheirKeys() {
        QFETCH(QString, control);
        QFETCH(int, child);
        QFETCH(QString, keys);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(find(control));
        if (child >= 0) {
            face = face->child(child);
        }
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        // The whole list is compared, so a second key bound to the same action would fail as well.
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{keys});
    }

    // The base selector offers increase and decrease on itself besides the press actions of its
    // halves; both ways must report the same keys, B and Shift+B.
    void baseActionsReportTheirKeys() {
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(find("UpDownN"))->actionInterface();
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::increaseAction()),
                 QStringList{"B"});
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::decreaseAction()),
                 QStringList{"Shift+B"});
    }

    void baseSelectorHasValueAndActions() {
        QWidget *upDown = window_->findChild<QWidget *>("UpDownN");
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(upDown);
        QCOMPARE(face->role(), QAccessible::SpinBox);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Basis"));
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 7);
        QCOMPARE(value->minimumValue().toInt(), 3);
        QCOMPARE(value->maximumValue().toInt(), 9);
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(value->currentValue().toInt(), 8);
        // The caption pads the base with several blanks, which stay in the shown text; only the
        // accessible description collapses them.
        QCOMPARE(window_->findChild<QWidget *>("LBaseN")->property("text").toString(),
                 QStringLiteral("Basis (3..9):      8"));
        // From 8 the first increase reaches 9 and the second must change nothing, since 9 is the
        // reported maximum.
        actions->doAction(QAccessibleActionInterface::increaseAction());
        actions->doAction(QAccessibleActionInterface::increaseAction()); // stops at 9
        QCOMPARE(value->currentValue().toInt(), 9);
        QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Basis höher"));
    }

    // A screen magnifier follows the focus to where a control is drawn: at every zoom each
    // control, and each half of a step button, reports the place and size it has on the screen.
    void placesFollowTheZoom_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("factor");
        QTest::newRow("designed") << QSize(769, 573) << 1.0;
        QTest::newRow("twice") << QSize(1538, 1146) << 2.0;
        // The height is the tighter limit: 785 / 573 is about 1.37 while 1300 / 769 is about 1.69.
        // The content is then about 1053 wide, leaving some 123 pixels free on each side.
        QTest::newRow("odd, centred across") << QSize(1300, 785) << 785 / 573.0;
    }

    void placesFollowTheZoom() {
        QFETCH(QSize, size);
        QFETCH(double, factor);
        window_->resize(size);
        // Delivers the events that the resize has queued, so that the geometry below is read at
        // the new zoom.
        QCoreApplication::sendPostedEvents();
        QVERIFY(qAbs(window_->contentScale()->factor() - factor) < 1e-9);
        for (QWidget *control : controls()) {
            const QRect drawn(control->mapToGlobal(QPoint(0, 0)), control->size());
            const QRect reported = QAccessible::queryAccessibleInterface(control)->rect();
            if (qobject_cast<QCheckBox *>(control)) {
                // A check box reports its box, which grows with the zoom.
                QVERIFY(drawn.contains(reported));
                // One pixel is allowed for rounding: at factor 2 the box must be at least 25 wide.
                QVERIFY2(reported.width() >= 13 * factor - 1, qPrintable(control->objectName()));
            } else {
                QCOMPARE(reported, drawn);
            }
        }
        const QRect decimal = QAccessible::queryAccessibleInterface(find("Dez"))->rect();
        // Measuring from the content's corner on the screen takes out both the window's position
        // and the free margin beside centred content.
        const QPoint origin =
            window_->mapToGlobal(window_->contentScale()->contentRect().topLeft());
        // The designed corner is multiplied by the factor before rounding: at factor 2, (344, 320)
        // becomes (688, 640).
        QCOMPARE(decimal.topLeft() - origin, (QPointF(344, 320) * factor).toPoint());
        QVERIFY(qAbs(decimal.width() - 385 * factor) <= 1);
        auto *spin = spinButton(QStringLiteral("SpinButton2"));
        QAccessibleInterface *lower = QAccessible::queryAccessibleInterface(spin)->child(1);
        const QRect half = spin->halfRect(TSpinButton::Half::Down);
        // halfRect is in the spin button's own coordinates, so its corner is mapped to the screen
        // before comparing; the size needs no mapping.
        QCOMPARE(lower->rect(), QRect(spin->mapToGlobal(half.topLeft()), half.size()));
        QVERIFY(qAbs(spin->height() - 49 * factor) < 2);
    }
};

VELMIRO_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
