// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/captions.h"

#include "window/windowcontrols.h"

#include "controls/tlabel.h"
#include "engine/zahl.h"
#include "window/fitting.h"
#include "window/numberrows.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// How far a label sized to its text keeps from the left and right edges of the client area.
constexpr int EdgeMargin = 4;

enum class Texts {
    Caption,    // the label's caption as it is
    EveryBasis, // the base row's caption for every base
    BasisWords, // its words alone: the base selector sits in the blanks after them
};

struct Clearance {
    const char *label;
    const char *coveredBy; // the control drawn over the label's right part; nullptr: the edge
    Texts texts;
};

constexpr Clearance Clearances[] = {
    {"LHex", "Hex", Texts::Caption},          {"LBin", "Bin", Texts::Caption},
    {"LDez", "Dez", Texts::Caption},          {"LBaseN", "BaseN", Texts::EveryBasis},
    {"LBaseN", "UpDownN", Texts::BasisWords}, {"Label1", "Label2", Texts::Caption},
    {"Label2", "LabelT", Texts::Caption},     {"Label6", nullptr, Texts::Caption},
    {"Label7", nullptr, Texts::Caption},
};

QStringList textsOf(const TLabel *label, Texts texts) {
    if (texts == Texts::Caption) {
        return {label->caption()};
    }
    QStringList captions;
    for (int b = engine::MinBasis; b <= engine::MaxBasis; ++b) {
        captions << basisCaption(b);
    }
    if (texts == Texts::BasisWords) {
        return {captions.front().left(captions.front().indexOf(QLatin1String("  ")))};
    }
    return captions;
}

// Where a label draws a text of the given advance width. A label sized to its text keeps its
// right edge when right-aligned and its left edge otherwise, whatever its box is before that.
int textLeft(const TLabel *label, int advance) {
    const QRect box = label->geometry();
    if (label->alignment() & Qt::AlignRight) {
        return box.right() + 1 - advance;
    }
    if (label->sizing() == TLabel::Sizing::Fixed && (label->alignment() & Qt::AlignHCenter)) {
        return box.left() + (box.width() - advance) / 2;
    }
    return box.left();
}

// The text's pixels end before the left edge of the control drawn over it. Only a text whose
// glyph bounds reach that edge is drawn to see where its pixels really end.
bool clearOf(const TLabel *label, const QStringList &texts, const QWidget *cover,
             const QFont &font) {
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
        const int left = textLeft(label, metrics.horizontalAdvance(text));
        return left + inkEndBound(metrics, text) <= cover->x() ||
               left + inkSpan(font, text).end <= cover->x();
    });
}

// The text's advance, the box of a label sized to it, stays inside the edge margins.
bool insideEdges(const TLabel *label, const QStringList &texts, const QRect &content, int margin,
                 const QFont &font) {
    const QFontMetrics metrics(font);
    return std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
        const int advance = metrics.horizontalAdvance(text);
        const int left = textLeft(label, advance);
        return left >= content.left() + margin && left + advance <= content.right() + 1 - margin;
    });
}

// The digits of d, each in a label sized to its text, stand so close that a digit's pixels end
// a column or two before the next digit's begin. They share one size, at which, whatever digits
// they show, each digit's pixels end before the next one's begin.
constexpr const char *DigitsOfD[] = {"LabelT", "LabelH", "LabelZ", "LabelE"};

void fitDigitsOfD(const WindowControls &controls) {
    std::vector<TLabel *> labels;
    for (const char *name : DigitsOfD) {
        auto *label = qobject_cast<TLabel *>(controls.named(name));
        if (!label) {
            return;
        }
        labels.push_back(label);
    }
    shrinkFontUntil(labels.front(), [&labels](const QFont &font) {
        static const QStringList Digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        const InkSpan ink = inkSpan(font, Digits);
        for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
            if (labels[i]->x() + ink.end > labels[i + 1]->x() + ink.first) {
                return false;
            }
        }
        return true;
    });
    for (TLabel *label : labels) {
        if (label->font() != labels.front()->font()) {
            label->setFont(labels.front()->font());
        }
    }
}

} // namespace

void fitCaptions(const WindowControls &controls, const QRect &content, qreal factor) {
    fitDigitsOfD(controls);
    const int margin = qRound(EdgeMargin * factor);
    for (const Clearance &rule : Clearances) {
        auto *label = qobject_cast<TLabel *>(controls.named(rule.label));
        const QWidget *cover = rule.coveredBy ? controls.named(rule.coveredBy) : nullptr;
        if (!label || (rule.coveredBy && !cover)) {
            continue;
        }
        const QStringList texts = textsOf(label, rule.texts);
        shrinkFontUntil(label, [&](const QFont &font) {
            return cover ? clearOf(label, texts, cover, font)
                         : insideEdges(label, texts, content, margin, font);
        });
    }
}
