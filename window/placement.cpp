// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Works out, in global coordinates, where windows stand on a screen: centred in the available
// area, pushed back into it, or one beside another. The geometry takes rectangles and gives back
// positions or sizes; only placeOnScreen() and keepInside() move a widget. placeBeside() and
// roomBeside() take the main window's range from the same movesOf(), so that the room promised and
// the place chosen agree. QRect's right() and bottom() are the last pixel inside, hence the + 1
// wherever the edge after it is meant.
int axisPosition(int areaStart, int areaLength, int frameLength) {
    return frameLength <= areaLength ? areaStart + (areaLength - frameLength) / 2 : areaStart;
}

// The primary screen stands in where the window has none; that can be null too, so the caller
// tests the result.
const QScreen *screenOf(const QWidget *window) {
    const QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QPoint framePosition(const QRect &available, const QSize &frame) {
    return {axisPosition(available.left(), available.width(), frame.width()),
            axisPosition(available.top(), available.height(), frame.height())};
}

// A window's pos() and move() are those of its frame.
void placeOnScreen(QWidget *window) {
    if (const QScreen *screen = screenOf(window)) {
        const QPoint placed =
            framePosition(screen->availableGeometry(), window->frameGeometry().size());
        if (placed != window->pos()) {
            window->move(placed);
        }
    }
}

void keepInside(QWidget *window, const QRect &available) {
    const QRect frame = window->frameGeometry();
    // std::max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow; a frame wider than the area is thus pinned to the left edge. In an area 0 to 999, a
    // frame 300 wide may start at 0 to 700.
    const int left = std::clamp(frame.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) {
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
    }
}

namespace {

// The moves along x the main window may make: none, or any that leaves it in the area (where it
// fits) or brings it no further out.
struct Moves {
    int least = 0;
    int most = 0;
};

Moves movesOf(const QRect &available, const QRect &window, bool windowMovable) {
    if (!windowMovable) {
        return {};
    }
    if (window.width() <= available.width()) {
        // 0 always lies in the range. Area 0 to 999, window 100 to 599: from −100 to 400.
        return {std::min(0, available.left() - window.left()),
                std::max(0, available.right() - window.right())};
    }
    // A window wider than the area has one move only, its left edge onto the area's; clamping
    // turns every shift into it, 0 too.
    const int to = available.left() - window.left();
    return {to, to};
}

qint64 overlap(const QRect &a, const QRect &b) {
    const QRect common = a & b;
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

} // namespace

BesidePlacement placeBeside(const QRect &available, const QRect &window, const QRect &keepClear,
                            const QSize &view, int gap, bool windowMovable, const QRect &content) {
    const QRect clear = keepClear.isValid() ? keepClear : window;
    const QRect busy = content.isValid() ? content : window;
    const Moves moves = movesOf(available, window, windowMovable);
    const int width = view.width();
    const int y = std::clamp(window.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - view.height()));
    const auto inArea = [&](int x) {
        return std::max(available.left(), std::min(x, available.right() + 1 - width));
    };

    // The main window where it stands, at either end of its moves, and moved by just enough to
    // bring a side of it, of its content or of keepClear a gap from the area's edge.
    QList<int> shifts{0, moves.least, moves.most};
    // With the area's right edge at 999, an edge at 899, gap 10 and width 200, the first shift is
    // −110: the edge goes to 789 and the view fills 800 to 999.
    for (const QRect &edge : {window, busy, clear}) {
        shifts << available.right() - edge.right() - gap - width
               << available.left() + gap + width - edge.left();
    }
    // The defaulted comparison goes through the members in the order declared, so their order is
    // the ranking.
    struct Score {
        qint64 digits;
        qint64 content;
        qint64 window;
        int moved;
        auto operator<=>(const Score &) const = default;
    };
    std::optional<Score> best;
    BesidePlacement chosen{{inArea(window.right() + 1 + gap), y}, window.topLeft(), false};
    for (int shift : shifts) {
        shift = std::clamp(shift, moves.least, moves.most);
        const QPoint by(shift, 0);
        const QRect w = window.translated(by);
        const QRect c = clear.translated(by);
        const QRect b = busy.translated(by);
        // Right before left, so that the right side wins a tie.
        for (const int x : {w.right() + 1 + gap, b.right() + 1 + gap, c.right() + 1 + gap,
                            available.right() + 1 - width, w.left() - gap - width,
                            b.left() - gap - width, c.left() - gap - width, available.left()}) {
            // inArea() may push the view back over the main window; the overlaps are measured
            // after that.
            const QRect at(inArea(x), y, width, view.height());
            const Score score{overlap(at, c), overlap(at, b), overlap(at, w), std::abs(shift)};
            if (!best || score < *best) {
                best = score;
                chosen = {at.topLeft(), w.topLeft(), score.digits == 0};
            }
        }
    }
    return chosen;
}

QSize roomBeside(const QRect &available, const QRect &window, const QRect &keepClear, int gap,
                 bool windowMovable) {
    const QRect clear = keepClear.isValid() ? keepClear : window;
    const Moves moves = movesOf(available, window, windowMovable);
    // The window is taken as far left as it may go for the right side, and as far right for the
    // left side.
    const int right = available.right() - (clear.right() + moves.least) - gap;
    const int left = clear.left() + moves.most - gap - available.left();
    return {std::max({0, right, left}), available.height()};
}
