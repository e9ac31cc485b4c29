// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QWidget>

// Two stacked push halves with arrow glyphs. Releasing the left mouse button over the half that
// was pressed raises that half's click; while the half is held, the click repeats as long as
// the pointer stays on it: first after firstRepeatDelay, then every repeatInterval. The widget
// never takes the keyboard focus.
class TSpinButton : public QWidget {
    Q_OBJECT

public:
    enum class Half { None, Up, Down };

    static constexpr int DefaultFirstRepeatDelay = 400; // milliseconds
    static constexpr int DefaultRepeatInterval = 100;   // milliseconds

    explicit TSpinButton(QWidget *parent = nullptr);

    QRect halfRect(Half half) const;
    Half halfAt(QPoint point) const;
    // The half held down with the pointer on it, drawn sunken; None when there is none.
    Half sunkenHalf() const { return pointerOnPressed_ ? pressed_ : Half::None; }

    void setRepeatTiming(int firstDelay, int interval);

    // What a screen reader calls each half, e.g. "Zahl plus 1".
    void setHalfNames(const QString &up, const QString &down);
    QString halfName(Half half) const { return half == Half::Up ? upName_ : downName_; }

    // Raises the half's click as a release over it does; for a screen reader's press action.
    void clickHalf(Half half);

signals:
    void upClick();
    void downClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void cancelPress();

    Half pressed_ = Half::None;
    bool pointerOnPressed_ = false;
    QBasicTimer repeat_;
    int firstRepeatDelay_ = DefaultFirstRepeatDelay;
    int repeatInterval_ = DefaultRepeatInterval;
    QString upName_;
    QString downName_;
};
