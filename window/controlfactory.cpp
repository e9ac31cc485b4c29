// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controlfactory.h"

#include "controls/tlabel.h"
#include "controls/tspinbutton.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"
#include "window/captions.h"
#include "window/controltable.h"
#include "window/fitting.h"
#include "window/zaehlen1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <span>

using namespace ui;

namespace {

// Turns the table of controls into live child widgets of the window and finds them again
// afterwards. buildControls walks the table: create makes the widget for the entry's kind and
// connects its handlers, configure applies the settings shared between kinds, and the widget is
// appended to a list. That list keeps the table's order, so an index into one is an index into the
// other; named, heldByTask and rowsOf rest on this. Links between controls and the named members
// are resolved by name once the whole list stands. fitControls works on the finished set.
QString translated(const char *text) {
    return text ? QCoreApplication::translate(ControlsContext, text) : QString();
}

// The window becomes the parent and so owns the widget; callers hold plain pointers and must not
// delete them.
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
        // The argument goes in after translation, because the lookup needs the source text with
        // its placeholder still in it.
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
        track->setRange(0, engine::MaxZahl);
        track->setPageStep(TrackPageSize);
        track->setSingleStep(TrackLineSize);
        track->setPosition(0);
        // Connected last, so that setting the range and the start position above cannot run the
        // handler while later controls are still missing.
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
        upDown->setRange(engine::MinBasis, engine::MaxBasis);
        upDown->setPosition(engine::StartBasis);
        QObject::connect(upDown, &TUpDown::click, window, entry.onEvent);
        return upDown;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(translated(entry.text), window);
        // In a dialog an auto-default button would take the Enter key while it has the focus.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, window, entry.onEvent);
        return button;
    }
    }
    // Reached only for a kind without a case above. configure uses the widget untested, so a new
    // Kind needs its case here.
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
    // The cast gives null for other kinds, which skips them. upName decides for both halves: an
    // entry with only downName gets neither.
    if (auto *spin = qobject_cast<TSpinButton *>(widget); spin && entry.upName) {
        spin->setHalfNames(translated(entry.upName), translated(entry.downName));
    }
    // 0 keeps the font the widget already has, and the entry's bold is then ignored too.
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

// Null comes from an unknown name and from a widget of another class alike. The assertion stops on
// either in debug builds; where assertions are compiled out, the null is returned.
template <typename Control> Control *child(const WindowControls &made, const char *name) {
    auto *found = qobject_cast<Control *>(made.named(name));
    Q_ASSERT_X(found, "buildControls", name);
    return found;
}

// Gathers each number system's caption, number and check box into one NumberRow. The parts may
// stand anywhere in the table, since each finds its row by system. The casts are unchecked:
// Caption and Number may mark only labels, Check only check boxes.
NumberRows rowsOf(const WindowControls &made) {
    NumberRows::Array rows{};
    const auto slot = [&rows](engine::NumberSystem system) -> NumberRow & {
        NumberRow &row = rows[static_cast<std::size_t>(system)];
        row.system = system;
        return row;
    };
    std::size_t index = 0;
    for (const ControlSpec &entry : controls()) {
        // Table and list advance in step, so this must run for every entry, also those that belong
        // to no row.
        QWidget *widget = made.all[index++];
        switch (entry.rowPart) {
        case RowPart::Caption:
            slot(entry.row).caption = static_cast<TLabel *>(widget);
            break;
        case RowPart::Number:
            slot(entry.row).number = static_cast<TLabel *>(widget);
            break;
        case RowPart::Check:
            slot(entry.row).check = static_cast<QCheckBox *>(widget);
            break;
        case RowPart::None:
            break;
        }
    }
    return NumberRows(rows);
}

} // namespace

QWidget *WindowControls::named(std::string_view name) const {
    const std::span<const ControlSpec> table = controls();
    // Bounded by both lengths, as the list is shorter than the table until buildControls is
    // through: with three widgets made, the fourth entry's name gives null.
    for (std::size_t i = 0; i < table.size() && i < all.size(); ++i) {
        if (name == table[i].name) {
            return all[i];
        }
    }
    return nullptr;
}

