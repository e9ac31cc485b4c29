// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
