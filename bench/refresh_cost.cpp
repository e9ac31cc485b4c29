// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The work behind one refresh, to be counted by callgrind: N slider changes (handler, four
// texts, label updates; no painting, the event loop does not run in between), or N clicks on
// the upper half of SpinButton1 (press and release, the handler, the slider, the refresh).
// Only the measured loop is instrumented. Run it through refresh_cost.sh. With "placevalues",
// the binary row's place values are open beside the window and follow every change; with
// "division", the binary row's division with remainders (the longest method: up to 24 steps); with
// "twoscomplement", the binary row's two's complement at 24 bits (the way back and there and the
// longest weighted sum), which also marks the binary row; with "readings", the binary row's
// readings (BCD, colour with its swatch, characters); with "character", the binary row's code
// point (its name and category from ICU, UTF-8, UTF-16, UTF-32, the glyph checked in the fonts
// and drawn large); with "fixedpoint", the binary row's fixed point Q12.12 in two's complement
// at 24 bits (the value exact as a fraction and a decimal of up to 12 places); with
// "floatingpoint", its floating point in the exam format 16 + 8 (the fields, the derivation,
// the normal form and both neighbours, found over every exponent); with "fractions", the
// fractions view open on a decimal made a float (it reads no number of the window, so a
// change costs it nothing); with "ascii", the ASCII table open, marking the number's low seven
// bits; with "columns", written arithmetic in the
// binary row (an addition of 24 columns, one line of words each); with "adder", that addition
// with its ripple-carry adder of 8 full adders drawn; with "onescomplement", one's-complement
// addition at 24 bits with its end-around carry. With "zoom=F" the window is
// first resized to the zoom factor F. With "settle", the events posted by each change are
// delivered after it, as the event loop does between two changes a user makes: the work a view
// puts off to the next turn, and the painting of the window and of the view.
//
// Usage: refresh_cost slider|click N
//        [placevalues|division|twoscomplement|readings|character|fixedpoint|floatingpoint|
//         fractions|ascii|columns|adder|onescomplement|multiplication|longdivision]
//        [zoom=F] [settle]

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "controls/ttrackbar.h"
#include "engine/float_formats.h"
#include "window/ascii/tasciitable.h"
#include "window/columns/tcolumns.h"
#include "window/columns/tcolumnsview.h"
#include "window/fractions/tfractions.h"
#include "window/fractions/tfractionsview.h"
#include "window/methods/methodtexts.h"
#include "window/methods/tworkedsteps.h"
#include "window/startup.h"
#include "window/zaehlen1.h"
#include "window/zoom/tcontentscale.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

struct Shown {
    const char *argument;
    WorkedMethod method;
    const char *described;
};
constexpr Shown Methods[] = {
    {"placevalues", WorkedMethod::PlaceValues, " with place values"},
    {"division", WorkedMethod::Division, " with division"},
    {"twoscomplement", WorkedMethod::TwosComplement, " with the two's complement"},
    {"readings", WorkedMethod::Readings, " with the readings"},
    {"character", WorkedMethod::Character, " with the character"},
    {"fixedpoint", WorkedMethod::FixedPoint, " with fixed point"},
    {"floatingpoint", WorkedMethod::FloatingPoint, " with floating point"},
};

std::optional<Shown> methodNamed(const char *argument) {
    for (const Shown &shown : Methods) {
        if (std::strcmp(argument, shown.argument) == 0) {
            return shown;
        }
    }
    return std::nullopt;
}

void clickUpperHalf(TSpinButton *spin) {
    const QPointF at(8, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, spin->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, spin->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(spin, &press);
    QCoreApplication::sendEvent(spin, &release);
}

} // namespace

