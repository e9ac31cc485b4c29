// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QTimer>

// A short message beside a control, such as why a pasted text was not read: drawn like a
// tooltip and heard by a screen reader, it stays for the time given. Unlike a tooltip it does
// not vanish when the window becomes active again, as it does right after a menu closes.
class TMessageTip : public QLabel {
    Q_OBJECT

public:
    explicit TMessageTip(QWidget *window);

    // Shows `message` with its top-left corner at `at` (global) for `milliseconds`, replacing
    // any message still shown.
    void showMessage(const QString &message, QPoint at, int milliseconds);
    // The window's zoom: the tooltip font and the margin times `factor`.
    void setScale(qreal factor);
    // A result (the score at the end of practice) stands out as the task did: in bold, at the
    // practice panel's text size times the zoom, on the panel's light card; a note does not.
    void setEmphasised(bool emphasised);
    // The widest the message may be; a longer text breaks into lines (0: no limit).
    void setWrapWidth(int width) { wrapWidth_ = width; }

private:
    void applyFont();
    void fitText();

    QTimer hide_;
    qreal factor_ = 1.0;
    bool emphasised_ = false;
    int wrapWidth_ = 0;
};
