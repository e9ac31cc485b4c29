// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

// Two stacked push halves with arrow glyphs. Releasing the left mouse button over the half that
// was pressed raises that half's click; while the half is held, the click repeats as long as
// the pointer stays on it: first after firstRepeatDelay, then every repeatInterval, counted
// from the press so that late timer events do not add up. The widget never takes the keyboard
// focus.
//
// A hold ends without a further click when the button is released anywhere, when the window is
// hidden, minimised, unmapped or deactivated (the release may then never arrive), and, where
// the platform reports the mouse buttons, at the first repeat that finds the left button up.
//
// A key can hold a half too (pressKey, releaseKey): one click at once, then the same repeat.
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
    bool isHeld() const { return pressed_ != Half::None; }

    void setRepeatTiming(int firstDelay, int interval);

    // The size of the arrow glyphs against the size they are drawn for; the window's zoom.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }

    // What a screen reader calls each half ("Zahl plus 1"), what its tooltip says and the key
    // that presses it, as a screen reader reports it ("Ctrl++").
    void setHalfNames(const QString &up, const QString &down);
    QString halfName(Half half) const { return half == Half::Up ? upName_ : downName_; }
    void setHalfHelp(Half half, const QString &toolTip, const QString &keyBinding);
    QString halfToolTip(Half half) const { return half == Half::Up ? upTip_ : downTip_; }
    QString halfKeyBinding(Half half) const { return half == Half::Up ? upKey_ : downKey_; }

    // Raises the half's click as a release over it does; for a screen reader's press action.
    void clickHalf(Half half);

    // A key held on a half: one click now, then the repeat until releaseKey(). Ignored while
    // the mouse holds a half.
    void pressKey(Half half);
    void releaseKey();

signals:
    void upClick();
    void downClick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void startHold(Half half, bool byKey);
    void scheduleRepeat();
    bool buttonStillDown() const;
    void cancelPress();

    Half pressed_ = Half::None;
    bool pointerOnPressed_ = false;
    bool byKey_ = false;
    bool platformReportsButtons_ = false;
    QBasicTimer repeat_;
    QElapsedTimer heldFor_;
    int repeats_ = 0;
    QPointer<QObject> watchedWindow_;
    QPointer<QObject> watchedHandle_;
    int firstRepeatDelay_ = DefaultFirstRepeatDelay;
    int repeatInterval_ = DefaultRepeatInterval;
    qreal scale_ = 1.0;
    QString upName_;
    QString downName_;
    QString upTip_;
    QString downTip_;
    QString upKey_;
    QString downKey_;
};
