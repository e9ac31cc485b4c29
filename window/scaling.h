// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QProxyStyle>
#include <QRect>

class QMenu;

// What a zoom factor does to a box and to the fonts of windows of their own. The zoom
// (zoom/TContentScale) sends its factor to every feature; these are what a feature scales by it.

// A box of the designed layout at a factor, its edges rounded, moved by `offset`.
QRect scaledBox(const QRect &designed, qreal factor, QPoint offset = {});
// A desktop font (a menu's, a tooltip's) at the window's zoom: its size times `factor`.
QFont zoomedFont(QFont font, qreal factor);
// A menu and the submenus it holds in the font of the desktop's menus at the window's zoom. The
// menus are windows of their own and do not take the main window's font.
void zoomMenu(QMenu *menu, qreal factor);

// The check boxes' and radio buttons' indicators at a factor: the style draws them to fill the
// size given. At factor 1 the buttons keep the application's style.
class TIndicatorStyle : public QProxyStyle {
public:
    explicit TIndicatorStyle(QObject *owner);

    qreal factor() const { return factor_; }
    // Sets the factor and gives the style to each check box and radio button in `within`, or
    // the application's style back at factor 1.
    void scale(QWidget *within, qreal factor);

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;

private:
    qreal factor_ = 1.0;
};
