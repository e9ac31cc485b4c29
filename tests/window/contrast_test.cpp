// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Under the default light palette and under a dark one, every text of the window stands out
// from what is behind it by at least 4.5:1 and every arrow and check mark by at least 3:1. The
// ratios are measured from the rendered pixels: the most frequent colour of a region is its
// background, the pixel that differs most from it is its text or glyph.

#include "contrast.h"
#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "test_main.h"
#include "window/zaehlen1.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

struct Measured {
    QRgb background = 0;
    QRgb foreground = 0;
    double ratio = 1;
};

Measured measure(const QImage &image, const QRegion &region) {
    std::map<QRgb, int> counts;
    for (const QRect &part : region) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                ++counts[image.pixel(x, y) | 0xFF000000];
            }
        }
    }
    Measured result;
    int most = 0;
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            most = count;
            result.background = colour;
        }
    }
    for (const auto &entry : counts) {
        const double ratio = contrast(entry.first, result.background);
        if (ratio > result.ratio) {
            result.ratio = ratio;
            result.foreground = entry.first;
        }
    }
    return result;
}

// Adwaita's dark colours as Qt's GTK theme hands them to an application.
QPalette darkPalette() {
    QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x32, 0x32, 0x32));
    const QColor text(0xF0, 0xF0, 0xF0);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        dark.setColor(role, text);
    }
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Light, QColor(0x4B, 0x4B, 0x4B));
    dark.setColor(QPalette::Midlight, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Dark, QColor(0x21, 0x21, 0x21));
    dark.setColor(QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::BrightText, QColor(0x4B, 0x4B, 0x4B));
    return dark;
}

enum class Theme { Light, Dark, SwitchedToDark };

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QPalette light = QApplication::palette();
        shots_[Theme::Light] = render();
        QApplication::setPalette(darkPalette());
        shots_[Theme::Dark] = render();
        QApplication::setPalette(light);
        auto window = std::make_unique<TZaehlen>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setPalette(darkPalette());
        QVERIFY(QApplication::palette().color(QPalette::WindowText) != Qt::black);
        QCoreApplication::sendPostedEvents();
        shots_[Theme::SwitchedToDark] = window->grab().toImage();
        QApplication::setPalette(light);
        // The regions below are taken from a window of the same layout.
        layout_ = std::make_unique<TZaehlen>();
        layout_->show();
        QVERIFY(QTest::qWaitForWindowExposed(layout_.get()));
        QCoreApplication::sendPostedEvents();
    }

    void contrast_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("part"); // the half of a spin button; 0 for any other control
        QTest::addColumn<double>("least");
        const std::pair<Theme, const char *> themes[] = {
            {Theme::Light, "light"}, {Theme::Dark, "dark"}, {Theme::SwitchedToDark, "switched"}};
        const TZaehlen &window = *layout_;
        for (const auto &[theme, themeName] : themes) {
            auto row = [&](const QString &name, int part, double least) {
                const char *half = part == 0 ? "" : part == 1 ? " up" : " down";
                QTest::newRow(qPrintable(QStringLiteral("%1 %2%3").arg(
                    QLatin1StringView(themeName), name, QLatin1StringView(half))))
                    << int(theme) << name << part << least;
            };
            for (const TLabel *label : window.findChildren<TLabel *>()) {
                row(label->objectName(), 0, 4.5);
            }
            for (const QPushButton *button : window.findChildren<QPushButton *>()) {
                row(button->objectName(), 0, 4.5);
            }
            for (const QCheckBox *box : window.findChildren<QCheckBox *>()) {
                row(box->objectName(), 0, 3);
            }
            for (const TSpinButton *spin : window.findChildren<TSpinButton *>()) {
                row(spin->objectName(), 1, 3);
                row(spin->objectName(), 2, 3);
            }
        }
    }

    void contrast() {
        QFETCH(int, theme);
        QFETCH(QString, control);
        QFETCH(int, part);
        QFETCH(double, least);
        const QImage &shot = shots_.at(Theme(theme));
        const double ratio = shot.devicePixelRatio();
        QRegion device;
        for (const QRect &logical : region(control, part)) {
            device += QRect(QPointF(logical.topLeft() * ratio).toPoint(),
                            QSizeF(logical.size() * ratio).toSize());
        }
        QVERIFY(!device.isEmpty());
        const Measured m = measure(shot, device);
        QVERIFY2(m.ratio >= least,
                 qPrintable(QStringLiteral("%1 on %2: %3:1")
                                .arg(QColor(m.foreground).name(), QColor(m.background).name())
                                .arg(m.ratio, 0, 'f', 2)));
    }

    // The window keeps its own colours: a dark theme, at start or switched to while it is open,
    // changes not one pixel.
    void everyThemeLooksTheSame() {
        QCOMPARE(shots_.at(Theme::Dark), shots_.at(Theme::Light));
        QCOMPARE(shots_.at(Theme::SwitchedToDark), shots_.at(Theme::Light));
    }

private:
    static QImage render() {
        TZaehlen window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return {};
        }
        // The fonts and the sized labels follow from the event loop after the first show.
        QCoreApplication::sendPostedEvents();
        return window.grab().toImage();
    }

    // Where the text or glyph of a control lies, in window coordinates: a label's box less the
    // controls drawn over it, a push button's face inside its frame, a check box's indicator,
    // one half of a spin button inside its bevel.
    QRegion region(const QString &name, int part) const {
        auto *widget = layout_->findChild<QWidget *>(name);
        if (auto *spin = qobject_cast<TSpinButton *>(widget)) {
            const auto half = part == 1 ? TSpinButton::Half::Up : TSpinButton::Half::Down;
            return spin->halfRect(half).adjusted(2, 2, -2, -2).translated(spin->pos());
        }
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            return indicator.adjusted(2, 2, -2, -2).translated(box->pos());
        }
        if (qobject_cast<QPushButton *>(widget)) {
            return widget->geometry().adjusted(4, 4, -4, -4);
        }
        QRegion visible = widget->geometry();
        const QList<QWidget *> siblings = layout_->findChildren<QWidget *>();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            visible -= siblings[i]->geometry();
        }
        return visible;
    }

    std::map<Theme, QImage> shots_;
    std::unique_ptr<TZaehlen> layout_;
};

VELMIRO_TEST_MAIN(ContrastTest)
#include "contrast_test.moc"