int main(int argc, char *argv[]) {
    bool settle = false;
    if (argc > 3 && std::strcmp(argv[argc - 1], "settle") == 0) {
        settle = true;
        --argc;
    }
    double zoom = 1.0;
    if (argc > 3 && std::strncmp(argv[argc - 1], "zoom=", 5) == 0) {
        zoom = std::atof(argv[argc - 1] + 5);
        --argc;
    }
    const auto named = [&](const char *name) {
        return argc == 4 && std::strcmp(argv[3], name) == 0;
    };
    if (argc < 3 || argc > 4 || zoom < TContentScale::MinFactor ||
        zoom > TContentScale::MaxFactor ||
        (std::strcmp(argv[1], "slider") != 0 && std::strcmp(argv[1], "click") != 0) ||
        (argc == 4 && !methodNamed(argv[3]) && !named("columns") && !named("adder") &&
         !named("onescomplement") && !named("fractions") && !named("ascii") &&
         !named("multiplication") && !named("longdivision"))) {
        std::fprintf(stderr, "usage: refresh_cost slider|click N "
                             "[placevalues|division|twoscomplement|readings|character|fixedpoint|"
                             "floatingpoint|fractions|ascii|columns|adder|onescomplement|"
                             "multiplication|"
                             "longdivision] [zoom=F] "
                             "[settle]\n");
        return 2;
    }
    const std::optional<Shown> shown = argc == 4 ? methodNamed(argv[3]) : std::nullopt;
    const bool slider = std::strcmp(argv[1], "slider") == 0;
    const int count = std::atoi(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication(application);
    TZaehlen window;
    window.resize(TContentScale::scaledSize(zoom)); // not limited to the virtual screen's size
    window.show();
    QApplication::processEvents();

    auto *track = window.findChild<TTrackBar *>("TrackZahl");
    auto *spin = window.findChild<TSpinButton *>("SpinButton1");
    const bool multiplication = named("multiplication");
    const bool longDivision = named("longdivision");
    const bool adder = named("adder");
    const bool onesComplement = named("onescomplement");
    const bool columns =
        named("columns") || adder || onesComplement || multiplication || longDivision;
    const bool fractions = named("fractions");
    const bool ascii = named("ascii");
    if (columns) {
        window.columns()->toggle();
        window.columns()->view()->setRow(2); // binary: the most columns
        // Multiplied: 23 partial products of up to 48 columns; divided: a step for every bit.
        window.columns()->view()->field()->setText(longDivision ? QStringLiteral("0x5A")
                                                                : QStringLiteral("0x5A5A5A"));
        if (multiplication || longDivision) {
            window.columns()->view()->setOperation(multiplication ? ColumnOp::Multiply
                                                                  : ColumnOp::Divide);
        } else if (adder) {
            window.columns()->view()->chooseAdder(8);
        } else if (onesComplement) {
            window.columns()->setSignedWidth(24);
            window.columns()->view()->setOperation(ColumnOp::OnesComplementAdd);
        }
    } else if (fractions) {
        window.fractions()->open();
        TFractionsView *view = window.fractions()->view();
        view->way()->setCurrentIndex(static_cast<int>(TFractionsView::Way::ToFloat));
        view->input()->setText(QStringLiteral("0,1"));
    } else if (ascii) {
        window.ascii()->open();
    } else if (shown) {
        window.workedSteps()->setSignedWidth(24);
        // The widest readings: Q12.12 in two's complement, the exam format of 24 bits.
        window.workedSteps()->setPointReading({12, true, engine::FloatFormatId::Exam16x8});
        window.workedSteps()->toggleMethod(window.findChild<TLabel *>("Bin"), shown->method);
    }
    // Warm-up: the fonts' glyph caches and every path once.
    for (int i = 1; i <= 10; ++i) {
        track->setPosition(i * 1000);
        clickUpperHalf(spin);
    }
    track->setPosition(0);
    QCoreApplication::sendPostedEvents();

    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 1; i <= count; ++i) {
        if (slider) {
            track->setPosition(i * 997);
        } else {
            clickUpperHalf(spin);
        }
        if (settle) {
            QCoreApplication::sendPostedEvents();
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%s%s at zoom %g: %d done, number now %d\n", argv[1],
                adder            ? " with the adder drawn"
                : onesComplement ? " with one's-complement addition"
                : columns        ? " with written arithmetic"
                : fractions      ? " with fractions"
                : ascii          ? " with the ASCII table"
                : shown          ? shown->described
                                 : "",
                window.contentScale()->factor(), count, window.state().Zahl);
    return 0;
}
