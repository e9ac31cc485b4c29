// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// A randomized test of the real window: a seeded generator plays user actions on the real
// controls (clicks and holds on every spin button half, the base arrows, the slider by keys,
// wheel, channel clicks and drags, check boxes by mouse and Space, Reset, Ende, Tab and other
// keys wherever the focus is, resizes from tiny to huge, clicks on bits, the wheel on single
// digits and the digit cursor by keys, the zoom by keys, wheel and full screen, written
// arithmetic opened, B typed, the operation chosen and the result adopted). After every
// action a reference model, written here without the engine, predicts what the window must
// show, and every row, caption, digit, visibility and the slider position are compared with it;
// the zoom's content stays within the window at no less than its minimum. The worked methods
// open by keys and from a row's menu, and the width of the signed readings changes by its key
// and the view's buttons: the view's text follows the number at the width, and the binary row
// marks the sign bit exactly while a signed reading is shown. In the fractions view a decimal
// becomes the nearest fixed-point pattern or 8-bit float, found here by the model's own
// arithmetic, in formats changed by the view's fields, and is adopted by Strg+Return.
//
// Replay a failure with VELMIRO_MODEL_SEED=<seed> and VELMIRO_MODEL_ACTIONS=<count>.

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"
#include "engine/levels.h"
#include "engine/practice.h"
#include "test_main.h"
#include "window/ascii/tasciitable.h"
#include "window/ascii/tasciiview.h"
#include "window/columns/tadderpicture.h"
#include "window/columns/tcolumns.h"
#include "window/columns/tcolumnsview.h"
#include "window/fractions/tfractions.h"
#include "window/fractions/tfractionsview.h"
#include "window/methods/methodtexts.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/practicetexts.h"
#include "window/practice/tpractice.h"
#include "window/touch/tdigittouch.h"
#include "window/trowactions.h"
#include "window/trowcover.h"
#include "window/tzahlentry.h"
#include "window/zaehlen1.h"
#include "window/zoom/tcontentscale.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QtTest>

#include <optional>
#include <random>

// After Qt's headers, which moc reads first for the standard library's macros.
#include "engine/float_formats.h"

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
    bool covered[Rows] = {false, false, false, false};
    QString rows[Rows] = {"0 ", "0 ", "0 ", "0 "};
    bool windowOpen = true;
    int cursorRow = -1; // the row of the digit cursor, or -1
    int cursorPlace = 0;

    int baseOf(int row) const { return row == 0 ? 10 : row == 1 ? 16 : row == 2 ? 2 : basis; }
    int places(int row) const {
        return int(rows[row].size() - rows[row].count(u'\'') - rows[row].count(u' '));
    }
    // The cursor keeps its place while its row has it, else takes the row's leftmost digit.
    void keepCursor() {
        if (cursorRow >= 0) {
            cursorPlace = qMin(cursorPlace, places(cursorRow) - 1);
        }
    }
    // The digit of place k alone one up or down: no carry, not past the base's largest digit
    // or 0, and no further than the range.
    void stepPlace(int row, int k, bool up) {
        const int base = baseOf(row);
        qint64 power = 1;
        for (int i = 0; i < k; ++i) {
            power *= base;
        }
        const qint64 digit = zahl / power % base;
        if (up && digit < base - 1 && zahl + power <= Max) {
            setZahl(int(zahl + power));
        } else if (!up && digit > 0) {
            setZahl(int(zahl - power));
        }
    }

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
        keepCursor();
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
            keepCursor();
        }
    }
    // A: the cover moves to the next shown row from top to bottom; after the last, none.
    void coverNext() {
        static const int topToBottom[Rows] = {3, 1, 2, 0};
        int from = 0;
        for (int i = 0; i < Rows; ++i) {
            if (covered[topToBottom[i]]) {
                from = i + 1;
            }
        }
        std::fill(std::begin(covered), std::end(covered), false);
        for (int i = from; i < Rows; ++i) {
            if (visible[topToBottom[i]]) {
                covered[topToBottom[i]] = true;
                break;
            }
        }
        if (cursorRow >= 0 && covered[cursorRow]) {
            cursorRow = -1; // the digit cursor leaves a row that is covered
        }
    }
    void reset() {
        setZahl(0);
        basis = 7;
        upDown = 7;
        std::fill(std::begin(digits), std::end(digits), 0);
    }
};

// What written arithmetic's B must be, kept from the texts typed into its field: a text that
// is no number is refused, and until B is a number again nothing is adopted. The view reads its
// text anew in a new base of the base-N row, and another row writes B's number anew in it.
struct Written {
    bool made = false;
    int row = 0;   // the row chooser's place: base N, hexadecimal, binary, decimal
    int basis = 7; // the base-N row's base the view last saw
    QString text = QStringLiteral("1");
    int b = 1;
    bool refused = false;
    // The drawn adder: chosen or not, and its width, kept while the program runs.
    bool adder = false;
    int adderBits = 8;

    static int rowBase(int row, int basis) {
        return row == 0 ? basis : row == 1 ? 16 : row == 2 ? 2 : 10;
    }
    void read() {
        bool ok = false;
        const qint64 value = text.startsWith(u"0x") ? text.mid(2).toLongLong(&ok, 16)
                                                    : text.toLongLong(&ok, rowBase(row, basis));
        refused = !ok || value < 0 || value > Max;
        if (!refused) {
            b = int(value);
        }
    }
    // Typed over the whole field, key by key: each text on the way is read.
    void type(const QString &typed) {
        text.clear();
        read();
        for (const QChar key : typed) {
            text += key;
            read();
        }
    }
    // The view sees the window's base (while open, or as it opens).
    void follow(int windowBasis) {
        if (windowBasis != basis) {
            basis = windowBasis;
            read();
        }
    }
    void chooseRow(int chosen) {
        if (chosen != row) {
            row = chosen;
            text = QString::number(b, rowBase(row, basis)).toUpper();
            refused = false;
        }
    }
};

// A decimal as the model types it: "-2,375", "0.1", "7", "22/7"; nullopt for a text that is none.
struct Decimal {
    bool negative = false;
    qint64 num = 0; // |x| = num / den
    qint64 den = 1;
};
std::optional<Decimal> readDecimal(const QString &text) {
    static const QRegularExpression Point(QStringLiteral("^(-?)(\\d+)(?:[,.](\\d+))?$"));
    static const QRegularExpression Quotient(QStringLiteral("^(-?)(\\d+)/(\\d+)$"));
    if (const QRegularExpressionMatch m = Point.match(text); m.hasMatch()) {
        const QString places = m.captured(3);
        qint64 den = 1;
        for (qsizetype i = 0; i < places.size(); ++i) {
            den *= 10;
        }
        return Decimal{
            m.captured(1) == u"-",
            m.captured(2).toLongLong() * den + (places.isEmpty() ? 0 : places.toLongLong()), den};
    }
    if (const QRegularExpressionMatch m = Quotient.match(text); m.hasMatch()) {
        if (m.captured(3).toLongLong() == 0) {
            return std::nullopt;
        }
        return Decimal{m.captured(1) == u"-", m.captured(2).toLongLong(),
                       m.captured(3).toLongLong()};
    }
    return std::nullopt;
}

__extension__ using Wide = __int128;

