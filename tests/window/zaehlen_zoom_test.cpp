// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's content scaled with its size: at every factor each control stands at its table
// box times the factor, centred in the window; every caption shows whole and uncovered at the
// widest texts, the arrows, the slider's thumb and the focus mark grow with it; the zoom keys,
// full screen and Strg+wheel zoom without touching the number; and back at the designed size
// every pixel is as it was at the start. Run on a virtual screen large enough for factor 3.

#include "controls/tfocusmark.h"
#include "hidden_texts.h"
#include "test_main.h"
#include "window/controltable.h"
#include "window/language.h"
#include "window/methods/tworkedmethodsview.h"
#include "window/methods/tworkedsteps.h"
#include "window/practice/tpractice.h"
#include "window/scaling.h"
#include "window/tmessagetip.h"
#include "window/tzahlentry.h"
#include "window/zoom/tcontentscale.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QtTest>

#include <cmath>

using ui::ControlSpec;

namespace {

const ControlSpec &specOf(const QString &name) {
    for (const ControlSpec &entry : ui::controls()) {
        if (name == QLatin1StringView(entry.name)) {
            return entry;
        }
    }
    qFatal("no control %s in the table", qPrintable(name));
}

bool sizedToText(const ControlSpec &entry) {
    return entry.kind == ui::Kind::Label && entry.sizing == TLabel::Sizing::ToText;
}

// How much black an arrow of a half holds, in pixels: antialiased edges count by their share.
// The bevel's two edges, each a line thick per whole factor and reaching half a pixel further in
// at a device pixel ratio of 2, are left out.
double arrowInk(TSpinButton *spin, TSpinButton::Half half) {
    const QImage image = spin->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const int bevel = 2 * std::max(1, qRound(spin->scale())) + 1;
    const QRect area = spin->halfRect(half).adjusted(bevel, bevel, -bevel, -bevel);
    const QColor face = spin->palette().color(QPalette::Button);
    double ink = 0;
    for (int y = int(area.top() * ratio); y < int((area.bottom() + 1) * ratio); ++y) {
        for (int x = int(area.left() * ratio); x < int((area.right() + 1) * ratio); ++x) {
            ink += 1.0 - qGray(image.pixel(x, y)) / double(qGray(face.rgb()));
        }
    }
    return ink / (ratio * ratio);
}

} // namespace

