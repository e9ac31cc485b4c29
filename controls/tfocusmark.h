// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

// A clearly visible focus mark: a black frame, two pixels wide, drawn around whichever control
// of the window has the keyboard focus, over everything else. Black on the window's gray is
// 5.3:1, where the style's own dotted mark in the highlight colour is barely seen. The mark
// takes no mouse events and no focus, and follows the focus from control to control. Its width
// grows with the window's zoom (setScale).
class TFocusMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 2;

    explicit TFocusMark(QWidget *window);

    // The control the mark stands around, or nullptr when it is hidden.
    QWidget *target() const { return target_; }

    void setScale(qreal scale);
    // The frame's width at the current scale: Width, times the scale.
    int frameWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QPointer<QWidget> target_;
    int width_ = Width;
};
