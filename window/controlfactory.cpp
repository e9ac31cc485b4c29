// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlfactory.h"

#include "captions.h"
#include "controls.h"
#include "fitting.h"
#include "tlabel.h"
#include "tspinbutton.h"
#include "ttrackbar.h"
#include "tupdown.h"
#include "zaehlen1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

using namespace zaehlen1;

namespace {

QString translated(const char *text) {
    return text ? QCoreApplication::translate(ControlsContext, text) : QString();
}

QWidget *create(TZaehlen *window, const ControlSpec &entry) {
    switch (entry.kind) {
    case Kind::Label: {
        auto *label = new TLabel(window);
        label->setAlignment(entry.alignment | Qt::AlignTop);
        if (entry.background != NoColour) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, QColor::fromRgb(entry.background));
            label->setPalette(colours);
            label->setAutoFillBackground(true);
        }
        QString caption = translated(entry.text);
        if (entry.argument) {
            caption = caption.arg(QString::fromUtf8(entry.argument));
        }
        label->setCaption(caption);
        return label;
    }
    case Kind::CheckBox: {
        auto *box = new QCheckBox(window);
        box->setChecked(true);
        QObject::connect(box, &QCheckBox::clicked, window, entry.onEvent);
        return box;
    }
    case Kind::TrackBar: {
        auto *track = new TTrackBar(window);
        track->setRange(0, zaehlen::MaxZahl);
        track->setPageStep(TrackPageSize);
        track->setSingleStep(TrackLineSize);
        track->setPosition(0);
        QObject::connect(track, &TTrackBar::change, window, entry.onEvent);
        return track;
    }
    case Kind::SpinButton: {
        auto *spin = new TSpinButton(window);
        QObject::connect(spin, &TSpinButton::upClick, window, entry.onEvent);
        QObject::connect(spin, &TSpinButton::downClick, window, entry.onDown);
        return spin;
    }
    case Kind::UpDown: {
        auto *upDown = new TUpDown(window);
        upDown->setRange(zaehlen::MinBasis, zaehlen::MaxBasis);
        upDown->setPosition(zaehlen::StartBasis);
        QObject::connect(upDown, &TUpDown::click, window, entry.onEvent);
        return upDown;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(translated(entry.text), window);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, window, entry.onEvent);
        return button;
    }
    }
    return nullptr;
}

void configure(QWidget *widget, const ControlSpec &entry) {
    widget->setObjectName(QLatin1StringView(entry.name));
    if (entry.accessibleName) {
        widget->setAccessibleName(translated(entry.accessibleName));
    }
    if (entry.tip) {
        widget->setToolTip(translated(entry.tip));
    }
    if (auto *spin = qobject_cast<TSpinButton *>(widget); spin && entry.upName) {
        spin->setHalfNames(translated(entry.upName), translated(entry.downName));
    }
    if (entry.fontPixels != 0) {
        QFont controlFont = widget->font();
        controlFont.setPixelSize(entry.fontPixels);
        controlFont.setBold(entry.bold);
        widget->setFont(controlFont);
    }
    widget->setGeometry(entry.geometry);
    if (auto *label = qobject_cast<TLabel *>(widget)) {
        label->setSizing(entry.sizing);
        label->setSpeaker(entry.speaker);
    }
}

template <typename Control> Control *child(const QWidget *window, const char *name) {
    auto *found = window->findChild<Control *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(found, "buildControls", name);
    return found;
}

} // namespace

WindowControls buildControls(TZaehlen *window) {
    QWidget *previousInTabOrder = nullptr;
    for (const ControlSpec &entry : controls()) {
        QWidget *widget = create(window, entry);
        configure(widget, entry);
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousInTabOrder) {
                QWidget::setTabOrder(previousInTabOrder, widget);
            }
            previousInTabOrder = widget;
        }
    }
    for (const ControlSpec &entry : controls()) {
        if (entry.describedBy) {
            child<TLabel>(window, entry.name)
                ->setDescribedBy(child<TLabel>(window, entry.describedBy));
        }
    }
    return {
        child<TLabel>(window, "LDez"),         child<TLabel>(window, "LBin"),
        child<TLabel>(window, "LHex"),         child<TLabel>(window, "LBaseN"),
        child<TLabel>(window, "Dez"),          child<TLabel>(window, "Bin"),
        child<TLabel>(window, "Hex"),          child<TLabel>(window, "BaseN"),
        child<TLabel>(window, "Label1"),       child<TLabel>(window, "Label2"),
        child<TLabel>(window, "LabelT"),       child<TLabel>(window, "LabelH"),
        child<TLabel>(window, "LabelZ"),       child<TLabel>(window, "LabelE"),
        child<QCheckBox>(window, "CheckDez"),  child<QCheckBox>(window, "CheckBin"),
        child<QCheckBox>(window, "CheckHex"),  child<QCheckBox>(window, "CheckBaseN"),
        child<TTrackBar>(window, "TrackZahl"), child<TUpDown>(window, "UpDownN"),
        child<QPushButton>(window, "Reset"),   child<QPushButton>(window, "Ende"),
    };
}

void fitControls(const WindowControls &c, const QRect &content, qreal factor) {
    using namespace zaehlen;
    shrinkFontToFit(c.Dez, {DezShape});
    shrinkFontToFit(c.Hex, {HexShape});
    shrinkFontToFit(c.Bin, {BinShape});
    shrinkFontToFit(c.BaseN, {BaseNShape(3), BaseNShape(4), BaseNShape(5), BaseNShape(6),
                              BaseNShape(7), BaseNShape(8), BaseNShape(9)});
    QWidget *window = c.LDez->parentWidget();
    fitCaptions(window, content.isEmpty() ? window->rect() : content, factor);
}
