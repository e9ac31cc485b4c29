// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/task.h"
#include "window/zoom/tcontentscale.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The command line: `velmiro [--zahl N] [--basis B] [--zoom F] [--ueben [--schriftlich]
// [--stufe S] [--seed Z]]`, with --number, --base, --practice, --written and --level as English
// aliases, -h/--help and -v/--version; or `velmiro --arbeitsblatt FILE.pdf [--stufe S] [--seed Z]
// [--basis B] [--arten LISTE]
// [--aufgaben N] [--loesungen | --nur-loesungen [--rechenwege]] [--gruppen] [--ueberschreiben]`
// (--worksheet, --kinds, --tasks, --solutions, --solutions-only, --groups, --methods,
// --overwrite), which writes a worksheet without a window: the tasks, with --loesungen the
// solution sheet after them, with --nur-loesungen the solution sheet alone; --moodle FILE.xml,
// --gift FILE.txt and --qti FILE.zip write the same tasks as a question bank, beside the sheet or
// alone. N is read by the same parser as a pasted number, B is 3 .. 9, F a zoom factor from
// ZoomRange (a decimal point or comma, "1.5" or "1,5"). Qt's own options (-platform, -style,
// -display ...) are left to Qt. Reading the command line needs no display, so help, version and
// errors come without a window.
struct StartOptions {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::optional<int> zahl;
    QString zahlNote; // a negative --zahl: what it became, for the window to show
    std::optional<int> basis;
    std::optional<double> zoom;
    bool practice = false;
    bool written = false;        // practice written arithmetic
    std::optional<int> level;    // 1 .. 5
    std::optional<quint64> seed; // any 64-bit number
    QString worksheet;           // the PDF to write instead of opening the window
    QString moodle;              // the question bank as Moodle XML, instead of the window
    QString gift;                // the same as GIFT
    QString qti;                 // the same as a QTI 2.1 package
    std::optional<int> tasks;    // the worksheet's number of tasks
    // The worksheet's kinds (--arten/--kinds: the ids of the table of kinds, or groups of them,
    // separated by commas); none: every kind.
    QList<engine::TaskKind> kinds;
    bool solutions = false;
    bool solutionsOnly = false;
    bool groups = false;
    bool methods = false;
    bool overwrite = false;
    QString text; // the help, the version or the error, for the terminal
};

StartOptions readStartOptions(const QStringList &arguments);

// The factors --zoom takes: those of the window's zoom.
inline constexpr double MinZoom = TContentScale::MinFactor;
inline constexpr double MaxZoom = TContentScale::MaxFactor;

// Exit status for a command line that cannot be followed.
inline constexpr int BadArgumentsStatus = 2;
// Exit status when no display can be opened, or the worksheet could not be written.
inline constexpr int NoDisplayStatus = 1;
inline constexpr int NotWrittenStatus = 1;