// The nearest k to x · 2^n, halfway the even one; nullopt outside lo .. hi.
std::optional<qint64> nearestFixed(const Decimal &x, int n, qint64 lo, qint64 hi) {
    const Wide t = Wide{x.negative ? -x.num : x.num} << n;
    Wide k = t / x.den;
    Wide rest = t - k * x.den;
    if (rest < 0) {
        --k;
        rest += x.den;
    }
    if (2 * rest > x.den || (2 * rest == x.den && (k & 1) != 0)) {
        ++k;
    }
    if (k < lo || k > hi) {
        return std::nullopt;
    }
    return static_cast<qint64>(k);
}

// The nearest 8-bit float (1 sign, e exponent bits, m fraction bits, the bias 2^(e-1) - 1) by
// trying every pattern of x's sign: ∞ stands one binade above the largest, a tie goes to the
// even fraction.
int nearestModelFloat(const Decimal &x, int e, int m) {
    const int bias = (1 << (e - 1)) - 1;
    const int ones = (1 << e) - 1;
    int best = -1;
    Wide bestDistance = 0;
    for (int p = x.negative ? 0x80 : 0; p < (x.negative ? 0x100 : 0x80); ++p) {
        const int field = (p >> m) & ones;
        const int fraction = p & ((1 << m) - 1);
        if (field == ones && fraction != 0) {
            continue; // NaN
        }
        // |value| in units of 2^-16.
        const Wide significand = field == ones ? 1 : field == 0 ? fraction : (1 << m) + fraction;
        const int power = field == ones ? ones - bias : (field == 0 ? 1 : field) - bias - m;
        const Wide units = significand << (power + 16);
        const Wide d = units * x.den - (Wide{x.num} << 16);
        const Wide distance = d < 0 ? -d : d;
        if (best < 0 || distance < bestDistance || (distance == bestDistance && (p & 1) == 0)) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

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
        written_ = Written{};
        fraction_ = {};
        signedWidth_ = 8;
        hammingBits_ = 11;
        point_ = {};
        practising_ = false;
        random_.seed(seed);
        history_.clear();
        copyFault_.clear();

        for (int i = 0; i < actions; ++i) {
            const QString action = act();
            if (const TColumnsView *view = window_->columns()->view(); view && view->isVisible()) {
                written_.follow(model_.basis);
            }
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
        if (pick(100) < 2) {
            return practiceAction();
        }
        if (practising_) {
            // While a task stands no control moves the number, d, the base or a row: the
            // action is played, and the model stays as it was, but for the window's closing.
            const Model before = model_;
            const QString action = rowMenuOrOther();
            const bool open = model_.windowOpen;
            model_ = before;
            model_.windowOpen = open;
            return action;
        }
        return rowMenuOrOther();
    }

    QString rowMenuOrOther() {
        const int kind = pick(120);
        if (kind >= 118) {
            return asciiAction();
        }
        if (kind >= 117) {
            return fractionsAction();
        }
        if (kind >= 116) {
            return pointEntryAction();
        }
        if (kind >= 112) {
            return columnsAction();
        }
        if (kind >= 110) {
            return signedReading();
        }
        if (kind >= 100) {
            return kind < 105 ? touchDigit() : cursorKey();
        }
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
            // The menus of practice hold no paste, nor is a number typed or copied.
            if (practising_) {
                return QStringLiteral("no paste while practising");
            }
            const int which = pick(6);
            return which < 4 ? rowMenuPaste() : which == 4 ? typeNegative() : copySigned();
        }
        if (kind < 99) {
            return resetThenStep();
        }
        QTest::mouseClick(find<QPushButton>("Ende"), Qt::LeftButton);
        model_.windowOpen = false;
        model_.cursorRow = -1;
        return QStringLiteral("Ende");
    }

    // Practice: U starts a sitting, whose number must then stand while a task stands; in it,
    // the right answer, Enter, the help key and the menu's entries for written arithmetic and
    // for the numbers with a point; U again ends it, and the window must be exactly as before.
    QString practiceAction() {
        if (!model_.windowOpen) {
            return QStringLiteral("no practice with the window closed");
        }
        TPractice *practice = window_->practice();
        if (!practising_) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_U);
            practising_ = true;
            model_.cursorRow = -1; // the digit cursor leaves when practice holds the number
            beforePractice_ = model_;
            practice = window_->practice();
            return QStringLiteral("U: practice, task %1")
                .arg(practice ? practice->task().zahl : -1);
        }
        const int what = pick(7);
        if (what == 6) {
            // The numbers with a point, or back to the conversions: a new sitting either way.
            QMenu menu;
            practice->fillMenu(&menu);
            const QString points = PracticeTexts::unitName(engine::LevelUnit::Points);
            for (QAction *action : menu.actions()) {
                if (action->text().startsWith(points)) {
                    action->trigger();
                }
            }
            return QStringLiteral("numbers with a point %1, task %2")
                .arg(engine::UnitOf(practice->sitting()->level()) == engine::LevelUnit::Points
                         ? QStringLiteral("on")
                         : QStringLiteral("off"))
                .arg(practice->task().zahl);
        }
        if (what == 5) {
            QMenu menu;
            practice->fillMenu(&menu);
            for (QAction *action : menu.actions()) {
                if (action->text() == u"Schriftlich rechnen") {
                    action->trigger();
                }
            }
            return QStringLiteral("written arithmetic %1, task %2")
                .arg(practice->columns() ? QStringLiteral("on") : QStringLiteral("off"))
                .arg(practice->task().zahl);
        }
        if (what == 0) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_U);
            practising_ = false;
            const bool open = model_.windowOpen;
            model_ = beforePractice_;
            model_.windowOpen = open;
            return QStringLiteral("U: practice ends");
        }
        if (what == 1 && !practice->taskDone()) {
            // As the answer line shows the solution: a quotient with the word for its
            // remainder ("C Rest 6"), typed key by key.
            const QString right = PracticeTexts::solutionText(practice->task());
            practice->answer()->setFocus();
            practice->answer()->clear();
            QTest::keyClicks(practice->answer(), right);
            QTest::keyClick(practice->answer(), Qt::Key_Return);
            return QStringLiteral("the right answer %1").arg(right);
        }
        if (what == 2) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
            return QStringLiteral("F1");
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
        return QStringLiteral("Enter");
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
            model_.cursorRow = -1; // hidden with the window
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
        if (cursorTakes(key.key)) {
            return QStringLiteral("cursor key %1").arg(QKeySequence(key.key).toString());
        }
        model_.userMove(key.absolute >= 0 ? key.absolute : model_.zahl + key.by);
        return QStringLiteral("slider key %1").arg(QKeySequence(key.key).toString());
    }

    // The fractions view: F9 opens it with the focus in its input line, a fraction is typed
    // (or a text that is none, which is refused), sometimes another base, and Escape or F9
    // closes it. It keeps what was typed; the window's number never moves.
    QString fractionsAction() {
        struct Typed {
            const char *text;
            bool refused;
        };
        static const Typed typed[] = {{"0,1", false}, {"0.1", false},  {"3,75", false},
                                      {"1/3", false}, {"-2,5", false}, {"1/0", true},
                                      {"0,1#", true}, {"", true},      {"1,2,3", true}};
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        TFractionsView *view = window_->fractions()->view();
        if (practising_) {
            // It would convert the task's number: it does not open while a task stands.
            if (window_->fractions()->isOpen()) {
                fraction_.openedDuringTask = true;
            }
            return QStringLiteral("F9 during a task");
        }
        fraction_.tried = true;
        if (!view || !view->isVisible() ||
            !QTest::qWaitFor([view] { return QApplication::focusWidget() == view->input(); })) {
            fraction_.failedToOpen = true;
            return QStringLiteral("F9: fractions view did not open with the focus in its line");
        }
        // The way into a base, from whatever way the view was left on.
        view->way()->setFocus();
        QTest::keyClick(view->way(), Qt::Key_Home);
        view->input()->setFocus();
        const Typed &t = typed[pick(int(std::size(typed)))];
        view->input()->selectAll();
        QTest::keyClick(view->input(), Qt::Key_Backspace);
        QTest::keyClicks(view->input(), QString::fromUtf8(t.text));
        fraction_.text = QString::fromUtf8(t.text);
        fraction_.way = TFractionsView::Way::ToBase;
        fraction_.refused = t.refused;
        fraction_.base = pick(4) == 0 ? 2 + pick(15) : 0;
        if (fraction_.base != 0) {
            view->base()->setValue(fraction_.base);
        } else {
            fraction_.base = view->base()->value();
        }
        QTest::keyClick(view->input(), pick(2) ? Qt::Key_Escape : Qt::Key_F9);
        return QStringLiteral("fractions: \"%1\" in base %2")
            .arg(fraction_.text)
            .arg(fraction_.base);
    }

    // The fractions view's ways to a pattern: F9, the way to fixed point or to an 8-bit float
    // chosen by keyboard, sometimes a field of the format changed (the width, the places after
    // the point, two's complement, the model format: the window keeps them), a decimal typed,
    // Strg+Return, Escape or F9. The model finds the pattern itself; a value outside the range
    // is refused and the number stays.
    QString pointEntryAction() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_F9);
        TFractionsView *view = window_->fractions()->view();
        if (practising_) {
            if (window_->fractions()->isOpen()) {
                fraction_.openedDuringTask = true;
            }
            return QStringLiteral("F9 during a task");
        }
        fraction_.tried = true;
        if (!view || !view->isVisible() ||
            !QTest::qWaitFor([view] { return QApplication::focusWidget() == view->input(); })) {
            fraction_.failedToOpen = true;
            return QStringLiteral("F9: fractions view did not open with the focus in its line");
        }
        const bool fixed = pick(2) == 0;
        view->way()->setFocus();
        QTest::keyClick(view->way(), Qt::Key_End); // to a float
        if (fixed) {
            QTest::keyClick(view->way(), Qt::Key_Up);
        }
        QString changed;
        const int n = std::min<int>(point_.fractionBits, signedWidth_);
        // Only the fields of the way chosen are shown: the others are not touched.
        switch (fixed ? pick(6) : pick(2) == 0 ? 2 : 5) {
        case 0: { // the width, one up or down
            const bool up = pick(2) == 0;
            view->widthBox()->setFocus();
            QTest::keyClick(view->widthBox(), up ? Qt::Key_Up : Qt::Key_Down);
            const int bits = std::clamp(signedWidth_ + (up ? -8 : 8), 8, 24);
            if (bits != signedWidth_) {
                signedWidth_ = bits;
                point_.fractionBits = static_cast<std::uint8_t>(std::min(n, bits));
            }
            changed = QStringLiteral(", width %1").arg(signedWidth_);
            break;
        }
        case 1: { // the places after the point, a few up or down
            const int by = pick(7) - 3;
            view->pointPlaces()->setFocus();
            for (int i = 0; i < std::abs(by); ++i) {
                QTest::keyClick(view->pointPlaces(), by > 0 ? Qt::Key_Up : Qt::Key_Down);
            }
            if (std::clamp(n + by, 0, signedWidth_) != n) {
                point_.fractionBits =
                    static_cast<std::uint8_t>(std::clamp(n + by, 0, signedWidth_));
            }
            changed = QStringLiteral(", n %1").arg(int(point_.fractionBits));
            break;
        }
        case 2: // two's complement on or off, or the other model format
            if (fixed) {
                view->fixedSign()->setFocus();
                QTest::keyClick(view->fixedSign(), Qt::Key_Space);
                point_.twosComplement = !point_.twosComplement;
                point_.fractionBits = static_cast<std::uint8_t>(n);
                changed = QStringLiteral(", two's complement %1").arg(point_.twosComplement);
            } else {
                const bool first = point_.format == engine::FloatFormatId::Model134;
                view->formatBox()->setFocus();
                QTest::keyClick(view->formatBox(), first ? Qt::Key_Down : Qt::Key_Up);
                point_.format =
                    first ? engine::FloatFormatId::Model143 : engine::FloatFormatId::Model134;
                point_.fractionBits = static_cast<std::uint8_t>(n);
                changed = QStringLiteral(", format %1").arg(int(point_.format));
            }
            break;
        default:
            break;
        }
        // A decimal with up to three places, a quotient, or a text that is none.
        QString text;
        switch (pick(8)) {
        case 0:
            text = QStringLiteral("%1/%2").arg(pick(1000)).arg(1 + pick(999));
            break;
        case 1:
            text = QStringList{QStringLiteral("1/0"), QStringLiteral("0,1#"), QString()}[pick(3)];
            break;
        default: {
            const int places = pick(4);
            text = QString::number(pick(8) == 0 ? pick(70000) : pick(20));
            if (places > 0) {
                text += (pick(2) ? u',' : u'.') +
                        QStringLiteral("%1").arg(pick(1000), 3, 10, QLatin1Char('0')).left(places);
            }
            break;
        }
        }
        if (pick(3) == 0) {
            text.prepend(u'-');
        }
        view->input()->setFocus();
        view->input()->selectAll();
        QTest::keyClick(view->input(), Qt::Key_Backspace);
        QTest::keyClicks(view->input(), text);
        QTest::keyClick(view->input(), Qt::Key_Return, Qt::ControlModifier);

        const std::optional<qint64> pattern = patternOf(text, fixed);
        if (pattern) {
            model_.setZahl(int(*pattern));
        }
        fraction_.text = text;
        fraction_.way = fixed ? TFractionsView::Way::ToFixed : TFractionsView::Way::ToFloat;
        fraction_.refused = !pattern;
        fraction_.base = view->base()->value();
        QTest::keyClick(view->input(), pick(2) ? Qt::Key_Escape : Qt::Key_F9);
        return QStringLiteral("fractions: \"%1\" %2%3: %4")
            .arg(text, fixed ? QStringLiteral("as fixed point") : QStringLiteral("as a float"),
                 changed, pattern ? QString::number(*pattern, 16) : QStringLiteral("refused"));
    }

    // What the model makes of a decimal in the formats it keeps: the pattern, or none where the
    // text is no decimal or its fixed-point pattern lies outside the range.
    std::optional<qint64> patternOf(const QString &text, bool fixed) const {
        const std::optional<Decimal> x = readDecimal(text);
        if (!x) {
            return std::nullopt;
        }
        if (!fixed) {
            const bool e3 = point_.format == engine::FloatFormatId::Model134;
            return nearestModelFloat(*x, e3 ? 3 : 4, e3 ? 4 : 3);
        }
        const int bits = signedWidth_;
        const int places = std::min<int>(point_.fractionBits, bits);
        const qint64 lo = point_.twosComplement ? -(qint64{1} << (bits - 1)) : 0;
        const qint64 hi =
            point_.twosComplement ? (qint64{1} << (bits - 1)) - 1 : (qint64{1} << bits) - 1;
        const std::optional<qint64> k = nearestFixed(*x, places, lo, hi);
        return k ? std::optional<qint64>(*k & ((qint64{1} << bits) - 1)) : std::nullopt;
    }

    // The ASCII table: F4 opens it with the focus in its grid at the number's low seven bits,
    // the arrows move, Return or Space sets the number to the cell's code, and Escape or F4
    // closes it. While a task stands or a row is covered F4 opens nothing.
    QString asciiAction() {
        QTest::keyClick(window_->windowHandle(), Qt::Key_F4);
        TAsciiView *view = window_->ascii()->view();
        if (practising_ || window_->rowCover()->anyCovered()) {
            if (window_->ascii()->isOpen()) {
                ascii_.fault = QStringLiteral("F4 opened the ASCII table during a task or cover");
            }
            return QStringLiteral("F4 during a task or cover");
        }
        if (!view || !view->isVisible() ||
            !QTest::qWaitFor([view] { return QApplication::focusWidget() == view->grid(); })) {
            ascii_.fault = QStringLiteral("F4 did not open the ASCII table with the focus in it");
            return QStringLiteral("F4: ASCII table did not open");
        }
        int code = model_.zahl & 0x7F;
        if (view->marked() != code) {
            ascii_.fault =
                QStringLiteral("ASCII table marked %1 for %2").arg(view->marked()).arg(model_.zahl);
        }
        static constexpr Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        for (int n = pick(4); n > 0; --n) {
            const Qt::Key key = moves[pick(4)];
            QTest::keyClick(view->grid(), key);
            const int row = code / 16 + (key == Qt::Key_Down) - (key == Qt::Key_Up);
            const int column = code % 16 + (key == Qt::Key_Right) - (key == Qt::Key_Left);
            if (row >= 0 && row < 8 && column >= 0 && column < 16) {
                code = row * 16 + column;
            }
        }
        QString chose = QStringLiteral("none");
        if (pick(3) != 0) {
            QTest::keyClick(view->grid(), pick(2) ? Qt::Key_Return : Qt::Key_Space);
            model_.userMove(code);
            chose = QString::number(code);
            if (view->marked() != code) {
                ascii_.fault =
                    QStringLiteral("ASCII table chose %1, marked %2").arg(code).arg(view->marked());
            }
        }
        QTest::keyClick(view->grid(), pick(2) ? Qt::Key_Escape : Qt::Key_F4);
        if (view->isVisible()) {
            ascii_.fault = QStringLiteral("the ASCII table did not close");
        }
        return QStringLiteral("ASCII table: chose %1").arg(chose);
    }

    // W and Shift+W open and switch the worked methods, F6 takes the focus into the method's
    // steps and F6 there gives it back: the state stays, and the method shown follows every
    // later change (checked in compare()).
    // Written arithmetic: F7 opens and closes it; in it, B typed (also a text that is no number),
    // the next operation, the result adopted, the drawn adder shown, hidden or at its other
    // width (F5, Umschalt+F5), Escape. The model works the result out itself
    // from its own number and the view's B and operation; only a result of 0 .. Max moves it.
    QString columnsAction() {
        TColumnsView *view = window_->columns()->view();
        const bool open = view && view->isVisible();
        const int what = open ? pick(7) : 0;
        if (what == 0) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_F7);
            view = window_->columns()->view();
            if (view && view->isVisible()) {
                // Made at its first opening; it opens in the first shown row.
                if (!written_.made) {
                    written_ = Written{};
                    written_.made = true;
                    written_.basis = model_.basis;
                }
                written_.follow(model_.basis);
                static const int topToBottom[Rows] = {3, 1, 2, 0};
                int chosen = 0;
                while (chosen < Rows && !model_.visible[topToBottom[chosen]]) {
                    ++chosen;
                }
                written_.chooseRow(chosen < Rows ? chosen : 0);
            }
            return QStringLiteral("F7: written arithmetic");
        }
        QWidget *inside = QApplication::focusWidget();
        if (!inside || inside->window() != view) {
            view->activateWindow();
            view->field()->setFocus();
            inside = view->field();
        }
        switch (what) {
        case 1:
        case 2: {
            // Mostly a number; else no hexadecimal digit, nothing, or one past the range.
            const int b = pick(2) ? pick(300) : pick(Max + 1);
            const int kind = pick(16);
            // 0 for the division by zero, which is refused with a reason.
            const QString text = kind < 2    ? QStringLiteral("0xG%1").arg(b)
                                 : kind == 2 ? QString()
                                 : kind == 4 ? QStringLiteral("0")
                                 : kind == 3 ? QStringLiteral("0x%1").arg(Max + 1, 0, 16)
                                             : QStringLiteral("0x%1").arg(b, 0, 16);
            view->field()->selectAll();
            if (text.isEmpty()) {
                QTest::keyClick(view->field(), Qt::Key_Backspace);
            } else {
                QTest::keyClicks(view->field(), text);
            }
            written_.type(text);
            return QStringLiteral("B typed: \"%1\"").arg(text);
        }
        case 3:
            QTest::keyClick(inside, Qt::Key_F8);
            return QStringLiteral("F8: operation %1").arg(int(view->operation()));
        case 6: {
            // F5 shows the adder or hides a shown one, Umschalt+F5 its other width: chosen, the
            // view goes to the addition in the binary row.
            const bool width = pick(2) == 0;
            const bool shown = written_.adder && view->operation() == ColumnOp::Add &&
                               written_.row == 2 && !written_.refused;
            QTest::keyClick(inside, Qt::Key_F5, width ? Qt::ShiftModifier : Qt::NoModifier);
            if (width) {
                written_.adderBits = written_.adderBits == 8 ? 4 : 8;
            }
            written_.adder = width || !shown;
            if (written_.adder) {
                written_.chooseRow(2);
            }
            return QStringLiteral("%1: adder %2 at %3 bits")
                .arg(width ? QStringLiteral("Shift+F5") : QStringLiteral("F5"))
                .arg(written_.adder)
                .arg(written_.adderBits);
        }
        case 4: {
            const qint64 result = columnsResult(model_.zahl, written_.b, view->operation());
            QTest::keyClick(inside, Qt::Key_Return, Qt::ControlModifier);
            if (!written_.refused && result >= 0 && result <= Max) {
                model_.setZahl(int(result));
            }
            return QStringLiteral("adopt %1 (op %2, B %3%4)")
                .arg(result)
                .arg(int(view->operation()))
                .arg(written_.b)
                .arg(written_.refused ? QStringLiteral(", refused") : QString());
        }
        default:
            QTest::keyClick(inside, Qt::Key_Escape);
            return QStringLiteral("Escape in written arithmetic");
        }
    }

    // The result the view adopts: the product, or a division's quotient; -1 for none. In one's
    // complement, the sum of the low W bits with the carry out added back.
    qint64 columnsResult(qint64 a, qint64 b, ColumnOp chosen) const {
        using engine::WrittenOp;
        if (chosen == ColumnOp::OnesComplementAdd) {
            const qint64 all = (qint64{1} << signedWidth_) - 1;
            const qint64 sum = (a & all) + (b & all);
            return sum > all ? sum - all : sum;
        }
        if (chosen == ColumnOp::Multiply) {
            return a * b;
        }
        if (chosen == ColumnOp::Divide) {
            return b == 0 ? -1 : a / b;
        }
        switch (*writtenOp(chosen)) {
        case WrittenOp::Add:
            return a + b;
        case WrittenOp::Subtract:
        case WrittenOp::ComplementSubtract:
            return a - b;
        case WrittenOp::And:
            return a & b;
        case WrittenOp::Or:
            return a | b;
        case WrittenOp::Xor:
            return a ^ b;
        case WrittenOp::Not:
            return ~a & Max;
        case WrittenOp::ShiftLeft:
            return a << qMin<qint64>(b, 24);
        case WrittenOp::ShiftRight:
            return a >> qMin<qint64>(b, 24);
        }
        return -1;
    }

    // The flags as a processor sets them, from the low W bits at the model's width.
    QString flagsOf(qint64 zahl, qint64 b, ColumnOp chosen) const {
        using engine::WrittenOp;
        if (chosen == ColumnOp::OnesComplementAdd) {
            // C the end-around carry, V the sum outside ±(2^(W−1) − 1), Z either zero.
            const int w = signedWidth_;
            const qint64 all = (qint64{1} << w) - 1;
            const qint64 half = all / 2;
            const auto value = [&](qint64 p) { return p <= half ? p : -(all - p); };
            const qint64 x = zahl & all;
            const qint64 y = b & all;
            const qint64 r = columnsResult(zahl, b, chosen);
            const qint64 exact = value(x) + value(y);
            return QStringLiteral("C%1 V%2 N%3 Z%4 at %5")
                .arg(x + y > all)
                .arg(exact > half || exact < -half)
                .arg(r > half)
                .arg(value(r) == 0)
                .arg(w);
        }
        if (!writtenOp(chosen)) {
            return QStringLiteral("none"); // long multiplication and division set none
        }
        const WrittenOp op = *writtenOp(chosen);
        const int w = signedWidth_;
        const qint64 mask = (qint64{1} << w) - 1;
        const qint64 a = zahl & mask;
        const qint64 k = qMin<qint64>(b, w);
        b &= mask;
        qint64 r = 0;
        bool c = false;
        bool v = false;
        const auto top = [w](qint64 x) { return ((x >> (w - 1)) & 1) != 0; };
        switch (op) {
        case WrittenOp::Add:
            r = (a + b) & mask;
            c = a + b > mask;
            v = top((a ^ r) & (b ^ r));
            break;
        case WrittenOp::Subtract:
        case WrittenOp::ComplementSubtract:
            r = (a - b) & mask;
            c = a < b;
            v = top((a ^ b) & (a ^ r));
            break;
        case WrittenOp::And:
            r = a & b;
            break;
        case WrittenOp::Or:
            r = a | b;
            break;
        case WrittenOp::Xor:
            r = a ^ b;
            break;
        case WrittenOp::Not:
            r = ~a & mask;
            break;
        case WrittenOp::ShiftLeft:
            r = (a << k) & mask;
            c = k > 0 && ((a >> (w - k)) & 1) != 0;
            v = k == 1 && top(r) != c;
            break;
        case WrittenOp::ShiftRight:
            r = a >> k;
            c = k > 0 && ((a >> (k - 1)) & 1) != 0;
            v = k == 1 && top(a);
            break;
        }
        return QStringLiteral("C%1 V%2 N%3 Z%4 at %5").arg(c).arg(v).arg(top(r)).arg(r == 0).arg(w);
    }

    QString workedMethodKey() {
        switch (pick(3)) {
        case 0:
            QTest::keyClick(window_->windowHandle(), Qt::Key_W);
            return QStringLiteral("key W");
        case 1:
            QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::ShiftModifier);
            return QStringLiteral("key Shift+W");
        default:
            break;
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_F6);
        if (QWidget *inside = QApplication::focusWidget(); inside && inside->window() != window_) {
            QTest::keyClick(inside, Qt::Key_F6);
        }
        return QStringLiteral("key F6 in and out");
    }

    // The signed readings: the width's key (which a standing task ignores), a row's menu entry
    // of the two's complement or the readings, or a width button of the open view; or the key
    // of the Hamming code's data bits, from the window or from inside the view.
    QString signedReading() {
        TWorkedSteps *steps = window_->workedSteps();
        switch (pick(4)) {
        case 3: {
            const TWorkedMethodsView *view = steps->view();
            const bool inside = view && view->isVisible() && pick(2) == 0;
            if (inside) {
                // Where F6 took the focus into the view, which takes its own keys.
                QTest::keyClick(window_->windowHandle(), Qt::Key_F6);
            }
            QWidget *focus = QApplication::focusWidget();
            const bool inView = inside && focus && focus->window() != window_;
            if (inView) {
                QTest::keyClick(focus, Qt::Key_D);
                QTest::keyClick(focus, Qt::Key_F6);
            } else {
                QTest::keyClick(window_->windowHandle(), Qt::Key_D);
            }
            // A standing task ignores the window's key; in the view the key acts.
            if (!practising_ || inView) {
                static constexpr int Widths[] = {4, 8, 11, 16};
                const auto *at = std::find(std::begin(Widths), std::end(Widths), hammingBits_);
                hammingBits_ = at + 1 == std::end(Widths) ? Widths[0] : *(at + 1);
            }
            return inView ? QStringLiteral("key D in the view") : QStringLiteral("key D");
        }
        case 0:
            QTest::keyClick(window_->windowHandle(), Qt::Key_K);
            if (!practising_) {
                signedWidth_ = signedWidth_ == 24 ? 8 : signedWidth_ + 8;
            }
            return QStringLiteral("key K");
        case 1: {
            static const char *const rows[] = {"Bin", "Dez", "Hex"};
            const char *row = rows[pick(3)];
            const QString name =
                pick(2) ? QStringLiteral("Zweierkomplement") : QStringLiteral("Deutungen");
            QMenu menu;
            steps->addTo(&menu, find<TLabel>(row));
            QMenu *methods = menu.actions().isEmpty() ? nullptr : menu.actions().last()->menu();
            for (QAction *action : methods ? methods->actions() : QList<QAction *>()) {
                if (action->text() == name) {
                    action->trigger();
                    return QStringLiteral("menu of %1: %2").arg(QLatin1StringView(row), name);
                }
            }
            return QStringLiteral("menu of %1 without %2").arg(QLatin1StringView(row), name);
        }
        default:
            break;
        }
        const TWorkedMethodsView *view = steps->view();
        const int bits = 8 * (1 + pick(3));
        QAbstractButton *button =
            view ? view->widthButton(static_cast<engine::SignedWidth>(bits)) : nullptr;
        if (!button || !button->isVisible()) {
            return QStringLiteral("no width button for %1 bits").arg(bits);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        signedWidth_ = bits;
        return QStringLiteral("click on %1 bits").arg(bits);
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
            if (cursorTakes(Qt::Key_Space)) {
                return QStringLiteral("Space at %1, taken by the cursor").arg(box->objectName());
            }
        }
        model_.visible[row] = !model_.visible[row];
        if (!model_.visible[row] && model_.cursorRow == row) {
            model_.cursorRow = -1;
        }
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
                                   {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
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
        if (pressed.modifiers != Qt::AltModifier && cursorTakes(key)) {
            return QStringLiteral("cursor key %1 at %2")
                .arg(QKeySequence(QKeyCombination(pressed.modifiers, key)).toString(), name);
        }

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
        } else if (key == Qt::Key_A) {
            model_.coverNext();
        } else if (key == Qt::Key_U) {
            std::fill(std::begin(model_.covered), std::end(model_.covered), false);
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
                    if (!model_.visible[row] && model_.cursorRow == row) {
                        model_.cursorRow = -1;
                    }
                }
            }
            if (name == u"Reset") {
                model_.reset();
            } else if (name == u"Ende") {
                model_.windowOpen = false;
                model_.cursorRow = -1;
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
        // A number, no number, a negative number (in or below the range of 24 bits), or a
        // character, which becomes its code point (two characters change nothing).
        const int variant = pick(7);
        int value = -1;
        QString text = QStringLiteral("12x");
        if (variant < 4) {
            value = pick(Max + 1);
            text = QString::number(value, base);
        } else if (variant == 5) {
            const int m = negativeMagnitude();
            value = complementOf(m);
            text = (pick(2) == 0 ? QStringLiteral("-") : QStringLiteral("\u2212 ")) +
                   QString::number(m, base);
        } else if (variant == 6) {
            static const struct {
                const char16_t *text;
                int codePoint;
            } characters[] = {{u"€", 0x20AC},         {u"ä", 0xE4}, {u"😀", 0x1F600},
                              {u"中", 0x4E2D},        {u"ß", 0xDF}, {u"?", 0x3F},
                              {u"Ω", 0x3A9},          {u"€€", -1},  {u"U+20AC", 0x20AC},
                              {u"u+10ffff", 0x10FFFF}};
            const auto &c = characters[pick(int(std::size(characters)))];
            text = QString::fromUtf16(c.text);
            value = c.codePoint;
        }
        const bool valid = value >= 0;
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

    // The m of a negative entry -m: mostly in the range of 8, 16 or 24 bits, at times below.
    int negativeMagnitude() {
        if (pick(5) == 0) {
            return 8388609 + pick(Max - 8388609);
        }
        return pick((1 << (8 * (1 + pick(3)) - 1)) + 1);
    }

    // What the window must show for -m: 2^W - m in the smallest W of 8, 16 and 24 whose signed
    // range reaches down to -m; -1 where none does.
    static int complementOf(int m) {
        for (const int bits : {8, 16, 24}) {
            if (m <= 1 << (bits - 1)) {
                return m == 0 ? 0 : (1 << bits) - m;
            }
        }
        return -1;
    }

    // A negative number typed in the entry box: taken by Enter, or refused, and Esc closes the
    // box then.
    QString typeNegative() {
        const int m = negativeMagnitude();
        QTest::keyClick(window_->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        TZahlEntry *entry = window_->rowActions()->entry();
        if (!entry || !QTest::qWaitFor([entry] { return entry->isVisible(); })) {
            return QStringLiteral("Strg+G: no entry box");
        }
        entry->line()->selectAll();
        QTest::keyClicks(entry->line(), u'-' + QString::number(m));
        QTest::keyClick(entry->line(), Qt::Key_Return);
        const int value = complementOf(m);
        if (value < 0) {
            QTest::keyClick(entry->line(), Qt::Key_Escape);
        } else {
            model_.setZahl(value);
        }
        if (!QTest::qWaitFor([entry] { return !entry->isVisible(); })) {
            return QStringLiteral("entry box of -%1 did not close").arg(m);
        }
        // At times the signed copy follows, which gives back what was typed.
        const QString copied = pick(2) == 0 ? QStringLiteral(", ") + copySigned() : QString();
        return QStringLiteral("Strg+G, -%1, Enter").arg(m) + copied;
    }

    // Strg+Umschalt+C copies the signed reading of the number in the smallest width that holds
    // it, unless the decimal row is covered; the number stays.
    QString copySigned() {
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QString expected = QStringLiteral("x");
        if (!model_.covered[0]) {
            const int bits = model_.zahl < 1 << 8 ? 8 : model_.zahl < 1 << 16 ? 16 : 24;
            expected = model_.zahl >> (bits - 1) != 0 ? QString::number(model_.zahl - (1 << bits))
                                                      : QString::number(model_.zahl);
        }
        const QString copied = QGuiApplication::clipboard()->text();
        if (copied != expected) {
            copyFault_ = QStringLiteral("Strg+Umschalt+C at %1 copied \"%2\", expected \"%3\"")
                             .arg(model_.zahl)
                             .arg(copied, expected);
        }
        return QStringLiteral("Strg+Umschalt+C at %1").arg(model_.zahl);
    }

    // The index of the character that shows place k of a row's text, from the right.
    static int indexOfPlace(const QString &text, int k) {
        for (int i = int(text.size()) - 1; i >= 0; --i) {
            if (text[i] != u' ' && text[i] != u'\'' && k-- == 0) {
                return i;
            }
        }
        return -1;
    }

    // A left click on a bit, or the wheel on any digit of a shown row.
    QString touchDigit() {
        QList<int> shown;
        for (int row = 0; row < Rows; ++row) {
            if (model_.visible[row]) {
                shown << row;
            }
        }
        if (shown.isEmpty()) {
            return QStringLiteral("no digit to touch");
        }
        const int row = shown[pick(int(shown.size()))];
        if (model_.covered[row]) {
            // A covered row's digits are not there to touch: a click on it changes nothing.
            auto *covered = find<TLabel>(RowNames[row]);
            QTest::mouseClick(covered, Qt::LeftButton, {}, covered->rect().center());
            return QStringLiteral("click on covered %1").arg(RowNames[row]);
        }
        const int place = pick(model_.places(row));
        auto *label = find<TLabel>(RowNames[row]);
        const QPoint at = label->glyphRect(indexOfPlace(label->text(), place)).center();
        if (row == 2 && pick(2) == 0) {
            QTest::mouseClick(label, Qt::LeftButton, {}, at);
            model_.setZahl(model_.zahl ^ (1 << place));
            return QStringLiteral("click bit %1").arg(place);
        }
        const int notches = pick(2) ? 1 : -1;
        QWheelEvent event(at, label->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &event);
        model_.stepPlace(row, place, notches > 0);
        return QStringLiteral("wheel %1 on place %2 of %3")
            .arg(notches)
            .arg(place)
            .arg(RowNames[row]);
    }

    // Strg+D, or one of the cursor's keys, wherever the focus is.
    QString cursorKey() {
        static const Qt::Key keys[] = {Qt::Key_D,     Qt::Key_D,     Qt::Key_Left,
                                       Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Down,
                                       Qt::Key_Right, Qt::Key_Space, Qt::Key_Escape};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window_) {
            window_->activateWindow();
            focus = track();
            focus->setFocus();
        }
        if (key == Qt::Key_D) {
            QTest::keyClick(focus, key, Qt::ControlModifier);
            static const int topToBottom[Rows] = {3, 1, 2, 0};
            int at = 0;
            while (model_.cursorRow >= 0 && topToBottom[at] != model_.cursorRow) {
                ++at;
            }
            at = model_.cursorRow >= 0 ? at + 1 : 0;
            while (at < Rows &&
                   (!model_.visible[topToBottom[at]] || model_.covered[topToBottom[at]])) {
                ++at;
            }
            model_.cursorRow = at < Rows ? topToBottom[at] : -1;
            model_.cursorPlace = 0;
            if (model_.cursorRow >= 0) {
                model_.refresh(); // the rows show every place for the cursor
            }
            return QStringLiteral("Strg+D at %1").arg(focus->objectName());
        }
        const QString name = focus->objectName();
        QTest::keyClick(focus, key);
        if (!cursorTakes(key)) {
            // The cursor is away: the key does what it does at the focus.
            if (name == u"TrackZahl" && key != Qt::Key_Space && key != Qt::Key_Escape) {
                const bool up = key == Qt::Key_Up || key == Qt::Key_Right;
                model_.userMove(model_.zahl + (up ? 1 : -1));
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
        }
        return QStringLiteral("key %1 at %2 (cursor)").arg(QKeySequence(key).toString(), name);
    }

    // While the cursor is in a row, the arrows, Space and Escape are its own: applies one to the
    // model and says so; false when the cursor is away.
    bool cursorTakes(Qt::Key key) {
        const int row = model_.cursorRow;
        if (row < 0) {
            return false;
        }
        switch (key) {
        case Qt::Key_Left:
            model_.cursorPlace = qMin(model_.cursorPlace + 1, model_.places(row) - 1);
            return true;
        case Qt::Key_Right:
            model_.cursorPlace = qMax(model_.cursorPlace - 1, 0);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            model_.stepPlace(row, model_.cursorPlace, key == Qt::Key_Up);
            return true;
        case Qt::Key_Space:
            if (row == 2) {
                model_.setZahl(model_.zahl ^ (1 << model_.cursorPlace));
            }
            return true;
        case Qt::Key_Escape:
            model_.cursorRow = -1;
            return true;
        default:
            return false;
        }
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
        // release, and under valgrind that wait can outlast the first repeat of a held key.
        // Qt Test runs the event loop once after the press, where on a loaded machine the quick
        // repeat of this test may already come: each step the button made counts.
        QSignalSpy steps(find<TSpinButton>("SpinButton1"), &TSpinButton::upClick);
        QTest::keyPress(window_->windowHandle(), Qt::Key_Plus, Qt::NoModifier, 20);
        QTest::keyRelease(window_->windowHandle(), Qt::Key_Plus, Qt::NoModifier);
        model_.reset();
        for (int i = 0; i < qMax(qsizetype{1}, steps.count()); ++i) {
            model_.stepUp(); // at least the press's own step
        }
        return QStringLiteral("Strg+R, + 20 ms later: %1 steps").arg(steps.count());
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
        if (!copyFault_.isEmpty()) {
            out << copyFault_;
        }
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
        // Written arithmetic follows the number while open, and is closed while a row is
        // covered or a task stands.
        if (const TColumnsView *view = window_->columns()->view(); view && view->isVisible()) {
            if (view->a() != model_.zahl) {
                out << QStringLiteral("written arithmetic's A %1, expected %2")
                           .arg(view->a())
                           .arg(model_.zahl);
            }
            if (practising_ || std::any_of(std::begin(model_.covered), std::end(model_.covered),
                                           [](bool covered) { return covered; })) {
                out << QStringLiteral("written arithmetic open while withheld");
            }
        }
        // A division by 0 has no result: nothing to adopt, and the reason is said.
        if (const TColumnsView *view = window_->columns()->view();
            view && view->isVisible() && !written_.refused &&
            (view->operation() == ColumnOp::Divide && written_.b == 0) !=
                (!view->noResult().isEmpty() && !view->adoptButton()->isEnabled())) {
            out << QStringLiteral("written arithmetic's division by %1: reason \"%2\", "
                                  "Übernehmen %3")
                       .arg(written_.b)
                       .arg(view->noResult())
                       .arg(view->adoptButton()->isEnabled());
        }
        // The flags of the open view at the window's width, against the model's own.
        if (const TColumnsView *view = window_->columns()->view();
            view && view->isVisible() && !written_.refused) {
            const QString expected = flagsOf(model_.zahl, written_.b, view->operation());
            const std::optional<engine::ArithmeticFlags> &f = view->flags();
            const std::optional<engine::OnesComplementSum> &ones = view->onesComplement();
            const QString shown = f ? QStringLiteral("C%1 V%2 N%3 Z%4 at %5")
                                          .arg(f->c)
                                          .arg(f->v)
                                          .arg(f->n)
                                          .arg(f->z)
                                          .arg(engine::BitCount(f->width))
                                  : ones ? QStringLiteral("C%1 V%2 N%3 Z%4 at %5")
                                               .arg(ones->c)
                                               .arg(ones->v)
                                               .arg(ones->n)
                                               .arg(ones->z)
                                               .arg(ones->count)
                                         : QStringLiteral("none");
            if (shown != expected) {
                out << QStringLiteral("written arithmetic's flags %1, expected %2")
                           .arg(shown, expected);
            }
        }
        // The drawn adder: there for a binary addition while chosen, with the low bits of the
        // model's number and B at the chosen width.
        if (const TColumnsView *view = window_->columns()->view(); view && view->isVisible()) {
            const bool expected = written_.adder && view->operation() == ColumnOp::Add &&
                                  written_.row == 2 && !written_.refused;
            const TAdderPicture *picture = view->adderPicture();
            const int mask = (1 << written_.adderBits) - 1;
            if (view->showsAdder() != expected ||
                (expected && (picture->adder().bits != written_.adderBits ||
                              picture->adder().a != (model_.zahl & mask) ||
                              picture->adder().b != (written_.b & mask)))) {
                out << QStringLiteral("written arithmetic's adder shown %1 (%2 + %3 at %4 bits), "
                                      "expected %5 (%6 + %7 at %8 bits)")
                           .arg(view->showsAdder())
                           .arg(picture ? picture->adder().a : -1)
                           .arg(picture ? picture->adder().b : -1)
                           .arg(picture ? picture->adder().bits : 0)
                           .arg(expected)
                           .arg(model_.zahl & mask)
                           .arg(written_.b & mask)
                           .arg(written_.adderBits);
            }
        }
        if (const TColumnsView *view = window_->columns()->view()) {
            if (view->b() != written_.b || view->refusal().isEmpty() == written_.refused ||
                view->field()->text().compare(written_.text, Qt::CaseInsensitive) != 0 ||
                (written_.refused && view->adoptButton()->isEnabled())) {
                out << QStringLiteral("written arithmetic's B %1 from \"%2\", refused %3, "
                                      "Übernehmen %4; expected %5 from \"%6\", refused %7")
                           .arg(view->b())
                           .arg(view->field()->text())
                           .arg(!view->refusal().isEmpty())
                           .arg(view->adoptButton()->isEnabled())
                           .arg(written_.b)
                           .arg(written_.text)
                           .arg(written_.refused);
            }
        }
        if (!ascii_.fault.isEmpty()) {
            out << std::exchange(ascii_.fault, QString());
        }
        if (fraction_.failedToOpen || (fraction_.tried && !window_->fractions()->view())) {
            out << QStringLiteral("F9 did not open the fractions view with the focus in its line");
        }
        if (fraction_.openedDuringTask) {
            out << QStringLiteral("F9 opened the fractions view during a task");
        }
        if (const TFractionsView *view = window_->fractions()->view()) {
            // A way to a pattern follows the formats, which the window's keys change too.
            const bool refused =
                fraction_.way == TFractionsView::Way::ToBase
                    ? fraction_.refused
                    : !patternOf(fraction_.text, fraction_.way == TFractionsView::Way::ToFixed);
            if (view->isVisible() || view->input()->text() != fraction_.text ||
                view->refusal()->isVisibleTo(view) != refused ||
                view->base()->value() != fraction_.base) {
                out << QStringLiteral("fractions view open %1 with \"%2\" in base %3, refused %4; "
                                      "expected closed with \"%5\" in base %6, refused %7")
                           .arg(view->isVisible())
                           .arg(view->input()->text())
                           .arg(view->base()->value())
                           .arg(view->refusal()->isVisibleTo(view))
                           .arg(fraction_.text)
                           .arg(fraction_.base)
                           .arg(refused);
            }
        }
        if (window_->isVisible() != model_.windowOpen) {
            out << QStringLiteral("window visible %1, expected %2")
                       .arg(window_->isVisible())
                       .arg(model_.windowOpen);
        }
        if (!model_.windowOpen) {
            return out.join(u"; ");
        }
        if (practising_) {
            return comparePractice();
        }
        for (int row = 0; row < Rows; ++row) {
            auto *label = find<TLabel>(RowNames[row]);
            check(label->objectName(), label->text(),
                  model_.covered[row] ? QStringLiteral("??? ") : model_.rows[row]);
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
        const TDigitTouch *touch = window_->digitTouch();
        const QString cursorShown = touch->cursorRow() ? QStringLiteral("%1 place %2")
                                                             .arg(touch->cursorRow()->objectName())
                                                             .arg(touch->cursorPlace())
                                                       : QStringLiteral("away");
        check(QStringLiteral("the digit cursor"), cursorShown,
              model_.cursorRow >= 0 ? QStringLiteral("%1 place %2")
                                          .arg(RowNames[model_.cursorRow])
                                          .arg(model_.cursorPlace)
                                    : QStringLiteral("away"));
        const TWorkedMethodsView *view = window_->workedSteps()->view();
        if (view && view->row()) {
            const QString row = view->row()->objectName();
            const int base = row == u"Dez"   ? 10
                             : row == u"Hex" ? 16
                             : row == u"Bin" ? 2
                                             : model_.basis;
            check(QStringLiteral("the worked method of ") + row, view->text(),
                  WorkedMethodTexts::written(view->method(), model_.zahl,
                                             static_cast<std::uint8_t>(base),
                                             static_cast<engine::SignedWidth>(signedWidth_), point_,
                                             static_cast<std::uint8_t>(hammingBits_)));
        }
        if (window_->workedSteps()->hammingBits() != hammingBits_) {
            out << QStringLiteral("Hamming over %1 data bits, expected %2")
                       .arg(window_->workedSteps()->hammingBits())
                       .arg(hammingBits_);
        }
        if (!(window_->workedSteps()->pointReading() == point_)) {
            const PointReading &kept = window_->workedSteps()->pointReading();
            out << QStringLiteral("the point's reading n %1, two's complement %2, format %3; "
                                  "expected %4, %5, %6")
                       .arg(kept.fractionBits)
                       .arg(kept.twosComplement)
                       .arg(int(kept.format))
                       .arg(point_.fractionBits)
                       .arg(point_.twosComplement)
                       .arg(int(point_.format));
        }
        if (window_->workedSteps()->signedWidth() != signedWidth_) {
            out << QStringLiteral("signed width %1, expected %2")
                       .arg(window_->workedSteps()->signedWidth())
                       .arg(signedWidth_);
        }
        // The sign bit's mark: bit W-1 of the 24 in groups of four, while a signed reading is
        // shown (fixed point is one) and the binary row is not covered.
        const auto *binary = find<TLabel>("Bin");
        const bool marked = view && view->row() && !binary->isCovered() &&
                            workedMethodRow(view->method()).readsAtWidth;
        const int sign = marked ? indexOfPlace(binary->text(), signedWidth_ - 1) : -1;
        if (binary->signGlyph() != sign ||
            (binary->outsideGlyphs() != 0) != (marked && signedWidth_ != 24)) {
            out << QStringLiteral("the binary row marks %1 and %2 outside, expected %3")
                       .arg(binary->signGlyph())
                       .arg(binary->outsideGlyphs())
                       .arg(sign);
        }
        return out.join(u"; ");
    }

    // While a task stands: the number is the task's, d stays, the slider is hidden, and the
    // asked row shows no digit.
    QString comparePractice() const {
        QStringList out;
        const TPractice *practice = window_->practice();
        if (!practice || !practice->active()) {
            return QStringLiteral("practice is not active");
        }
        if (window_->state().Zahl != practice->task().zahl || window_->state().d != model_.d()) {
            out << QStringLiteral("state %1/%2 while the task is %3")
                       .arg(window_->state().Zahl)
                       .arg(window_->state().d)
                       .arg(practice->task().zahl);
        }
        if (track()->isVisible()) {
            out << QStringLiteral("the slider shows");
        }
        const TLabel *asked = practice->row(practice->task().to);
        if (!practice->taskDone() &&
            (!asked->isCovered() || asked->text().contains(QRegularExpression("[0-9]")))) {
            out << QStringLiteral("the asked row shows \"%1\"").arg(asked->text());
        }
        // Written arithmetic: the row holds the first number, never the result.
        if (engine::IsColumnTask(practice->task().kind) != practice->columns() ||
            (practice->columns() && !asked->isCovered())) {
            out << QStringLiteral("written arithmetic %1, its row covered %2")
                       .arg(practice->columns())
                       .arg(asked->isCovered());
        }
        return out.join(u"; ");
    }

    TZaehlen *window_ = nullptr;
    int signedWidth_ = 8;
    int hammingBits_ = 11;
    PointReading point_; // how Festkomma and Gleitkomma read the bits, and the view's formats
    bool practising_ = false;
    Model beforePractice_;
    Model model_;
    Written written_;
    // What the fractions view was last left with.
    struct Fraction {
        QString text;
        TFractionsView::Way way = TFractionsView::Way::ToBase;
        bool refused = false; // into a base; a way to a pattern is worked out anew
        int base = 2;
        bool tried = false;
        bool failedToOpen = false;
        bool openedDuringTask = false;
    } fraction_;
    // What the ASCII table did wrong in the last action, if anything.
    mutable struct Ascii { QString fault; } ascii_;
    std::mt19937 random_;
    QStringList history_;
    QString copyFault_; // what the last signed copy got wrong, if anything
};

VELMIRO_TEST_MAIN(ZaehlenModelTest)
#include "zaehlen_model_test.moc"
