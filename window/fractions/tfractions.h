// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/fractions/fractiontexts.h"

#include <QObject>

class QMenu;
class TFractionsView;
class TLabel;

// Fractions in every base: the view (TFractionsView) is made when it is first opened, by its
// key or a row menu's entry, and keeps what was typed while the program runs. It shows nothing
// of the window's number, so it stays open while a row is covered; but it converts any number
// typed into it, so it closes and is not offered while a practice task stands, whose answer it
// would give. A decimal made a fixed-point pattern or a float, in the formats the window keeps
// for the worked methods, becomes the window's number when the user adopts it.
class TFractions : public QObject {
    Q_OBJECT

public:
    explicit TFractions(QWidget *window);

    // From the keyboard: opens the view (the focus into its input line), or closes it.
    void toggle();
    void open();
    // Closes the view; false when it was not open.
    bool close();
    bool isOpen() const;
    // The row menu's entry.
    void addTo(QMenu *menu, TLabel *row, bool task);
    void setScale(qreal factor);
    // A practice task holds the number: the view closes and does not open until it ends.
    void setHeld(bool held);
    // The Qm.n format and the float format the ways to a pattern take, kept by the window.
    void setPointFormats(const PointFormats &formats);
    // From the keyboard: the pattern worked out becomes the window's number (or the view says
    // why not); nothing while the view is closed.
    void adopt();

    TFractionsView *view() const { return view_; }

signals:
    void announced(const QString &spoken);
    // A pattern adopted: the window moves the slider to it.
    void numberWanted(int zahl);
    // The user chose another format in the view: the window keeps it.
    void pointFormatsWanted(const PointFormats &formats);
    // The view was made: the window has the key router watch it for the view's keys.
    void viewMade(QWidget *view);

private:
    QWidget *window_;
    TFractionsView *view_ = nullptr;
    qreal scale_ = 1.0;
    bool held_ = false;
    PointFormats formats_;
};
