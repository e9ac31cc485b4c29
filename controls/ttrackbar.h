// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>

// A horizontal slider with one change signal:
// - setPosition() from code clamps to the range and raises change() once when the position
//   really moves, not at all when it stays;
// - every move by the user (drag, click in the channel, arrow keys, Page Up/Down, Home/End,
//   the wheel) raises change(), also when the position ends where it was.
// The thumb is 10 pixels long and points upwards; no tick marks are drawn. A scale other than 1
// (the window's zoom) draws thumb and channel that much larger.
// While covered, a screen reader is told no position: the slider holds the number that a
// covered row hides. It still moves and changes as before.
class TTrackBar : public QSlider {
    Q_OBJECT

public:
    static constexpr int ThumbLength = 10;
    static constexpr int ThumbHeight = 19;

    explicit TTrackBar(QWidget *parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

    void setScale(qreal scale);
    qreal scale() const { return scale_; }
    // The thumb's length and height at the current scale.
    int thumbLength() const;
    int thumbHeight() const;

    void setCovered(bool covered);
    bool isCovered() const { return covered_; }

signals:
    void change();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal scale_ = 1.0;
    bool covered_ = false;
};
