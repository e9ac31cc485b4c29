// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The two's complement and the readings of the bits in the window: the value the view shows at
// each width, where the number does not fit, the steps there and back with their carries, the
// width switched by key and by button and kept, the binary row's marks of the sign bit and of
// the bits outside the width (and none with the view closed), and what a screen reader hears.

#include "test_main.h"
#include "window/methods/characternames.h"
#include "window/methods/methodtexts.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QStyle>

namespace {

using Width = engine::SignedWidth;

// The view's first line and the line that says the number does not fit, if any.
QString fitLine(const QString &text) {
    for (const QString &line : text.split(u'\n')) {
        if (line.contains(QStringLiteral("passt nicht"))) {
            return line;
        }
    }
    return {};
}

// The index of each set bit of a mask, to compare marks readably.
QList<int> indices(quint64 mask) {
    QList<int> at;
    for (int i = 0; i < 64; ++i) {
        if ((mask >> i & 1) != 0) {
            at << i;
        }
    }
    return at;
}

} // namespace

class SignedReadingsTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // The signed value of the low bits and whether the number fits, as the open view shows
    // them while the number and the width change under it; the readings' first line agrees.
    void valueAndFitAtEachWidth_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fit"); // empty: fits
        const struct {
            int zahl;
            const char *values[3]; // at 8, 16 and 24 bits
        } cases[] = {
            {0, {"0", "0", "0"}},
            {127, {"127", "127", "127"}},
            {128, {"−128", "128", "128"}},
            {255, {"−1", "255", "255"}},
            {256, {"0", "256", "256"}},
            {32'767, {"−1", "32'767", "32'767"}},
            {32'768, {"0", "−32'768", "32'768"}},
            {65'535, {"−1", "−1", "65'535"}},
            {8'388'607, {"−1", "−1", "8'388'607"}},
            {8'388'608, {"0", "0", "−8'388'608"}},
            {16'777'215, {"−1", "−1", "−1"}},
        };
        const char *limits[] = {"127", "32'767", "8'388'607"};
        const int maxima[] = {127, 32'767, 8'388'607};
        for (const auto &c : cases) {
            for (int w = 0; w < 3; ++w) {
                const int bits = 8 * (w + 1);
                const QString zahl = QString::number(c.zahl);
                QString grouped = zahl;
                for (qsizetype at = grouped.size() - 3; at > 0; at -= 3) {
                    grouped.insert(at, u'\'');
                }
                const QString fit = c.zahl > maxima[w]
                                        ? QStringLiteral("%1 passt nicht in %2 Bit: höchstens %3")
                                              .arg(grouped)
                                              .arg(bits)
                                              .arg(QLatin1StringView(limits[w]))
                                        : QString();
                QTest::addRow("%d at %d bits", c.zahl, bits)
                    << c.zahl << bits << QString::fromUtf8(c.values[w]) << fit;
            }
        }
    }
    void valueAndFitAtEachWidth() {
        QFETCH(int, zahl);
        QFETCH(int, bits);
        QFETCH(QString, value);
        QFETCH(QString, fit);
        TWorkedSteps *steps = window_->workedSteps();
        steps->openMethod(label("Bin"), WorkedMethod::TwosComplement);
        TWorkedMethodsView *view = steps->view();
        steps->setSignedWidth(bits);
        track()->setPosition(zahl);
        const QStringList lines = view->text().split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("Wert: ") + value);
        QCOMPARE(fitLine(view->text()), fit);
        QCOMPARE(view->title()->text(),
                 QStringLiteral("Zweierkomplement mit %1 Bit – Binärzahl").arg(bits));
        // The check adds up to the value shown. The weighted sum is wrapped: no line is much
        // longer than the 24 bits with their label, so that the view stands beside the window.
        const QString check = view->text().section(QStringLiteral("Probe: "), 1);
        QVERIFY2(check.endsWith(QStringLiteral(" = ") + value), qPrintable(check));
        for (const QString &line : view->text().split(u'\n')) {
            QVERIFY2(line.size() <= 56, qPrintable(line));
        }
        steps->openMethod(label("Dez"), WorkedMethod::Readings);
        QCOMPARE(view->text().section(u'\n', 0, 0),
                 QStringLiteral("Zweierkomplement mit %1 Bit: %2").arg(bits).arg(value));
    }

    // The way back and there, as on the board: the carry runs through the ones at the right,
    // and -128 in 8 bits reads back as 128 with its pattern 1000'0000 on both ways.
    void stepsWithTheirCarries_data() {
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("text");
        QTest::newRow("248 is -8 in 8 bits")
            << 248 << 8
            << QStringLiteral("Wert: −8\n"
                              "Die unteren 8 Bit: 1111'1000\n"
                              "248 passt nicht in 8 Bit: höchstens 127\n"
                              "Vorzeichenbit (Bit 7) ist 1: negativ.\n"
                              "Zurück: invertieren und 1 addieren\n"
                              "             1111'1000\n"
                              "  invertiert 0000'0111\n"
                              "         + 1 0000'0001\n"
                              "   Überträge      111\n"
                              "           = 0000'1000\n"
                              "  das ist 8, also −8\n"
                              "Hin: −8 in 8 Bit\n"
                              "  8 in 8 Bit 0000'1000\n"
                              "  invertiert 1111'0111\n"
                              "         + 1 0000'0001\n"
                              "   Überträge      111\n"
                              "           = 1111'1000\n"
                              "Probe: −2⁷·1 + 2⁶ + 2⁵ + 2⁴ + 2³ = −8");
        QTest::newRow("128 is -128 in 8 bits")
            << 128 << 8
            << QStringLiteral("Wert: −128\n"
                              "Die unteren 8 Bit: 1000'0000\n"
                              "128 passt nicht in 8 Bit: höchstens 127\n"
                              "Vorzeichenbit (Bit 7) ist 1: negativ.\n"
                              "Zurück: invertieren und 1 addieren\n"
                              "             1000'0000\n"
                              "  invertiert 0111'1111\n"
                              "         + 1 0000'0001\n"
                              "   Überträge 1111 111\n"
                              "           = 1000'0000\n"
                              "  das ist 128, also −128\n"
                              "Hin: −128 in 8 Bit\n"
                              "  128 in 8 Bit 1000'0000\n"
                              "    invertiert 0111'1111\n"
                              "           + 1 0000'0001\n"
                              "     Überträge 1111 111\n"
                              "             = 1000'0000\n"
                              "Probe: −2⁷·1 = −128");
        QTest::newRow("a positive pattern is its own value")
            << 0x12'0045 << 16
            << QStringLiteral("Wert: 69\n"
                              "Die unteren 16 Bit: 0000'0000'0100'0101\n"
                              "1'179'717 passt nicht in 16 Bit: höchstens 32'767\n"
                              "Vorzeichenbit (Bit 15) ist 0: nicht negativ,\n"
                              "der Wert ist das Muster selbst.\n"
                              "Probe: −2¹⁵·0 + 2⁶ + 2² + 2⁰ = 69");
    }
    void stepsWithTheirCarries() {
        QFETCH(int, zahl);
        QFETCH(int, bits);
        QFETCH(QString, text);
        QCOMPARE(WorkedMethodTexts::written(WorkedMethod::TwosComplement, zahl, 2,
                                            static_cast<Width>(bits)),
                 text);
    }

    // Sign and magnitude and one's complement beside two's complement: the reading of the low
    // bits, the range with both zeros, the way from −m, and the same bits in two's complement.
    void otherSignCodes_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("zahl");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000'0101 is −5 in sign and magnitude")
            << int(WorkedMethod::SignMagnitude) << 0x85 << 8
            << QStringLiteral(
                   "Die unteren 8 Bit: 1000'0101\n"
                   "Vorzeichenbit (Bit 7) ist 1: negativ; Betrag in den 7 Bit darunter: 5\n"
                   "Wert: −5\n"
                   "Bereich: −127 bis 127, zwei Nullen:\n"
                   "  +0 = 0000'0000\n"
                   "  −0 = 1000'0000\n"
                   "Hin: −5 in 8 Bit\n"
                   "     5 in 7 Bit 0000'0101\n"
                   "  Vorzeichenbit 1000'0000\n"
                   "              = 1000'0101\n"
                   "Dasselbe Muster im Zweierkomplement: −123");
        QTest::newRow("1111'1010 is −5 in one's complement")
            << int(WorkedMethod::OnesComplement) << 0xFA << 8
            << QStringLiteral(
                   "Die unteren 8 Bit: 1111'1010\n"
                   "Vorzeichenbit (Bit 7) ist 1: negativ; invertiert 0000'0101, Betrag 5\n"
                   "Wert: −5\n"
                   "Bereich: −127 bis 127, zwei Nullen:\n"
                   "  +0 = 0000'0000\n"
                   "  −0 = 1111'1111\n"
                   "Hin: −5 in 8 Bit\n"
                   "  5 in 8 Bit 0000'0101\n"
                   "  invertiert 1111'1010\n"
                   "           = 1111'1010\n"
                   "Dasselbe Muster im Zweierkomplement: −6");
    }
    void otherSignCodes() {
        QFETCH(int, method);
        QFETCH(int, zahl);
        QFETCH(int, bits);
        QFETCH(QString, text);
        QCOMPARE(
            WorkedMethodTexts::written(WorkedMethod(method), zahl, 2, static_cast<Width>(bits)),
            text);
    }

    // Both zeros read as such, at every width, and the window opens the codes for the binary
    // row, which then marks the width as for two's complement.
    void bothZeros() {
        for (const Width width : engine::SignedWidths) {
            const int bits = engine::BitCount(width);
            const int top = 1 << (bits - 1);
            QVERIFY(WorkedMethodTexts::written(WorkedMethod::SignMagnitude, top, 2, width)
                        .contains(u"Wert: −0"));
            QVERIFY(WorkedMethodTexts::written(WorkedMethod::OnesComplement, 2 * top - 1, 2, width)
                        .contains(u"Wert: −0"));
            QVERIFY(WorkedMethodTexts::written(WorkedMethod::OnesComplement, 0, 2, width)
                        .contains(u"Wert: 0\n"));
            QVERIFY(WorkedMethodTexts::spoken(WorkedMethod::SignMagnitude, top, 2, width)
                        .startsWith(u"minus 0"));
        }
        TWorkedSteps *steps = window_->workedSteps();
        steps->openMethod(label("Bin"), WorkedMethod::OnesComplement);
        QVERIFY(steps->view() && steps->view()->isVisible());
        QVERIFY(label("Bin")->signGlyph() >= 0);
    }

    // Every printable Latin-1 character that is no letter or digit has a spoken name of its
    // own; letters and digits are said as they stand.
    void everyMarkHasAName() {
        QSet<QString> names;
        for (char16_t c = 0x21; c <= 0xFF; ++c) {
            if (c >= 0x7F && c <= 0xA0) {
                continue; // DEL, C1 and the no-break space are named by the readings
            }
            const QString name = characterName(c);
            // ASCII's letters and digits, and the accented letters from À on.
            const bool letterOrDigit =
                c < 0x80 ? QChar(c).isLetterOrNumber() : c >= 0xC0 && c != 0xD7 && c != 0xF7;
            QVERIFY2(name.isEmpty() == (letterOrDigit || c == 0xAD), qPrintable(QString(QChar(c))));
            if (!name.isEmpty()) {
                QVERIFY2(!names.contains(name), qPrintable(name));
                names.insert(name);
            }
        }
        QCOMPARE(names.size(), 64);
    }

    // The readings: BCD with the pseudotetrads marked, the colour in words beside its swatch,
    // the characters with control characters named and never drawn.
    void readingsOfTheBits() {
        QCOMPARE(WorkedMethodTexts::written(WorkedMethod::Readings, 0x0A'41CC, 16, Width::Bits16),
                 QStringLiteral("Zweierkomplement mit 16 Bit: 16'844\n"
                                "      BCD: 0000 1010 0100 0001 1100 1100\n"
                                "  Ziffern:    0   A!    4    1   C!   C!\n"
                                "  ! Pseudotetrade (A–F): keine BCD-Zahl\n"
                                "Farbe: #0A41CC – Rot 10, Grün 65, Blau 204\n"
                                "Zeichen (Latin-1):\n"
                                "  0A: Steuerzeichen LF\n"
                                "  41: „A“\n"
                                "  CC: „Ì“"));
        QCOMPARE(WorkedMethodTexts::written(WorkedMethod::Readings, 0x12'3456, 10)
                     .split(u'\n')
                     .mid(1, 3),
                 QStringList({QStringLiteral("      BCD: 0001 0010 0011 0100 0101 0110"),
                              QStringLiteral("  Ziffern:    1    2    3    4    5    6"),
                              QStringLiteral("  BCD-Zahl: 123'456")}));
        // No byte is drawn as a control character, whichever the three are.
        for (const int zahl : {0x00'1F7F, 0x80'9F20, 0xA0'AD0D}) {
            const QString text = WorkedMethodTexts::written(WorkedMethod::Readings, zahl, 16);
            for (const QChar c : text) {
                QVERIFY2(c == u'\n' ||
                             (c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F)),
                         qPrintable(text));
            }
            QVERIFY2(!text.contains(QChar(0xA0)) && !text.contains(QChar(0xAD)), qPrintable(text));
        }
        QCOMPARE(WorkedMethodTexts::spoken(WorkedMethod::Readings, 0x00'1F7F, 16)
                     .section(QStringLiteral(". "), 3),
                 QStringLiteral("Zeichen: Steuerzeichen NUL, Steuerzeichen US, Steuerzeichen DEL"));
        // C1 by its name, a mark by its name, a letter as it stands.
        QCOMPARE(WorkedMethodTexts::spoken(WorkedMethod::Readings, 0x85'2C41, 16)
                     .section(QStringLiteral(". "), 3),
                 QStringLiteral("Zeichen: Steuerzeichen NEL, Komma, A"));
        QCOMPARE(WorkedMethodTexts::spoken(WorkedMethod::Readings, 0x9B'A72E, 16)
                     .section(QStringLiteral(". "), 3),
                 QStringLiteral("Zeichen: Steuerzeichen CSI, Paragrafenzeichen, Punkt"));
        QCOMPARE(
            WorkedMethodTexts::written(WorkedMethod::Readings, 0x9F'2C80, 16).section(u'\n', -3),
            QStringLiteral("  9F: Steuerzeichen APC\n  2C: „,“\n  80: Steuerzeichen PAD"));
        QCOMPARE(
            WorkedMethodTexts::spoken(WorkedMethod::Readings, 0xA0'AD20, 16)
                .section(QStringLiteral(". "), 3),
            QStringLiteral("Zeichen: geschütztes Leerzeichen, weiches Trennzeichen, Leerzeichen"));

        window_->startWith(0x33'66CC, std::nullopt);
        window_->workedSteps()->openMethod(label("Hex"), WorkedMethod::Readings);
        TWorkedMethodsView *view = window_->workedSteps()->view();
        QVERIFY(view->swatch()->isVisible() && view->colourLabel()->isVisible());
        QCOMPARE(view->swatch()->palette().color(QPalette::Window), QColor(0x33, 0x66, 0xCC));
        QCOMPARE(view->colourLabel()->text(),
                 QStringLiteral("#3366CC  Rot 51, Grün 102, Blau 204"));
        track()->setPosition(0xFF'0080);
        QCOMPARE(view->swatch()->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x80));
        QCOMPARE(view->colourLabel()->text(), QStringLiteral("#FF0080  Rot 255, Grün 0, Blau 128"));
        // The two's complement has the width's buttons but no colour; other methods neither.
        window_->workedSteps()->openMethod(label("Bin"), WorkedMethod::TwosComplement);
        QVERIFY(!view->swatch()->isVisible());
        QVERIFY(view->widthButton(Width::Bits8)->isVisible());
        // Zoomed, the buttons, the words and the swatch grow with the steps (as far as the view
        // stands clear of the digits on this screen).
        window_->workedSteps()->openMethod(label("Hex"), WorkedMethod::Readings);
        window_->workedSteps()->setScale(2.0);
        const int Zoomed = qRound(view->contentScale() * TWorkedMethodsView::FontPixels);
        QVERIFY(view->contentScale() <= 2.0 && view->contentScale() >= TSideView::SmallestScale);
        QCOMPARE(view->steps()->font().pixelSize(), Zoomed);
        QCOMPARE(view->colourLabel()->font().pixelSize(), Zoomed);
        QCOMPARE(view->widthButton(Width::Bits24)->font().pixelSize(), Zoomed);
        QCOMPARE(view->swatch()->size(), QSize(2 * Zoomed, Zoomed));
        // The radio buttons' indicators take the view's scale.
        const QAbstractButton *button = view->widthButton(Width::Bits16);
        QCOMPARE(button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button),
                 qRound(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) *
                        view->contentScale()));
        QVERIFY(view->width() >= view->colourLabel()->sizeHint().width());
        window_->workedSteps()->openMethod(label("Bin"), WorkedMethod::Division);
        QVERIFY(!view->widthButton(Width::Bits8)->isVisible());
    }

    // K steps the width 8, 16, 24, 8 and is heard; a button sets it by mouse; either changes
    // the width once, the same width again not at all, and the width is kept for the next
    // view and row.
    void widthByKeyAndByMouse() {
        window_->startWith(65'493, std::nullopt); // 1111'1111'1101'0101: -43 in 8 and 16 bits
        TWorkedSteps *steps = window_->workedSteps();
        QSignalSpy widths(steps, &TWorkedSteps::signedWidthChanged);
        QSignalSpy heard(steps, &TWorkedSteps::announced);
        const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window_->windowHandle(), key, modifiers);
        };

        // Closed: the width alone is heard.
        press(Qt::Key_K);
        QCOMPARE(widths.count(), 1);
        QCOMPARE(widths.last().at(0).toInt(), 16);
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Breite für Zweierkomplement und Deutungen: 16 Bit"));

        // Opened from the binary row's menu; the view shows the width kept.
        QMenu *menu = openRowMenu(QStringLiteral("Bin"));
        QVERIFY(menu);
        QMenu *methods = menu->actions().last()->menu();
        QAction *entry = nullptr;
        for (QAction *action : methods->actions()) {
            if (action->text() == u"Zweierkomplement") {
                entry = action;
            }
        }
        menu->close();
        QVERIFY(entry);
        entry->trigger();
        TWorkedMethodsView *view = steps->view();
        QVERIFY(view && view->isVisible());
        QVERIFY(view->widthButton(Width::Bits16)->isChecked());
        QCOMPARE(view->text().section(u'\n', 0, 0), QStringLiteral("Wert: −43"));

        const int heardBefore = static_cast<int>(heard.count());
        press(Qt::Key_K);
        QCOMPARE(widths.count(), 2);
        QCOMPARE(widths.last().at(0).toInt(), 24);
        QCOMPARE(heard.count(), heardBefore + 1);
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Zweierkomplement mit 24 Bit – Binärzahl: 65493"));
        QCOMPARE(view->text().section(u'\n', 0, 0), QStringLiteral("Wert: 65'493"));
        // What F6 then reads in words is at the new width too.
        QCOMPARE(view->steps()->accessibleDescription(),
                 WorkedMethodTexts::spoken(WorkedMethod::TwosComplement, 65'493, 2, Width::Bits24));
        QVERIFY(view->widthButton(Width::Bits24)->isChecked());
        press(Qt::Key_K);
        QCOMPARE(widths.last().at(0).toInt(), 8);
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Zweierkomplement mit 8 Bit – Binärzahl: minus 43"));

        // By mouse: once per change, none for the width already set.
        QTest::mouseClick(view->widthButton(Width::Bits16), Qt::LeftButton);
        QCOMPARE(widths.count(), 4);
        QCOMPARE(steps->signedWidth(), 16);
        QCOMPARE(view->title()->text(), QStringLiteral("Zweierkomplement mit 16 Bit – Binärzahl"));
        QTest::mouseClick(view->widthButton(Width::Bits16), Qt::LeftButton);
        QCOMPARE(widths.count(), 4);
        QCOMPARE(window_->state().Zahl, 65'493);
        // Neither takes the focus from the window.
        QVERIFY(window_->isActiveWindow());

        // Kept: closed and opened again in another row and method.
        press(Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        steps->openMethod(label("Dez"), WorkedMethod::Readings);
        QVERIFY(view->widthButton(Width::Bits16)->isChecked());
        QCOMPARE(view->text().section(u'\n', 0, 0),
                 QStringLiteral("Zweierkomplement mit 16 Bit: −43"));
        QCOMPARE(widths.count(), 4);
    }

    // While a signed reading is shown the binary row marks its sign bit and strikes the bits
    // outside the width; with any other method, or closed, nothing, and the row's pixels are
    // those it had before.
    void binaryRowMarksTheWidth() {
        window_->startWith(213, std::nullopt);
        TLabel *binary = label("Bin");
        QCOMPARE(binary->text(), QStringLiteral("0000'0000'0000'0000'1101'0101 "));
        const QImage before = binary->grab().toImage();
        TWorkedSteps *steps = window_->workedSteps();

        steps->openMethod(label("Dez"), WorkedMethod::TwosComplement);
        QCOMPARE(binary->signGlyph(), 20); // bit 7
        QCOMPARE(indices(binary->outsideGlyphs()),
                 QList<int>({0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18}));
        QVERIFY(binary->grab().toImage() != before);
        steps->setSignedWidth(16);
        QCOMPARE(binary->signGlyph(), 10); // bit 15
        QCOMPARE(indices(binary->outsideGlyphs()), QList<int>({0, 1, 2, 3, 5, 6, 7, 8}));
        steps->setSignedWidth(24);
        QCOMPARE(binary->signGlyph(), 0);
        QCOMPARE(binary->outsideGlyphs(), 0u);
        steps->openMethod(binary, WorkedMethod::Readings);
        QCOMPARE(binary->signGlyph(), 0);

        // Another method, then closed: the marks go.
        steps->openMethod(binary, WorkedMethod::Horner);
        QCOMPARE(binary->signGlyph(), -1);
        steps->openMethod(binary, WorkedMethod::TwosComplement);
        QCOMPARE(binary->signGlyph(), 0);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
        QVERIFY(!steps->view()->isVisible());
        QCOMPARE(binary->signGlyph(), -1);
        QCOMPARE(binary->outsideGlyphs(), 0u);
        QCOMPARE(binary->grab().toImage(), before);

        // Closed by hiding the row it shows, the marks go too.
        steps->setSignedWidth(8);
        steps->openMethod(label("Dez"), WorkedMethod::TwosComplement);
        QCOMPARE(binary->signGlyph(), 20);
        find<QCheckBox>("CheckDez")->click();
        QVERIFY(!steps->view()->isVisible());
        QCOMPARE(binary->signGlyph(), -1);
    }

    // Shift+W reaches both in the binary row's cycle and is heard with the title and the value;
    // the readings speak the colour in words; nothing heard has a minus sign to be read as a
    // dash.
    void heardByAScreenReader() {
        window_->startWith(213, std::nullopt);
        TWorkedSteps *steps = window_->workedSteps();
        QSignalSpy heard(steps, &TWorkedSteps::announced);
        steps->openMethod(label("Bin"), WorkedMethod::Grouping);
        QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::ShiftModifier);
        QCOMPARE(heard.count(), 1);
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Zweierkomplement mit 8 Bit – Binärzahl: minus 43"));
        TWorkedMethodsView *view = steps->view();
        QCOMPARE(view->steps()->accessibleDescription(),
                 QStringLiteral("minus 43. 213 passt nicht in 8 Bit: höchstens 127. "
                                "die unteren 8 Bit: 1 1 0 1 0 1 0 1. Vorzeichenbit 1: negativ. "
                                "invertiert 0 0 1 0 1 0 1 0, plus 1 gleich 0 0 1 0 1 0 1 1, "
                                "das ist 43, also minus 43. "
                                "hin: 43 in 8 Bit: 0 0 1 0 1 0 1 1, invertiert 1 1 0 1 0 1 0 0, "
                                "plus 1 gleich 1 1 0 1 0 1 0 1. "
                                "Probe: minus 128 mal 1 plus 64 plus 16 plus 4 plus 1 gleich "
                                "minus 43"));
        QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::ShiftModifier);
        QCOMPARE(heard.count(), 2);
        QCOMPARE(heard.last().at(0).toString(),
                 QStringLiteral("Deutungen – Binärzahl: Zweierkomplement mit 8 Bit: minus 43"));
        track()->setPosition(0x33'66CC);
        QSignalSpy rested(view, &TWorkedMethodsView::announced);
        QTRY_COMPARE(rested.count(), 1);
        QCOMPARE(
            rested.last().at(0).toString(),
            QStringLiteral("Zweierkomplement mit 8 Bit: minus 52. "
                           "BCD: 3, 3, 6, 6, Pseudotetrade C, Pseudotetrade C, keine BCD-Zahl. "
                           "Farbe: Rot 51, Grün 102, Blau 204. Zeichen: 3, f, Ì"));
        // Past the readings come the characters and codes, the other two codes and the readings
        // with a point, then the first method again.
        for (const WorkedMethod next :
             {WorkedMethod::Character, WorkedMethod::Utf8Reading, WorkedMethod::ParityHamming,
              WorkedMethod::Gray, WorkedMethod::SignMagnitude, WorkedMethod::OnesComplement,
              WorkedMethod::FixedPoint, WorkedMethod::FloatingPoint, WorkedMethod::PlaceValues}) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::ShiftModifier);
            QCOMPARE(view->method(), next);
        }
        // The decimal row has no grouping: from Horner straight to the two's complement.
        steps->openMethod(label("Dez"), WorkedMethod::Horner);
        QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::ShiftModifier);
        QCOMPARE(view->method(), WorkedMethod::TwosComplement);

        for (const int zahl : {128, 32'768, 8'388'608, 16'777'215}) {
            for (const Width width : engine::SignedWidths) {
                for (const WorkedMethod method :
                     {WorkedMethod::TwosComplement, WorkedMethod::Readings}) {
                    const QString spoken = WorkedMethodTexts::spoken(method, zahl, 2, width);
                    // A minus or hyphen before a digit would be read as a dash or not at all.
                    static const QRegularExpression sign(QStringLiteral("[−-]\\d"));
                    QVERIFY2(!spoken.contains(sign), qPrintable(spoken));
                }
            }
        }
    }
};

VELMIRO_TEST_MAIN(SignedReadingsTest)
#include "signedreadings_test.moc"
