// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberrows.h"

#include "number_texts.h"
#include "tlabel.h"

#include <QCoreApplication>

namespace {

QString spoken(const QString &shown, bool decimal) {
    const QByteArray text = shown.toLatin1();
    const zaehlen::SpokenNumberT said =
        zaehlen::SpokenNumber({text.constData(), static_cast<std::size_t>(text.size())}, decimal);
    return QString::fromLatin1(said.view().data(), static_cast<qsizetype>(said.size()));
}

} // namespace

std::uint8_t NumberRows::baseOf(const QWidget *row, std::uint8_t basis) const {
    return row == Hex ? 16 : row == Bin ? 2 : row == BaseN ? basis : 10;
}

QString NumberRows::captionOf(const TLabel *row) const {
    QString caption = row->describedBy() ? row->describedBy()->spokenText() : QString();
    if (caption.endsWith(u':')) {
        caption.chop(1);
    }
    return caption;
}

QString NumberRows::titleOf(const TLabel *row, std::uint8_t basis) const {
    return row == BaseN ? QCoreApplication::translate("NumberRows", "Zahl zur Basis %1").arg(basis)
                        : captionOf(row);
}

QString spokenDecimal(const QString &shown) { return spoken(shown, true); }
QString spokenDigits(const QString &shown) { return spoken(shown, false); }

QString basisCaption(int base) {
    // The blanks make room for the arrows drawn over the caption: each language has as many as
    // its words need to end before the arrows and its numeral to start after them.
    return QCoreApplication::translate("NumberRows", "Basis (3..9):      %1").arg(base);
}
