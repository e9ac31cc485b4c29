// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

// A digit of any base up to 16 as the rows write it: 0 .. 9, then A .. F.
QChar digitChar(unsigned digit);

// A decimal number as the decimal row groups it: 16'777'215.
QString groupedDecimal(qint64 value);
// The same with the minus sign U+2212 that typesetting uses, for text a user reads: "−8'388'608".
QString signedDecimal(qint64 value);

// A digit's value as a worked step writes it: the number, and above 9 its letter too
// ("11 (B)").
QString digitValue(unsigned digit);
