// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a font that has the layout's metrics, the window falls back to another sans: the rows'
// fonts then shrink until every text a row can show fits its label whole, and the captions'
// fonts until no control covers them and no label reaches past the client area.
//
// The test runner starts it in three ways: with Qt told to use DejaVu Sans for the layout's font
// (the default), with a deliberately wide one (FALLBACK_FONT="DejaVu Sans Mono"), and with
// FALLBACK_BY=fontconfig under a fontconfig file that hides Liberation, so that fontconfig
// itself picks the fallback.

#include "controls/tlabel.h"
#include "controls/tupdown.h"
#include "hidden_texts.h"
#include "test_main.h"
#include "window/fitting.h"
#include "window/fonts.h"
#include "window/zaehlen1.h"

#include <QFontInfo>
#include <QtTest>

class FontFallbackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QString fallback = qEnvironmentVariable("FALLBACK_FONT", "DejaVu Sans");
        registerFontSubstitutions();
        if (qEnvironmentVariable("FALLBACK_BY") != u"fontconfig") {
            QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
            QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), fallback);
        }
        window_ = new TZaehlen;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QCoreApplication::sendPostedEvents(); // the fitting that follows the first show
        if (QFontInfo(window_->font()).family() != fallback) {
            QSKIP(qPrintable(QStringLiteral("the window's font is %1, not the fallback %2")
                                 .arg(QFontInfo(window_->font()).family(), fallback)));
        }
    }
    void cleanupTestCase() { delete window_; }

    void everyRowTextFits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("digits");
        using namespace engine;
        auto row = [](const char *tag, const char *name, TextShape shape) {
            QTest::newRow(tag) << name
                               << QString::fromLatin1(shape.pattern.data(), shape.pattern.size())
                               << QString::fromLatin1(shape.digits.data(), shape.digits.size());
        };
        row("Dez", "Dez", DezShape);
        row("Hex", "Hex", HexShape);
        row("Bin", "Bin", BinShape);
        for (std::uint8_t b = MinBasis; b <= MaxBasis; ++b) {
            row(qPrintable(QStringLiteral("BaseN base %1").arg(b)), "BaseN", BaseNShape(b));
        }
    }

    void everyRowTextFits() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, digits);
        auto *label = window_->findChild<TLabel *>(name);
        QCOMPARE(label->width(), label->geometry().width());
        // The widest text, built and measured here as a whole string.
        const QFontMetrics metrics = label->fontMetrics();
        QChar widestDigit = digits.front();
        for (const QChar digit : digits) {
            if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widestDigit)) {
                widestDigit = digit;
            }
        }
        QString widest = pattern;
        widest.replace(u'd', widestDigit);
        QVERIFY2(metrics.horizontalAdvance(widest) <= label->width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 px in %3 px at %4 px font")
                                .arg(widest)
                                .arg(metrics.horizontalAdvance(widest))
                                .arg(label->width())
                                .arg(label->font().pixelSize())));
    }

    // The binary row is the one the wider font cannot hold at 32 px.
    void theBinaryRowShrank() {
        auto *bin = window_->findChild<TLabel *>("Bin");
        QVERIFY(bin->font().pixelSize() < 32);
        QVERIFY(bin->font().pixelSize() >= 20);
        QVERIFY(bin->font().bold());
    }

    // Measured from the pixels each label draws, for every base the base row can show.
    void noTextIsCoveredOrCut() {
        auto *upDown = window_->findChild<TUpDown *>("UpDownN");
        for (int basis = upDown->minimum(); basis <= upDown->maximum(); ++basis) {
            upDown->setPosition(basis);
            window_->UpDownNClick();
            QCoreApplication::sendPostedEvents();
            const QStringList hidden = hidden_texts::hiddenTexts(window_);
            QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("base %1: %2")
                                                      .arg(basis)
                                                      .arg(hidden.join(QStringLiteral("; ")))));
        }
    }

    // The fitting trusts the glyph bounds where they keep clear of an edge, so they must never
    // end before the pixels do: every label's text, at every size the fitting can choose.
    void inkEndsWithinTheGlyphBounds_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }

    void inkEndsWithinTheGlyphBounds() {
        QFETCH(bool, bold);
        QStringList texts;
        for (const TLabel *label : window_->findChildren<TLabel *>()) {
            texts << label->caption();
        }
        texts << QStringLiteral("Basis (3..9):      9")
              << QStringLiteral("Zahl: 0 .. 16'777'215 (#FFFFFF)")
              << QStringLiteral("1111 1111 1111 1111 1111 1111 ") << QStringLiteral("W")
              << QString();
        QFont font = window_->font();
        font.setBold(bold);
        for (int pixels = 6; pixels <= 32; ++pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            for (const QString &text : texts) {
                QVERIFY2(inkEndBound(metrics, text) >= inkSpan(font, text).end,
                         qPrintable(QStringLiteral("\"%1\" at %2 px: bound %3, ink ends at %4")
                                        .arg(text)
                                        .arg(pixels)
                                        .arg(inkEndBound(metrics, text))
                                        .arg(inkSpan(font, text).end)));
            }
        }
    }

private:
    TZaehlen *window_ = nullptr;
};

VELMIRO_TEST_MAIN(FontFallbackTest)
#include "font_fallback_test.moc"
