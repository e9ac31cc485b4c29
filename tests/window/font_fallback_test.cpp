// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Without a font that has the layout's metrics, the rows fall back to a wider sans; their fonts
// then shrink until every text a row can show fits its label whole.

#include "fitting.h"
#include "fonts.h"
#include "tlabel.h"
#include "zaehlen1.h"

#include <QFontInfo>
#include <QtTest>

class FontFallbackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        registerFontSubstitutions();
        QFont::removeSubstitutions(QStringLiteral("MS Sans Serif"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        window_ = new TZaehlen;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        if (QFontInfo(window_->font()).family() != u"DejaVu Sans") {
            QSKIP("DejaVu Sans, the wide fallback this test needs, is not installed");
        }
    }
    void cleanupTestCase() { delete window_; }

    void everyRowTextFits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("digits");
        using namespace zaehlen;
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

private:
    TZaehlen *window_ = nullptr;
};

QTEST_MAIN(FontFallbackTest)
#include "font_fallback_test.moc"
