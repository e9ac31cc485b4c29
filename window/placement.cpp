// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

int axisPosition(int areaStart, int areaLength, int frameLength) {
    return frameLength <= areaLength ? areaStart + (areaLength - frameLength) / 2 : areaStart;
}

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
    const int left = std::clamp(frame.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) {
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
    }
}

namespace {

// One way to stand beside: the view's left edge and the main window's move along x.
struct Beside {
    int viewX = 0;
    int shift = 0;
};

// Of two ways, the one that moves the main window less; the first on a tie.
std::optional<Beside> lesserMove(std::optional<Beside> first, std::optional<Beside> second) {
    if (!first || (second && std::abs(second->shift) < std::abs(first->shift))) {
        return second;
    }
    return first;
}

} // namespace

BesidePlacement placeBeside(const QRect &available, const QRect &window, const QRect &keepClear,
                            const QSize &view, int gap, bool windowMovable) {
    const QRect clear = keepClear.isValid() ? keepClear : window;
    const int width = view.width();
    // The main window's moves allowed: none, or any that leaves it in the area (where it fits)
    // or brings it no further out.
    int least = 0;
    int most = 0;
    if (windowMovable) {
        if (window.width() <= available.width()) {
            least = std::min(0, available.left() - window.left());
            most = std::max(0, available.right() - window.right());
        } else {
            least = most = available.left() - window.left();
        }
    }

    // 1 and 2: beside the main window's frame.
    std::optional<Beside> right;
    if (const int needed = available.right() - window.right() - gap - width;
        std::min(0, needed) >= least) {
        const int shift = std::min(0, needed);
        right = Beside{window.right() + 1 + shift + gap, shift};
    }
    std::optional<Beside> left;
    if (const int needed = available.left() + gap + width - window.left();
        std::max(0, needed) <= most) {
        const int shift = std::max(0, needed);
        left = Beside{window.left() + shift - gap - width, shift};
    }
    std::optional<Beside> chosen = lesserMove(right, left);
    // 3: over the main window's side outside keepClear, at the area's edge.
    if (!chosen && width <= available.width()) {
        const int atRight = available.right() + 1 - width;
        if (const int needed = atRight - clear.right() - 1 - gap; std::min(0, needed) >= least) {
            right = Beside{atRight, std::min(0, needed)};
        }
        if (const int needed = available.left() + width + gap - clear.left();
            std::max(0, needed) <= most) {
            left = Beside{available.left(), std::max(0, needed)};
        }
        chosen = lesserMove(right, left);
    }
    // 4: on the side with the most room beside keepClear, the main window at the other edge.
    if (!chosen) {
        const int roomRight = available.right() - (clear.right() + least);
        const int roomLeft = clear.left() + most - available.left();
        chosen = roomRight >= roomLeft ? Beside{available.right() + 1 - width, least}
                                       : Beside{available.left(), most};
    }
    const int x =
        std::max(available.left(), std::min(chosen->viewX, available.right() + 1 - width));
    const int y = std::clamp(window.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - view.height()));
    return {{x, y}, window.topLeft() + QPoint(chosen->shift, 0)};
}