std::vector<QWidget *> WindowControls::heldByTask() const {
    std::vector<QWidget *> held;
    const std::span<const ControlSpec> table = controls();
    for (std::size_t i = 0; i < table.size() && i < all.size(); ++i) {
        if (table[i].heldByTask) {
            held.push_back(all[i]);
        }
    }
    return held;
}

WindowControls buildControls(TZaehlen *window) {
    WindowControls made{};
    QWidget *previousInTabOrder = nullptr;
    for (const ControlSpec &entry : controls()) {
        QWidget *widget = create(window, entry);
        configure(widget, entry);
        // Exactly one widget for each entry, in order; skipping one would shift all later lookups
        // by index.
        made.all.push_back(widget);
        // Chains neighbours in pairs and passes over what takes no focus: for A, an unfocusable
        // label and B, the call is setTabOrder(A, B).
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previousInTabOrder) {
                QWidget::setTabOrder(previousInTabOrder, widget);
            }
            previousInTabOrder = widget;
        }
    }
    // A second pass, because a label may be described by one that stands further down in the
    // table. Both ends must be labels.
    for (const ControlSpec &entry : controls()) {
        if (entry.describedBy) {
            child<TLabel>(made, entry.name)->setDescribedBy(child<TLabel>(made, entry.describedBy));
        }
    }
    made.LDez = child<TLabel>(made, "LDez");
    made.LBin = child<TLabel>(made, "LBin");
    made.LHex = child<TLabel>(made, "LHex");
    made.LBaseN = child<TLabel>(made, "LBaseN");
    made.Dez = child<TLabel>(made, "Dez");
    made.Bin = child<TLabel>(made, "Bin");
    made.Hex = child<TLabel>(made, "Hex");
    made.BaseN = child<TLabel>(made, "BaseN");
    made.Label1 = child<TLabel>(made, "Label1");
    made.Label2 = child<TLabel>(made, "Label2");
    made.LabelT = child<TLabel>(made, "LabelT");
    made.LabelH = child<TLabel>(made, "LabelH");
    made.LabelZ = child<TLabel>(made, "LabelZ");
    made.LabelE = child<TLabel>(made, "LabelE");
    made.CheckDez = child<QCheckBox>(made, "CheckDez");
    made.CheckBin = child<QCheckBox>(made, "CheckBin");
    made.CheckHex = child<QCheckBox>(made, "CheckHex");
    made.CheckBaseN = child<QCheckBox>(made, "CheckBaseN");
    made.TrackZahl = child<TTrackBar>(made, "TrackZahl");
    made.UpDownN = child<TUpDown>(made, "UpDownN");
    made.SpinButton1 = child<TSpinButton>(made, "SpinButton1");
    made.SpinButton2 = child<TSpinButton>(made, "SpinButton2");
    made.SpinT = child<TSpinButton>(made, "SpinT");
    made.SpinH = child<TSpinButton>(made, "SpinH");
    made.SpinZ = child<TSpinButton>(made, "SpinZ");
    made.SpinE = child<TSpinButton>(made, "SpinE");
    made.Reset = child<QPushButton>(made, "Reset");
    made.Ende = child<QPushButton>(made, "Ende");
    made.rows = rowsOf(made);
    return made;
}

void fitControls(const WindowControls &c, const QRect &content, qreal factor) {
    using namespace engine;
    shrinkFontToFit(c.Dez, {DezShape});
    shrinkFontToFit(c.Hex, {HexShape});
    shrinkFontToFit(c.Bin, {BinShape});
    // The base can change after fitting, so the shapes of bases 3 to 9 are all given at once.
    shrinkFontToFit(c.BaseN, {BaseNShape(3), BaseNShape(4), BaseNShape(5), BaseNShape(6),
                              BaseNShape(7), BaseNShape(8), BaseNShape(9)});
    QWidget *window = c.LDez->parentWidget();
    fitCaptions(c, content.isEmpty() ? window->rect() : content, factor);
}
