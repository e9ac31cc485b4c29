// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a user first sees it: every control's place, size, text, colours, font,
// alignment and focus, checked row by row against the layout the window is drawn for.

#include "hidden_texts.h"
#include "test_main.h"
#include "window/language.h"
#include "window/numberrows.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QtTest>

namespace {

struct Expected {
    const char *name;
    const char *className;
    QRect box;
    const char *text;
    QRgb background; // 0: none of its own
    int fontPixels;  // 0: the window's font
    bool bold;
    Qt::Alignment alignment;
    bool sizedToText;
};

constexpr QRgb Lime = 0xFF00FF00, Yellow = 0xFFFFFF00, Aqua = 0xFF00FFFF, Fuchsia = 0xFFFF00FF;
constexpr auto L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;

// clang-format off
const Expected Layout[] = {
    {"LDez",        "TLabel",      {64, 320, 289, 41},  "Dezimalzahl:",         Lime,    32, true,  L, false},
    {"LBin",        "TLabel",      {64, 224, 161, 41},  "Binärzahl:",           Yellow,  32, true,  L, false},
    {"LHex",        "TLabel",      {64, 128, 273, 41},  "Hexadezimalzahl:",     Aqua,    32, true,  L, false},
    {"Dez",         "TLabel",      {344, 320, 385, 41}, "0 ",                   Lime,    32, true,  R, false},
    {"Bin",         "TLabel",      {216, 224, 513, 41}, "0 ",                   Yellow,  32, true,  R, false},
    {"Hex",         "TLabel",      {328, 128, 401, 41}, "0 ",                   Aqua,    32, true,  R, false},
    {"LBaseN",      "TLabel",      {64, 32, 281, 41},   "Basis (3..9):      7", Fuchsia, 32, true,  L, false},
    {"BaseN",       "TLabel",      {336, 32, 393, 41},  "0 ",                   Fuchsia, 32, true,  R, false},
    {"Label1",      "TLabel",      {64, 392, 72, 37},   "+/- 1 ",               0,       32, false, C, true},
    {"Label2",      "TLabel",      {168, 392, 172, 37}, "+/- d mit d =",        0,       32, false, C, true},
    {"LabelE",      "TLabel",      {400, 392, 18, 37},  "0",                    0,       32, false, C, true},
    {"Label6",      "TLabel",      {472, 456, 278, 23}, "Zahl: 0 .. 16'777'215 (#FFFFFF)", 0, 20, false, C, true},
    {"Label7",      "TLabel",      {454, 521, 281, 25}, nullptr,                0,       21, false, R, true},
    {"LabelZ",      "TLabel",      {383, 392, 18, 37},  "0",                    0,       32, false, C, true},
    {"LabelH",      "TLabel",      {366, 392, 18, 37},  "0",                    0,       32, false, C, true},
    {"LabelT",      "TLabel",      {349, 392, 18, 37},  "0",                    0,       32, false, C, true},
    {"CheckDez",    "QCheckBox",   {32, 328, 17, 25},   "",                     0,       0,  false, L, false},
    {"CheckBin",    "QCheckBox",   {32, 232, 17, 25},   "",                     0,       0,  false, L, false},
    {"CheckHex",    "QCheckBox",   {32, 136, 17, 25},   "",                     0,       0,  false, L, false},
    {"TrackZahl",   "TTrackBar",   {24, 496, 713, 25},  nullptr,                0,       0,  false, L, false},
    {"SpinButton1", "TSpinButton", {80, 432, 33, 49},   nullptr,                0,       0,  false, L, false},
    {"CheckBaseN",  "QCheckBox",   {32, 40, 17, 25},    "",                     0,       0,  false, L, false},
    {"UpDownN",     "TUpDown",     {264, 32, 33, 41},   nullptr,                0,       0,  false, L, false},
    {"SpinButton2", "TSpinButton", {192, 432, 33, 49},  nullptr,                0,       0,  false, L, false},
    {"SpinE",       "TSpinButton", {400, 432, 17, 49},  nullptr,                0,       0,  false, L, false},
    {"SpinZ",       "TSpinButton", {384, 432, 17, 49},  nullptr,                0,       0,  false, L, false},
    {"SpinH",       "TSpinButton", {368, 432, 17, 49},  nullptr,                0,       0,  false, L, false},
    {"SpinT",       "TSpinButton", {352, 432, 17, 49},  nullptr,                0,       0,  false, L, false},
    {"Reset",       "QPushButton", {544, 392, 89, 33},  "Reset",                0,       0,  false, L, false},
    {"Ende",        "QPushButton", {640, 392, 89, 33},  "Ende",                 0,       0,  false, L, false},
};
// clang-format on

// Label6 is drawn at 20 px, not the 21 px of its neighbour Label7, so that it ends a few pixels
// inside the client area: its box is two pixels less high than a 21 px line.
//
// A label sized to its text may differ from the drawn-for width by the font's metrics: with
// Liberation Sans by up to two pixels at 32 px and 19 pixels at 21 px.
constexpr int SizedToTextTolerance = 20;

// The table holds the German texts and sizes the layout is drawn for. In another language a
// caption is its translation, and the font of a text may have shrunk to fit its room.
bool drawnLanguage() { return programLanguage() == Language::German; }

QString expectedText(const Expected &e) {
    if (drawnLanguage()) {
        return QString::fromUtf8(e.text);
    }
    if (QLatin1StringView(e.name) == u"LBaseN") {
        return basisCaption(7);
    }
    return QCoreApplication::translate("Controls", e.text);
}

} // namespace

class ZaehlenLayoutTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(openWindow()); }
    void cleanupTestCase() { closeWindow(); }

    void window() {
        QCOMPARE(window_->objectName(), QStringLiteral("Zaehlen"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Velmiro"));
        QCOMPARE(window_->size(), QSize(769, 573));
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        QCOMPARE(window_->font().pixelSize(), 11);
        // The icon follows the first frame.
        QTRY_VERIFY(!window_->windowIcon().isNull());
        QVERIFY(!window_->windowIcon().pixmap(QSize(32, 32)).isNull());
        // "MS Sans Serif" resolves to its metric twin where that is installed.
        QCOMPARE(QFontInfo(window_->font()).family(), QStringLiteral("Liberation Sans"));
    }

    void controlsInCreationOrder() {
        QStringList names;
        for (const QWidget *child : controls()) {
            names << child->objectName();
        }
        QStringList expected;
        for (const Expected &e : Layout) {
            expected << QString::fromLatin1(e.name);
        }
        QCOMPARE(names, expected);
    }

    void control_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(Layout)); ++row) {
            QTest::newRow(Layout[row].name) << row;
        }
    }

    void control() {
        QFETCH(int, row);
        const Expected &e = Layout[row];
        auto *widget = window_->findChild<QWidget *>(QString::fromLatin1(e.name));
        QVERIFY(widget);
        QCOMPARE(widget->metaObject()->className(), e.className);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->pos().y(), e.box.y());

        auto *label = qobject_cast<TLabel *>(widget);
        if (label && e.sizedToText) {
            const QSize textSize = label->textSize(label->text());
            QCOMPARE(widget->size(), textSize);
            QVERIFY2(!e.text || !drawnLanguage() ||
                         qAbs(widget->width() - e.box.width()) <= SizedToTextTolerance,
                     qPrintable(QString::number(widget->width())));
            QVERIFY2(!drawnLanguage() || qAbs(widget->height() - e.box.height()) <= 2,
                     qPrintable(QString::number(widget->height())));
            if (e.alignment & Qt::AlignRight) {
                QCOMPARE(widget->geometry().right(), e.box.right());
            } else {
                QCOMPARE(widget->pos().x(), e.box.x());
            }
        } else {
            QCOMPARE(widget->geometry(), e.box);
        }
        QVERIFY(window_->rect().contains(widget->geometry()));

        if (e.text) {
            QCOMPARE(widget->property("text").toString(), expectedText(e));
        }
        if (label) {
            QCOMPARE(label->alignment(), e.alignment | Qt::AlignTop);
            QCOMPARE(label->autoFillBackground(), e.background != 0);
            if (e.background != 0) {
                QCOMPARE(label->palette().color(QPalette::Window), QColor::fromRgb(e.background));
            }
        }
        const int pixels = e.fontPixels != 0 ? e.fontPixels : 11;
        if (drawnLanguage()) {
            QCOMPARE(widget->font().pixelSize(), pixels);
        } else {
            // At most the size the line is drawn for (Label6's 21 px before it is fitted), and
            // not shrunk by more than a tenth: a translation that needs more is too long.
            const int drawnFor = QLatin1StringView(e.name) == u"Label6" ? 21 : pixels;
            QVERIFY2(widget->font().pixelSize() <= drawnFor &&
                         widget->font().pixelSize() * 10 >= drawnFor * 9,
                     qPrintable(QString::number(widget->font().pixelSize())));
        }
        QCOMPARE(widget->font().bold(), e.bold);
    }

    // With the font the layout is drawn for, every caption shows whole and uncovered, measured
    // from the pixels each label draws; the line below the buttons, which at 21 px would end
    // exactly at the client area's right edge, keeps a few pixels from it at 20 px.
    void noTextIsCoveredOrCut() {
        QCoreApplication::sendPostedEvents();
        const QStringList hidden = hidden_texts::hiddenTexts(window_);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
        const QRect range = window_->findChild<TLabel *>("Label6")->geometry();
        QVERIFY2(range.right() < window_->width() - 3 && range.right() > window_->width() - 20,
                 qPrintable(QString::number(range.right())));
    }

    void feedbackLine() {
        auto *label = window_->findChild<TLabel *>("Label7");
        QVERIFY(label->text().startsWith(QStringLiteral("Feedback: ")));
        QVERIFY(label->text().size() > 10);
    }

    void checkBoxesStartCheckedWithoutText() {
        for (const char *name : {"CheckDez", "CheckBin", "CheckHex", "CheckBaseN"}) {
            auto *box = window_->findChild<QCheckBox *>(name);
            QVERIFY(box->isChecked());
            QVERIFY(box->text().isEmpty());
        }
    }

    // Only the check boxes, the slider and the two push buttons take the focus, in this order.
    void focusOrder() {
        const QStringList expected = {"CheckDez",   "CheckBin", "CheckHex", "TrackZahl",
                                      "CheckBaseN", "Reset",    "Ende"};
        QStringList focusable;
        for (QWidget *child : controls()) {
            if (child->focusPolicy() != Qt::NoFocus) {
                focusable << child->objectName();
            }
        }
        QCOMPARE(focusable, expected);

        QWidget *first = window_->findChild<QWidget *>("CheckDez");
        first->setFocus();
        QStringList visited{first->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // Every text a number row can show fits its label whole in the font the program resolved.
    void widestTextsFit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("characters"); // what each digit place can hold
        QTest::addColumn<QString>("pattern");    // 'd' for a digit place, other characters as is
        QTest::newRow("Dez") << "Dez"
                             << "0123456789"
                             << "dd'ddd'ddd ";
        QTest::newRow("Hex") << "Hex"
                             << "0123456789ABCDEF"
                             << "dd'dd'dd  ";
        QTest::newRow("Bin") << "Bin"
                             << "01"
                             << "dddd'dddd'dddd'dddd'dddd'dddd ";
        QTest::newRow("BaseN base 3") << "BaseN"
                                      << "012"
                                      << "dddddddddddddddd ";
        QTest::newRow("BaseN base 9") << "BaseN"
                                      << "012345678"
                                      << "dddddddd ";
        QTest::newRow("LBaseN") << "LBaseN"
                                << "3456789"
                                << QCoreApplication::translate("NumberRows",
                                                               "Basis (3..9):      %1")
                                       .arg(QStringLiteral("d"));
    }

    void widestTextsFit() {
        QFETCH(QString, name);
        QFETCH(QString, characters);
        QFETCH(QString, pattern);
        auto *label = window_->findChild<TLabel *>(name);
        const QFontMetrics metrics = label->fontMetrics();
        int widest = 0;
        for (const QChar c : pattern) {
            if (c != u'd') {
                widest += metrics.horizontalAdvance(c);
                continue;
            }
            int widestDigit = 0;
            for (const QChar digit : characters) {
                widestDigit = qMax(widestDigit, metrics.horizontalAdvance(digit));
            }
            widest += widestDigit;
        }
        QVERIFY2(widest <= label->width(),
                 qPrintable(QStringLiteral("%1 px in a label of %2 px, font %3")
                                .arg(widest)
                                .arg(label->width())
                                .arg(QFontInfo(label->font()).family())));
    }
};

VELMIRO_TEST_MAIN(ZaehlenLayoutTest)
#include "zaehlen_layout_test.moc"