class ZaehlenZoomTest : public QObject, public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openActiveWindow()); }
    void cleanup() { closeWindow(); }

    // The factor is the largest at which the designed size fits, the content centred in the
    // rest; each control at its table box times the factor.
    void factorFollowsTheWindowSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("designed") << QSize(769, 573) << 1.0 << QPoint(0, 0);
        QTest::newRow("twice") << QSize(1538, 1146) << 2.0 << QPoint(0, 0);
        QTest::newRow("wider, centred across") << QSize(1200, 573) << 1.0 << QPoint(215, 0);
        QTest::newRow("higher, centred down") << QSize(769, 900) << 1.0 << QPoint(0, 163);
        QTest::newRow("odd") << QSize(1000, 800) << 1000 / 769.0 << QPoint(0, 27);
        QTest::newRow("smaller") << QSize(500, 400) << 500 / 769.0 << QPoint(0, 13);
        QTest::newRow("full HD") << QSize(1920, 1080) << 1080 / 573.0 << QPoint(235, 0);
    }

    void factorFollowsTheWindowSize() {
        QFETCH(QSize, size);
        QFETCH(double, factor);
        QFETCH(QPoint, offset);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        QVERIFY2(qAbs(zoom()->factor() - factor) < 1e-9,
                 qPrintable(QString::number(zoom()->factor())));
        QCOMPARE(zoom()->contentRect(), QRect(offset, TContentScale::scaledSize(factor)));
        QCoreApplication::sendPostedEvents(); // the labels sized to their texts
        expectControlsAtTheirScaledBoxes();
    }

    // The window never gets smaller than half the designed size.
    void neverBelowTheReadableMinimum() {
        window_->resize(200, 100);
        QCOMPARE(window_->size(), TContentScale::scaledSize(TContentScale::MinFactor));
        QVERIFY(zoom()->factor() >= TContentScale::MinFactor);
        for (int i = 0; i < 20; ++i) {
            zoom()->zoomOut();
        }
        QCOMPARE(zoom()->factor(), TContentScale::MinFactor);
    }

    // At each factor, with the widest texts the rows can show: every caption and every digit
    // whole and uncovered, controls apart at the designed size apart here, fonts at their
    // sizes times the factor (a fitted caption a little less), and arrows, thumb and focus
    // mark grown with it.
    void everythingWholeAtEveryFactor_data() {
        QTest::addColumn<double>("factor");
        for (const double factor : {1.0, 1.5, 2.0, 3.0, 1.37, 0.5, 0.75}) {
            QTest::addRow("%g", factor) << factor;
        }
    }

    void everythingWholeAtEveryFactor() {
        QFETCH(double, factor);
        // Where each control stands at the designed size, to tell which are apart.
        QHash<QString, QRect> designed;
        for (QWidget *control : controls()) {
            designed.insert(control->objectName(), control->geometry());
        }
        track()->setPosition(engine::MaxZahl);
        for (int i = 0; i < 4; ++i) {
            find<TSpinButton>("UpDownN")->clickHalf(TSpinButton::Half::Down); // base 3
        }
        QCOMPARE(window_->state().Basis, 3);
        window_->resize(TContentScale::scaledSize(factor));
        QVERIFY(qAbs(zoom()->factor() - factor) < 0.005);
        QCoreApplication::sendPostedEvents();

        const QStringList hidden = hidden_texts::hiddenTexts(window_);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));

        const QList<QWidget *> all = controls();
        for (QWidget *control : all) {
            QVERIFY2(zoom()->contentRect().contains(control->geometry()),
                     qPrintable(control->objectName()));
            for (QWidget *other : all) {
                if (other != control &&
                    !designed[control->objectName()].intersects(designed[other->objectName()])) {
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 overlaps %2")
                                            .arg(control->objectName(), other->objectName())));
                }
            }
            const ControlSpec &entry = specOf(control->objectName());
            const int drawnFor = entry.fontPixels != 0 ? entry.fontPixels : ui::FontPixels;
            const int scaled = qRound(drawnFor * factor);
            const int pixels = control->font().pixelSize();
            // As the layout test allows at the designed size: Label6 fitted from 21 to 20 px,
            // and no text shrunk by more than a tenth.
            QVERIFY2(pixels <= scaled && pixels * 10 >= scaled * 9 - 10,
                     qPrintable(QStringLiteral("%1: %2 px at %3 px")
                                    .arg(control->objectName())
                                    .arg(pixels)
                                    .arg(scaled)));
        }

        // The arrows: the triangle's area grows with the square of the factor.
        auto *spin = spinButton(QStringLiteral("SpinButton1"));
        for (const auto half : {TSpinButton::Half::Up, TSpinButton::Half::Down}) {
            const double ink = arrowInk(spin, half);
            const double expected = 16 * factor * factor;
            QVERIFY2(
                qAbs(ink - expected) <= 0.15 * expected + 2,
                qPrintable(QStringLiteral("%1 px of black, %2 expected").arg(ink).arg(expected)));
        }
        QCOMPARE(track()->thumbLength(), qRound(TTrackBar::ThumbLength * factor));

        // The focus mark: around the focused control, at least two pixels wide, wider with
        // the factor.
        auto *reset = find<QPushButton>(QStringLiteral("Reset"));
        reset->setFocus();
        auto *mark = window_->findChild<TFocusMark *>();
        QTRY_COMPARE(mark->target(), reset);
        const int width = std::max(TFocusMark::Width, qRound(TFocusMark::Width * factor));
        QCOMPARE(mark->frameWidth(), width);
        QCOMPARE(mark->geometry(), reset->geometry().adjusted(-width, -width, width, width));
    }

    // Zoomed and back at the designed size, the window is what it was at the start, to the
    // pixel.
    void designedSizeIsAsAtTheStart() {
        QCoreApplication::sendPostedEvents();
        const QImage before = window_->grab().toImage();
        QVERIFY(window_->isActiveWindow());
        zoom()->zoomTo(1.5);
        QCOMPARE(zoom()->factor(), 1.5);
        QCoreApplication::sendPostedEvents();
        QVERIFY(window_->grab().toImage() != before);
        QTest::keyClick(window_->windowHandle(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window_->size(), ui::ClientSize);
        QCOMPARE(zoom()->factor(), 1.0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window_->grab().toImage(), before);
    }

    // The zoom keys as the keyboards send them, and the step keys beside them: a zoom key
    // never steps, a step key never zooms. From factor 1.5, with the number 100 and d = 5.
    void zoomKeysAndStepKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("zahl");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Strg+Umschalt++ (German: *)")
            << int(Qt::Key_Asterisk) << ctrlShift << 1.75 << 100;
        QTest::newRow("Strg+= (US)") << int(Qt::Key_Equal) << ctrl << 1.75 << 100;
        QTest::newRow("Strg+Umschalt+- (_)") << int(Qt::Key_Underscore) << ctrlShift << 1.25 << 100;
        QTest::newRow("Strg+0") << int(Qt::Key_0) << ctrl << 1.0 << 100;
        QTest::newRow("Strg+0 on the keypad") << int(Qt::Key_0) << (ctrl | keypad) << 1.0 << 100;
        QTest::newRow("Strg++ (German)") << int(Qt::Key_Plus) << ctrl << 1.5 << 105;
        QTest::newRow("Strg++ (US, with Shift)") << int(Qt::Key_Plus) << ctrlShift << 1.5 << 105;
        QTest::newRow("Strg++ on the keypad") << int(Qt::Key_Plus) << (ctrl | keypad) << 1.5 << 105;
        QTest::newRow("Strg+-") << int(Qt::Key_Minus) << ctrl << 1.5 << 95;
        QTest::newRow("+") << int(Qt::Key_Plus) << 0 << 1.5 << 101;
        QTest::newRow("-") << int(Qt::Key_Minus) << 0 << 1.5 << 99;
        QTest::newRow("0 alone") << int(Qt::Key_0) << 0 << 1.5 << 100;
        QTest::newRow("* alone") << int(Qt::Key_Asterisk) << 0 << 1.5 << 100;
    }

    void zoomKeysAndStepKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, factor);
        QFETCH(int, zahl);
        track()->setPosition(100);
        for (int i = 0; i < 5; ++i) {
            spinButton(QStringLiteral("SpinE"))->clickHalf(TSpinButton::Half::Up);
        }
        zoom()->zoomTo(1.5);
        QCOMPARE(zoom()->factor(), 1.5);
        QSignalSpy changes(zoom(), &TContentScale::zoomed);
        find(QStringLiteral("CheckHex"))->setFocus();
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(zoom()->factor(), factor);
        QCOMPARE(window_->size(), TContentScale::scaledSize(factor));
        QCOMPARE(changes.count(), factor == 1.5 ? 0 : 1);
        QCOMPARE(window_->state().Zahl, zahl);
        QCOMPARE(window_->state().d, 5);
        QCOMPARE(QApplication::focusWidget(), find(QStringLiteral("CheckHex")));
        expectRowsShowTheState();
    }

    // Strg+wheel over any part of the window, the slider too, zooms a step per notch and moves
    // nothing; a finer wheel adds up to a notch. The wheel alone still moves the slider.
    void wheelWithStrgZooms_data() {
        QTest::addColumn<QString>("over"); // empty: the window's gray
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<double>("factor");
        QTest::newRow("gray, up") << QString() << QList<int>{120} << 1.1;
        QTest::newRow("gray, down") << QString() << QList<int>{-120} << 0.9;
        QTest::newRow("row, two notches") << QStringLiteral("Bin") << QList<int>{240} << 1.25;
        QTest::newRow("slider, up") << QStringLiteral("TrackZahl") << QList<int>{120} << 1.1;
        QTest::newRow("slider, fine turns")
            << QStringLiteral("TrackZahl") << QList<int>{40, 40, 40} << 1.1;
        QTest::newRow("button, down") << QStringLiteral("Reset") << QList<int>{-120} << 0.9;
        QTest::newRow("half a notch") << QStringLiteral("Hex") << QList<int>{60} << 1.0;
    }

    void wheelWithStrgZooms() {
        QFETCH(QString, over);
        QFETCH(QList<int>, turns);
        QFETCH(double, factor);
        track()->setPosition(5000);
        // As the platform delivers it: to the window, which hands it to the control under it.
        const QPointF at =
            over.isEmpty() ? QPointF(5, 5) : find(over)->mapTo(window_, QPointF(4, 4));
        for (const int turn : turns) {
            QWheelEvent event(at, window_->mapToGlobal(at), {}, QPoint(0, turn), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window_->windowHandle(), &event);
        }
        QCOMPARE(zoom()->factor(), factor);
        QCOMPARE(window_->state().Zahl, 5000);
        QCOMPARE(track()->position(), 5000);

        // Without Strg the slider takes the wheel as before.
        QWheelEvent plain(QPointF(4, 4), track()->mapToGlobal(QPointF(4, 4)), {}, QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(track(), &plain);
        QCOMPARE(window_->state().Zahl, 5000 + QApplication::wheelScrollLines());
        QCOMPARE(zoom()->factor(), factor);
    }

    // Zoomed in as far as it goes, the window still stands whole in the screen's available
    // area; full screen by F11 fills the screen with the content as large as it fits, and F11
    // again gives the window back its size; maximised, the content fills the available area.
    void screenBoundsFullScreenAndMaximised() {
        const QRect available = window_->screen()->availableGeometry();
        const QSize margins = window_->frameGeometry().size() - window_->size();
        const double largest = std::min(
            TContentScale::MaxFactor,
            std::floor(TContentScale::fittingFactor(available.size() - margins) * 100) / 100);
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(window_->windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
        }
        QCOMPARE(zoom()->factor(), largest);
        QVERIFY2(available.contains(window_->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2")
                                .arg(window_->frameGeometry().width())
                                .arg(window_->frameGeometry().height())));

        zoom()->zoomTo(1.5);
        const QSize normal = window_->size();
        QTest::keyClick(window_->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(window_->windowState() & Qt::WindowFullScreen);
        const QRect screen = window_->screen()->geometry();
        QTRY_COMPARE(window_->size(), screen.size());
        QCOMPARE(zoom()->factor(), TContentScale::fittingFactor(screen.size()));
        QCOMPARE(zoom()->contentRect().center(), window_->rect().center());
        QTest::keyClick(window_->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(!(window_->windowState() & Qt::WindowFullScreen));
        QTRY_COMPARE(window_->size(), normal);
        QCOMPARE(zoom()->factor(), 1.5);

        window_->showMaximized();
        QTRY_COMPARE(window_->frameGeometry().size(), available.size());
        QCOMPARE(zoom()->factor(),
                 std::max(TContentScale::MinFactor, TContentScale::fittingFactor(window_->size())));
        // A zoom key leaves the maximised state for the size of its step.
        QTest::keyClick(window_->windowHandle(), Qt::Key_0, Qt::ControlModifier);
        QTRY_VERIFY(!(window_->windowState() & Qt::WindowMaximized));
        QTRY_COMPARE(window_->size(), ui::ClientSize);
    }

    // The worked-methods view opens at the zoom's size and follows it; an open view fits its
    // text at the new size, larger and smaller.
    void workedStepsFollowTheZoom() {
        zoom()->zoomTo(1.5);
        TWorkedSteps *steps = window_->workedSteps();
        steps->toggleMethod(label(QStringLiteral("Bin")), WorkedMethod::Division);
        TWorkedMethodsView *view = steps->view();
        QVERIFY(view && view->isVisible());
        const int viewPixels = qRound(1.5 * TWorkedMethodsView::FontPixels);
        QCOMPARE(view->steps()->font().pixelSize(), viewPixels);
        QCOMPARE(view->title()->font().pixelSize(), viewPixels);
        const QSize zoomed = view->size();

        QTest::keyClick(window_->windowHandle(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view->steps()->font().pixelSize(), TWorkedMethodsView::FontPixels);
        QCOMPARE(view->title()->font().pixelSize(), TWorkedMethodsView::FontPixels);
        QVERIFY(view->isVisible());
        QVERIFY(view->width() < zoomed.width() && view->height() < zoomed.height());
        QTRY_VERIFY(view->steps()->width() >= view->steps()->minimumSize().width() &&
                    view->steps()->height() >= view->steps()->minimumSize().height());

        zoom()->zoomTo(2.0); // or as far as the screen allows
        QVERIFY(zoom()->factor() > 1.0);
        QCOMPARE(view->steps()->font().pixelSize(),
                 qRound(zoom()->factor() * TWorkedMethodsView::FontPixels));
        QTRY_VERIFY(view->steps()->width() >= view->steps()->minimumSize().width() &&
                    view->steps()->height() >= view->steps()->minimumSize().height());
    }

    // Practice at a zoom: the answer line stands on the asked row and the panel within the
    // content, at the start and after every change of the zoom.
    // The popups that are windows of their own do not take the window's font: the entry box,
    // the message tip and the row menus with their submenus follow the zoom by their setters,
    // and at factor 1 are as the desktop draws them.
    void popupsFollowTheZoom_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("1.8") << 1.8;
        QTest::newRow("0.5") << 0.5;
        QTest::newRow("designed") << 1.0;
    }
    void popupsFollowTheZoom() {
        QFETCH(double, factor);
        const auto sizeOf = [](const QFont &font) {
            return font.pixelSize() > 0 ? qreal(font.pixelSize()) : font.pointSizeF();
        };
        const auto scaledFrom = [&](const QFont &zoomed, const QFont &desktop) {
            return std::abs(sizeOf(zoomed) - sizeOf(desktop) * factor) <= 0.5;
        };

        TZahlEntry entry(window_);
        const int lineWidth = entry.line()->minimumWidth();
        const int lineText = entry.line()->font().pixelSize();
        entry.setScale(factor);
        QCOMPARE(entry.line()->font().pixelSize(), qRound(lineText * factor));
        QCOMPARE(entry.line()->minimumWidth(), qRound(lineWidth * factor));
        entry.open(QStringLiteral("213"), window_->mapToGlobal(QPoint(10, 10)));
        QVERIFY(entry.width() >= entry.line()->minimumWidth());
        entry.close();

        TMessageTip tip(window_);
        tip.setScale(factor);
        QVERIFY(scaledFrom(tip.font(), QToolTip::font()));

        QMenu menu(window_);
        QMenu *submenu = menu.addMenu(QStringLiteral("Rechenweg"));
        zoomMenu(&menu, factor);
        QVERIFY(scaledFrom(menu.font(), QApplication::font(&menu)));
        QVERIFY(scaledFrom(submenu->font(), QApplication::font(submenu)));
        zoomMenu(&menu, 1.0);
        QCOMPARE(sizeOf(submenu->font()), sizeOf(QApplication::font(submenu)));
    }

    void practiceFollowsTheZoom() {
        zoom()->zoomTo(1.5);
        TPractice *practice = window_->practice();
        practice->start(1, 7);
        const auto expectPlaced = [&] {
            const QLineEdit *answer = practice->answer();
            QVERIFY(answer->isVisible());
            const auto rows = {label("BaseN"), label("Hex"), label("Bin"), label("Dez")};
            const auto asked = std::find_if(rows.begin(), rows.end(), [&](const TLabel *row) {
                return row->geometry() == answer->geometry();
            });
            QVERIFY2(asked != rows.end(), "the answer line stands on no row");
            QCOMPARE(answer->font().pixelSize(), (*asked)->font().pixelSize());
            const QWidget *box = window_->findChild<QWidget *>(QStringLiteral("Ueben"));
            QVERIFY(box && box->isVisible());
            QVERIFY(zoom()->contentRect().contains(box->geometry()));
            QVERIFY(!box->geometry().intersects(answer->geometry()));
        };
        expectPlaced();
        QTest::keyClick(window_->windowHandle(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(zoom()->factor(), 1.0);
        expectPlaced();
        zoom()->zoomTo(0.75);
        expectPlaced();
        practice->stop();
    }

private:
    TContentScale *zoom() const { return window_->contentScale(); }

    void expectControlsAtTheirScaledBoxes() const {
        const qreal factor = zoom()->factor();
        const QPoint offset = zoom()->contentRect().topLeft();
        for (QWidget *control : controls()) {
            const ControlSpec &entry = specOf(control->objectName());
            const QRect box = scaledBox(entry.geometry, factor, offset);
            if (!sizedToText(entry)) {
                QCOMPARE(control->geometry(), box);
                continue;
            }
            QCOMPARE(control->y(), box.y());
            if (entry.alignment & Qt::AlignRight) {
                QCOMPARE(control->geometry().right(), box.right());
            } else {
                QCOMPARE(control->x(), box.x());
            }
        }
    }
};

VELMIRO_TEST_MAIN(ZaehlenZoomTest)
#include "zaehlen_zoom_test.moc"
