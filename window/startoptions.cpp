// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startoptions.h"

#include "build_settings.h"
#include "engine/levels.h"
#include "engine/practice.h"
#include "engine/task_kinds.h"
#include "engine/task_set.h"
#include "engine/zahl.h"
#include "window/language.h"
#include "window/practice/practicetexts.h"
#include "window/readnumber.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

// Options that Qt's application object reads itself; they must not count as unknown here.
const char *const QtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                          "platformtheme",   "plugin",
                                          "qwindowgeometry", "qwindowicon",
                                          "qwindowtitle",    "style",
                                          "stylesheet",      "display",
                                          "geometry",        "title",
                                          "session",         "qmljsdebugger"};
// These are registered without a value. An option that takes one must stand in the list above
// instead, or its value would be left over as a positional argument and be refused as unexpected.
const char *const QtOptionsWithoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The command line's texts: in the user's language, before the application object exists.
QString say(const char *text) { return translated("StartOptions", text); }

// A set of kinds is a number with one bit for each kind, so sets are joined with |. This one holds
// just two kinds and is narrower than the group "vorzeichen", which gathers the conversions of the
// whole Signed unit.
engine::TaskKindSet twosComplementKinds() {
    return engine::KindBit(engine::TaskKind::SignedToBinary) |
           engine::KindBit(engine::TaskKind::BinaryToSigned);
}

// The kinds of a unit of levels posed by a sitting's generator.
engine::TaskKindSet unitKinds(engine::LevelUnit unit, engine::SittingTasks sitting) {
    engine::TaskKindSet kinds = 0;
    for (const engine::TaskKindRow &row : engine::TaskKinds()) {
        // A kind belongs to the unit of its lowest level, even if it is posed on higher ones too.
        // Where no row fits, the set stays 0, which kindsHelp and readKinds take as a group that
        // is not offered.
        if (row.sitting == sitting && engine::UnitOf(row.lowestLevel) == unit) {
            kinds |= engine::KindBit(row.kind);
        }
    }
    return kinds;
}
// Leaves out the written arithmetic, whose kinds belong to SittingTasks::Columns and have the
// group "schriftlich" to themselves.
engine::TaskKindSet unitConversions(engine::LevelUnit unit) {
    return unitKinds(unit, engine::SittingTasks::Conversions);
}

// The kinds --arten takes: each kind by the stable id of its row in the table of kinds, and
// these groups by a German or an English name. A group of a unit that poses nothing yet is
// not offered.
struct KindGroup {
    // Both names must be in lower case, because readKinds compares them with input it has lowered.
    const char *german;
    const char *english;
    // A function and not a stored set: the kinds are gathered from the table of kinds at the time
    // of the call, so a new row there joins its group without a change here. The lambdas below
    // capture nothing and so convert to this pointer.
    engine::TaskKindSet (*kinds)();
    // The source text, marked for translation; kindsHelp translates it through say() when the help
    // is built.
    const char *what;
};
// Groups may overlap, as "zweierkomplement" and "vorzeichen" may, since readKinds joins their
// bits. A name equal to the id of a row would select that row and the group together, so new names
// should differ from the ids.
const KindGroup KindGroups[] = {
    {"umwandeln", "conversions", [] { return unitConversions(engine::LevelUnit::Conversions); },
     QT_TRANSLATE_NOOP("StartOptions", "die Umwandlungen der Stufen 1 bis 5")},
    {"zweierkomplement", "twos-complement", twosComplementKinds,
     QT_TRANSLATE_NOOP("StartOptions", "beide Arten zum Zweierkomplement (Stufen 6 und 7)")},
    {"vorzeichen", "signed", [] { return unitConversions(engine::LevelUnit::Signed); },
     QT_TRANSLATE_NOOP("StartOptions",
                       "alle Arten zu Zahlen mit Vorzeichen und zum Rechenwerk (Stufen 6 und 7)")},
    {"codes", "codes", [] { return unitConversions(engine::LevelUnit::Codes); },
     QT_TRANSLATE_NOOP("StartOptions", "alle Arten zu Zeichen und Codes (Stufe 8)")},
    {"kommazahlen", "points", [] { return unitConversions(engine::LevelUnit::Points); },
     QT_TRANSLATE_NOOP("StartOptions", "alle Arten zu Kommazahlen (Stufe 9)")},
    {"schriftlich", "written", [] { return engine::KindsOf(engine::SittingTasks::Columns); },
     QT_TRANSLATE_NOOP("StartOptions", "schriftliches Rechnen: Addition, Subtraktion, "
                                       "Multiplikation und Division (Stufen 1 bis 5)")},
    {"alle", "all", [] { return engine::AllTaskKinds; },
     QT_TRANSLATE_NOOP("StartOptions", "alle Arten, wie ohne --arten")},
};

// Works in two passes: the first finds the widest name among kinds and groups, the second prints
// both lists with their descriptions starting in the same column.
QString kindsHelp() {
    const auto groupNames = [](const KindGroup &group) {
        return QStringLiteral("%1, %2").arg(QLatin1String(group.german),
                                            QLatin1String(group.english));
    };
    qsizetype width = 0;
    for (const engine::TaskKindRow &row : engine::TaskKinds()) {
        // The ids are read as Latin-1, one byte to a character, so strlen gives a width that can
        // be compared with the size of the group names.
        width = std::max(width, qsizetype(std::strlen(row.id)));
    }
    for (const KindGroup &group : KindGroups) {
        // The same test stands in the printing loop; a group skipped there but measured here would
        // widen the column for nothing. readKinds refuses the name of such a group as unknown,
        // because it adds no bits.
        if (group.kinds() == 0) {
            continue;
        }
        width = std::max(width, groupNames(group).size());
    }
    QString help = QStringLiteral("\n") +
                   say(QT_TRANSLATE_NOOP("StartOptions", "Arten für --arten (durch Kommas "
                                                         "getrennt):")) +
                   QStringLiteral("\n");
    for (const TaskKindText &kind : taskKindTexts()) {
        // A negative field width makes arg() pad on the right. With a width of 33, the length of
        // "zweierkomplement, twos-complement", the 9 characters of "alle, all" get 24 spaces. The
        // names of kinds are translated in the worksheet's context, so they do not go through
        // say().
        help += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(engine::KindRow(kind.kind).id), -int(width))
                    .arg(translated("WorksheetTexts", kind.name));
    }
    for (const KindGroup &group : KindGroups) {
        if (group.kinds() == 0) {
            continue;
        }
        help +=
            QStringLiteral("  %1  %2\n").arg(groupNames(group), -int(width)).arg(say(group.what));
    }
    return help;
}

// The kinds of --arten's values (each a list separated by commas), in the order of the table
// of kinds; all of them as none, which is how the sheet says "alle Arten". The first name that
// is no kind, or an empty one, where one is.
struct ReadKinds {
    // Empty in two cases: all kinds were asked for, or a name was unknown. Look at unknown first.
    QList<engine::TaskKind> kinds;
    // Holds the name as the user wrote it, without the spaces around it; an empty string is a
    // missing name between commas, which differs from no value at all.
    std::optional<QString> unknown;
};
// Collects the bits of the names from the table of kinds and from the groups, stops at the first
// name that adds none, and turns the bits back into a list at the end.
ReadKinds readKinds(const QStringList &values) {
    ReadKinds read;
    engine::TaskKindSet asked = 0;
    for (const QString &value : values) {
        // split() keeps empty parts: "codes,,alle" gives "codes", "" and "alle". The empty one
        // matches nothing and is returned as unknown.
        for (const QString &given : value.split(u',')) {
            // Case and surrounding spaces do not count, so " Codes" is read as "codes".
            const QString name = given.trimmed().toLower();
            engine::TaskKindSet kinds = 0;
            for (const engine::TaskKindRow &row : engine::TaskKinds()) {
                kinds |= name == QLatin1String(row.id) ? engine::KindBit(row.kind) : 0;
            }
            for (const KindGroup &group : KindGroups) {
                // A group with the same German and English name, such as "codes", is matched once
                // by this one condition.
                if (name == QLatin1String(group.german) || name == QLatin1String(group.english)) {
                    kinds |= group.kinds();
                }
            }
            // Also reached by the name of a group whose set is 0, which the help does not list
            // either.
            if (kinds == 0) {
                read.unknown = given.trimmed();
                return read;
            }
            // As bits, a kind named twice, or named alone and again through a group, counts once.
            asked |= kinds;
        }
    }
    // The full set leaves the list empty, whether it came from "alle" or from names that together
    // cover it.
    if (asked != engine::AllTaskKinds) {
        // Walking the table and not the input gives the table's order: two lists with the same
        // names in another order yield the same result.
        for (const engine::TaskKindRow &row : engine::TaskKinds()) {
            if (asked & engine::KindBit(row.kind)) {
                read.kinds.append(row.kind);
            }
        }
    }
    return read;
}

// Puts together the usage lines, the options, the kinds and a pointer to the manual page. The
// parser's own help is not used: its options are declared without descriptions, so a new option
// needs a row here to appear.
QString helpText() {
    QString help =
        say(QT_TRANSLATE_NOOP("StartOptions",
                              "Aufruf: velmiro [--zahl N] [--basis B] [--zoom F] [--ueben "
                              "[--schriftlich] [--stufe S] [--seed Z]]")) +
        QStringLiteral("\n") +
        say(QT_TRANSLATE_NOOP("StartOptions",
                              "       velmiro --arbeitsblatt DATEI.pdf [--stufe S] [--seed Z] "
                              "[--basis B] [--arten LISTE] [--aufgaben N] [--loesungen | "
                              "--nur-loesungen [--rechenwege]] [--gruppen] [--ueberschreiben]")) +
        QStringLiteral("\n") +
        say(QT_TRANSLATE_NOOP(
            "StartOptions",
            "       velmiro --moodle DATEI.xml | --gift DATEI.txt | --qti DATEI.zip [--stufe S] "
            "[--seed Z] [--basis B] [--arten LISTE] [--aufgaben N] [--ueberschreiben]")) +
        QStringLiteral("\n\n") +
        say(QT_TRANSLATE_NOOP(
            "StartOptions", "Zeigt eine Zahl von 0 bis 16'777'215 zugleich zur Basis N (3 bis 9), "
                            "hexadezimal, binär und dezimal.")) +
        QStringLiteral("\n\n") + say(QT_TRANSLATE_NOOP("StartOptions", "Optionen:")) +
        QStringLiteral("\n");
    // The limits are written out in these texts, such as 0,5 bis 5 for the zoom and 1 bis 60 for
    // the tasks, while the checks use constants such as MinZoom and engine::MaxSetTasks. A change
    // to a constant therefore needs the text here, the error message and their translations
    // changed too.
    const struct {
        const char *names;
        const char *what;
    } rows[] = {
        {QT_TRANSLATE_NOOP("StartOptions", "--zahl N, --number N"),
         QT_TRANSLATE_NOOP(
             "StartOptions",
             "Mit der Zahl <N> beginnen: dezimal (1000000 oder 1'000'000), hexadezimal (#ABCDEF, "
             "0xABCDEF, ABCDEFh) oder binär (0b1010); negativ mit Minus (-5) als "
             "Zweierkomplement in 8, 16 oder 24 Bit.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--basis B, --base B"),
         QT_TRANSLATE_NOOP("StartOptions", "Mit der Basis <B> beginnen, 3 bis 9 (sonst 7).")},
        {"--zoom F",
         QT_TRANSLATE_NOOP("StartOptions",
                           "Mit dem Zoomfaktor <F> beginnen, 0,5 bis 5 (sonst 1); kleiner, wo "
                           "das Fenster sonst nicht auf den Bildschirm passt.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--ueben, --practice"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Mit dem Üben beginnen, auf Stufe 1 oder der von --stufe.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--schriftlich, --written"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Beim Üben schriftlich rechnen: Addition, Subtraktion, Multiplikation "
                           "und Division mit Rest zur Basis N, hexadezimal und binär (Stufen 1 "
                           "bis 5).")},
        {QT_TRANSLATE_NOOP("StartOptions", "--stufe S, --level S"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Üben auf Stufe <S>, 1 bis 5: Zahlen bis 15, 255, 4'095, 65'535 oder "
                           "16'777'215; 6 und 7: Zahlen mit Vorzeichen in 8 und 16 Bit "
                           "(Zweierkomplement, Vorzeichen und Betrag, Einerkomplement) und das "
                           "Rechenwerk (Flags, Ergebnis ohne und mit Vorzeichen); 8: Zeichen und "
                           "Codes; 9: Kommazahlen (sonst 1).")},
        {QT_TRANSLATE_NOOP("StartOptions", "--seed Z"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Die Aufgaben aus der Zahl <Z> (0 bis 18'446'744'073'709'551'615) "
                           "ziehen: dieselbe Zahl gibt dieselben Aufgaben.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--arbeitsblatt DATEI, --worksheet DATEI"),
         QT_TRANSLATE_NOOP(
             "StartOptions",
             "Ein Arbeitsblatt mit Aufgaben als PDF in <DATEI> schreiben und "
             "beenden, ohne Fenster. Papier nach dem Gebietsschema: Letter in den USA, sonst "
             "A4. Stufe, Startwert und Basis wie beim Üben; ohne --seed ein zufälliger, den "
             "das Blatt nennt. Eine vorhandene Datei wird nur ersetzt, wenn sie ein "
             "unverändertes PDF von Velmiro ist, sonst nur mit --ueberschreiben.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--moodle DATEI"),
         QT_TRANSLATE_NOOP(
             "StartOptions",
             "Die Aufgaben des Arbeitsblatts als Fragensammlung im Format Moodle XML in <DATEI> "
             "schreiben, zum Import in eine Lernplattform: mit den Hilfen als Hinweisen, geprüft "
             "wie beim Üben. Mit denselben Optionen wie das Arbeitsblatt, auch zusammen mit "
             "--arbeitsblatt (dann mit denselben Aufgaben); eine vorhandene Datei wird nur "
             "ersetzt, wenn sie eine unveränderte Fragensammlung von Velmiro ist, sonst nur mit "
             "--ueberschreiben.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--gift DATEI"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Dasselbe im Textformat GIFT, ohne die Hinweise (die behält Moodle "
                           "XML).")},
        {QT_TRANSLATE_NOOP("StartOptions", "--qti DATEI"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Dasselbe als Paket QTI 2.1 (ZIP), etwa für OPAL: eine Textlücke je "
                           "Aufgabe, die jede Schreibweise genau so annimmt, ohne Hinweise.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--aufgaben N, --tasks N"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "<N> Aufgaben auf dem Arbeitsblatt, 1 bis 60 (sonst 12).")},
        {QT_TRANSLATE_NOOP("StartOptions", "--arten LISTE, --kinds LISTE"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Auf dem Arbeitsblatt nur Aufgaben dieser Arten, durch Kommas getrennt "
                           "(unten); sonst alle Arten der Stufe, auf den Stufen 1 bis 5 auch "
                           "schriftliches Rechnen.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--loesungen, --solutions"),
         QT_TRANSLATE_NOOP("StartOptions", "Ein Lösungsblatt anhängen.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--nur-loesungen, --solutions-only"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Nur das Lösungsblatt schreiben, ohne die Seiten der Aufgaben (ohne "
                           "--loesungen und --nur-loesungen nur die Aufgaben).")},
        {QT_TRANSLATE_NOOP("StartOptions", "--gruppen, --groups"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Zwei Gruppen, A und B: andere Aufgaben derselben Arten, Basen und "
                           "Stufe, die Gruppe B aus einem vom Startwert abgeleiteten; ein "
                           "Lösungsblatt für beide.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--rechenwege, --methods"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Auf dem Lösungsblatt den Rechenweg jeder Aufgabe zeigen.")},
        {QT_TRANSLATE_NOOP("StartOptions", "--ueberschreiben, --overwrite"),
         QT_TRANSLATE_NOOP("StartOptions",
                           "Eine vorhandene gewöhnliche Datei ersetzen, auch wenn sie kein PDF "
                           "von Velmiro ist oder seither verändert wurde; einen Ordner, ein "
                           "Gerät oder einen Verweis nie.")},
        {"-h, --help", QT_TRANSLATE_NOOP("StartOptions", "Diese Hilfe zeigen und beenden.")},
        {"-v, --version", QT_TRANSLATE_NOOP("StartOptions", "Die Version zeigen und beenden.")},
    };
    for (const auto &row : rows) {
        // The form of arg() with two strings fills both places in one pass, so a percent sign
        // inside a text is not taken for a place to fill.
        help += QStringLiteral("  %1\n      %2\n").arg(say(row.names), say(row.what));
    }
    help += kindsHelp();
    help += QStringLiteral("\n") +
            say(QT_TRANSLATE_NOOP("StartOptions", "Die Tasten im Fenster nennt „man velmiro“.")) +
            QStringLiteral("\n");
    return help;
}

// A factor written with a decimal point or a decimal comma, in the zoom's range.
std::optional<double> zoomFactor(const QString &given) {
    static const QRegularExpression decimal(QStringLiteral("^\\s*[0-9]+([.,][0-9]+)?\\s*$"));
    if (!decimal.match(given).hasMatch()) {
        return std::nullopt;
    }
    QString written = given.trimmed();
    written.replace(u',', u'.');
    bool read = false;
    const double factor = written.toDouble(&read);
    // Both ends of the range are allowed.
    if (!read || factor < MinZoom || factor > MaxZoom) {
        return std::nullopt;
    }
    return factor;
}

// Starts from fresh options, so nothing read before the fault reaches the caller along with the
// error. The text is ready to print: the reason, then the pointer to --help, each on its own line.
StartOptions failed(const QString &why) {
    StartOptions options;
    options.action = StartOptions::Action::Error;
    options.text = QStringLiteral("velmiro: %1\n%2\n")
                       .arg(why, say(QT_TRANSLATE_NOOP("StartOptions", "Mehr mit --help.")));
    return options;
}

} // namespace

// Parses the whole line first, then checks it step by step and returns at the first fault, so the
// order of the steps decides which message a line with several faults gets. Nothing is printed
// here: help, version and errors go back as an action with a text. The first argument must be the
// program's name, which QCommandLineParser skips.
StartOptions readStartOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    // Makes -zahl mean --zahl. In Qt's default mode a single dash starts a row of one-letter
    // options, so -zahl would be taken as -z with more letters, and Qt's own options in their
    // usual form, such as -platform, would not be recognised.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A plain option and not addHelpOption(), and the parser is run by parse() and not process():
    // so Qt neither prints its own help nor ends the program.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The third argument, the name of the value, is what makes an option take a value; the empty
    // second one is the description, which helpText() supplies instead.
    const QCommandLineOption zahl({QStringLiteral("zahl"), QStringLiteral("number")}, QString(),
                                  QStringLiteral("N"));
    const QCommandLineOption basis({QStringLiteral("basis"), QStringLiteral("base")}, QString(),
                                   QStringLiteral("B"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("F"));
    const QCommandLineOption practice(
        QStringList{QStringLiteral("ueben"), QStringLiteral("practice")});
    const QCommandLineOption written(
        QStringList{QStringLiteral("schriftlich"), QStringLiteral("written")});
    const QCommandLineOption level({QStringLiteral("stufe"), QStringLiteral("level")}, QString(),
                                   QStringLiteral("S"));
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("Z"));
    const QCommandLineOption worksheet(
        {QStringLiteral("arbeitsblatt"), QStringLiteral("worksheet")}, QString(),
        QStringLiteral("FILE"));
    const QCommandLineOption moodle(QStringLiteral("moodle"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption gift(QStringLiteral("gift"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption qti(QStringLiteral("qti"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption tasks({QStringLiteral("aufgaben"), QStringLiteral("tasks")}, QString(),
                                   QStringLiteral("N"));
    const QCommandLineOption solutions(
        QStringList{QStringLiteral("loesungen"), QStringLiteral("solutions")});
    const QCommandLineOption solutionsOnly(
        QStringList{QStringLiteral("nur-loesungen"), QStringLiteral("solutions-only")});
    const QCommandLineOption groups(
        QStringList{QStringLiteral("gruppen"), QStringLiteral("groups")});
    const QCommandLineOption methods(
        QStringList{QStringLiteral("rechenwege"), QStringLiteral("methods")});
    const QCommandLineOption overwrite(
        QStringList{QStringLiteral("ueberschreiben"), QStringLiteral("overwrite")});
    const QCommandLineOption kinds({QStringLiteral("arten"), QStringLiteral("kinds")}, QString(),
                                   QStringLiteral("LIST"));
    parser.addOption(kinds);
    parser.addOptions({help, version, zahl, basis, zoom, practice, written, level, seed, worksheet,
                       tasks, solutions, solutionsOnly, groups, methods, overwrite, moodle, gift,
                       qti});
    // Registered only so that parse() accepts them and takes their values along; what they were
    // set to is not read here.
    for (const char *name : QtOptionsWithValue) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char *name : QtOptionsWithoutValue) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    if (!parser.parse(arguments)) {
        // An unknown name is reported before a missing value, and only the first of several.
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().constFirst();
            // Shown the way such an option is normally typed: the name x as -x, the name foo as
            // --foo.
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return failed(say(QT_TRANSLATE_NOOP("StartOptions", "Unbekannte Option „%1“."))
                              .arg(dashes + name));
        }
        // Qt names the option whose value is missing in quotes.
        const QRegularExpressionMatch quoted =
            QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
        // Qt's text reads like "Missing value after '--basis'.", from which the pattern takes
        // --basis. The words around the quotes do not matter; without quotes the message names
        // just "--".
        return failed(say(QT_TRANSLATE_NOOP("StartOptions", "Nach „%1“ fehlt der Wert."))
                          .arg(quoted.hasMatch() ? quoted.captured(1) : QStringLiteral("--")));
    }
    // A value that starts with "--" is an option whose value was forgotten ("--arbeitsblatt
    // --loesungen"), not a file or number: refused, wherever it was written.
    const struct {
        // A reference on purpose: the file options are told apart further down by their address,
        // and a copy would never have the address of worksheet or moodle.
        const QCommandLineOption &option;
        const char *name; // as the messages name it, in the user's language
    } valued[] = {{zahl, QT_TRANSLATE_NOOP("StartOptions", "--zahl")},
                  {basis, QT_TRANSLATE_NOOP("StartOptions", "--basis")},
                  {zoom, "--zoom"},
                  {level, QT_TRANSLATE_NOOP("StartOptions", "--stufe")},
                  {seed, "--seed"},
                  {worksheet, QT_TRANSLATE_NOOP("StartOptions", "--arbeitsblatt")},
                  {moodle, "--moodle"},
                  {gift, "--gift"},
                  {qti, "--qti"},
                  {tasks, QT_TRANSLATE_NOOP("StartOptions", "--aufgaben")}};
    // --arten is not in this list: a value such as --loesungen given to it is no kind, so
    // readKinds turns it down.
    for (const auto &[option, name] : valued) {
        const QString given = parser.isSet(option) ? parser.value(option) : QString();
        // Two dashes and not one, so that "--zahl -5" keeps its negative number.
        if (!given.startsWith(QStringLiteral("--"))) {
            continue;
        }
        // A file name can really begin with two dashes, so these four get a message that shows how
        // to write it: "--x.pdf" as "./--x.pdf". For a number there is no such case.
        if (&option == &worksheet || &option == &moodle || &option == &gift || &option == &qti) {
            return failed(say(QT_TRANSLATE_NOOP("StartOptions",
                                                "Nach „%1“ fehlt der Name der Datei: „%2“ "
                                                "beginnt mit -- wie eine Option. Eine Datei, "
                                                "deren Name so beginnt, als %1=./%2 angeben."))
                              .arg(say(name), given));
        }
        return failed(
            say(QT_TRANSLATE_NOOP("StartOptions", "Nach „%1“ fehlt der Wert: „%2“ beginnt mit -- "
                                                  "wie eine Option."))
                .arg(say(name), given));
    }
    // The program takes no bare arguments, so a number without --zahl is refused and not dropped.
    // This comes before the help: "velmiro 5 --help" gives the error.
    if (!parser.positionalArguments().isEmpty()) {
        return failed(say(QT_TRANSLATE_NOOP("StartOptions", "Unerwartetes Argument „%1“."))
                          .arg(parser.positionalArguments().constFirst()));
    }

    StartOptions options;
    // Asked before the values are checked, so "--help --basis 99" shows the help and does not
    // complain about the base. With both options set, the help wins over the version.
    if (parser.isSet(help)) {
        options.action = StartOptions::Action::Help;
        options.text = helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.action = StartOptions::Action::Version;
        options.text = QStringLiteral("velmiro %1\n").arg(QStringLiteral(VELMIRO_VERSION));
        return options;
    }
    if (parser.isSet(zahl)) {
        const QString given = parser.value(zahl);
        // No base is passed, so the marks in the text decide it: 0b1010 is read as binary and
        // #ABCDEF as hexadecimal. readEntry is used here because a minus is allowed; its note,
        // kept below, says what the negative number became.
        const ReadNumber read = readEntry(given);
        if (!read.value) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions", "--zahl %1: %2")).arg(given, read.reason));
        }
        options.zahl = read.value;
        options.zahlNote = read.note;
    }
    if (parser.isSet(basis)) {
        const QString given = parser.value(basis);
        // The base is a decimal numeral: the parser would read "0x7" by its mark.
        static const QRegularExpression decimal(QStringLiteral("^\\s*[0-9]+\\s*$"));
        // Read in base 10 and tested against the pattern as well: the pattern shuts out marks and
        // signs, the parse supplies the value, and the range then leaves 3 to 9. The value is
        // dereferenced only after it is known to be there.
        const ReadNumber read = readNumber(given, 10);
        if (!decimal.match(given).hasMatch() || !read.value || *read.value < engine::MinBasis ||
            *read.value > engine::MaxBasis) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions", "--basis %1: Die Basis muss 3 bis 9 sein."))
                    .arg(given));
        }
        options.basis = read.value;
    }
    if (parser.isSet(zoom)) {
        const QString given = parser.value(zoom);
        const std::optional<double> factor = zoomFactor(given);
        if (!factor) {
            return failed(say(QT_TRANSLATE_NOOP("StartOptions",
                                                "--zoom %1: Der Faktor muss eine Zahl von 0,5 "
                                                "bis 5 sein."))
                              .arg(given));
        }
        options.zoom = factor;
    }
    // Set before the file options are read, because both blocks below test it.
    options.practice = parser.isSet(practice);
    if (parser.isSet(worksheet)) {
        options.worksheet = parser.value(worksheet);
        // "--arbeitsblatt=" counts as set but has an empty value. Let through, it would look
        // further down like no worksheet at all, since sheet goes by the name being non-empty.
        if (options.worksheet.trimmed().isEmpty()) {
            return failed(say(
                QT_TRANSLATE_NOOP("StartOptions", "--arbeitsblatt: Der Name der Datei fehlt.")));
        }
        if (options.practice) {
            return failed(say(QT_TRANSLATE_NOOP(
                "StartOptions", "--arbeitsblatt und --ueben gehen nicht zusammen.")));
        }
        // The sheet has no window: a start number or zoom would be dropped unseen.
        if (parser.isSet(zahl) || parser.isSet(zoom)) {
            return failed(say(QT_TRANSLATE_NOOP(
                "StartOptions", "--zahl und --zoom gelten nicht mit --arbeitsblatt: Das Blatt "
                                "öffnet kein Fenster.")));
        }
    }
    // The three question formats share their checks. The tuples hold pointers, so the loop fills
    // the fields of options directly. The worksheet is not tested against them, nor they against
    // each other: several files may be asked for in one call.
    for (const auto &[option, name, file] : {std::tuple{&moodle, "--moodle", &options.moodle},
                                             {&gift, "--gift", &options.gift},
                                             {&qti, "--qti", &options.qti}}) {
        if (!parser.isSet(*option)) {
            continue;
        }
        *file = parser.value(*option);
        // Refused for the same reason as an empty worksheet name: sheet would not see the option.
        if (file->trimmed().isEmpty()) {
            return failed(say(QT_TRANSLATE_NOOP("StartOptions", "%1: Der Name der Datei fehlt."))
                              .arg(QString::fromLatin1(name)));
        }
        if (options.practice || parser.isSet(zahl) || parser.isSet(zoom)) {
            return failed(say(QT_TRANSLATE_NOOP("StartOptions",
                                                "%1 schreibt eine Datei ohne Fenster: --ueben, "
                                                "--zahl und --zoom gehen nicht damit zusammen."))
                              .arg(QString::fromLatin1(name)));
        }
    }
    // True when some file is to be written. It relies on the blocks above having refused empty
    // names, so it must stay below them, and the checks that follow depend on it.
    const bool sheet = !options.worksheet.isEmpty() || !options.moodle.isEmpty() ||
                       !options.gift.isEmpty() || !options.qti.isEmpty();
    // Without practice or a file no tasks are drawn, so a level or seed would have no effect; it
    // is refused and not ignored.
    if ((parser.isSet(level) || parser.isSet(seed)) && !options.practice && !sheet) {
        return failed(say(QT_TRANSLATE_NOOP(
            "StartOptions", "--stufe und --seed gelten nur mit --ueben oder --arbeitsblatt.")));
    }
    options.written = parser.isSet(written);
    // This also rules out --schriftlich together with a file, since the blocks above refuse
    // practice there. On a worksheet, written arithmetic is chosen by --arten.
    if (options.written && !options.practice) {
        return failed(
            say(QT_TRANSLATE_NOOP("StartOptions", "--schriftlich gilt nur mit --ueben.")));
    }
    // Two scopes in one condition: the number of tasks and overwriting hold for any of the files,
    // while solutions and methods need the worksheet itself. "--moodle a.xml --aufgaben 5" passes,
    // "--moodle a.xml --loesungen" does not.
    if (((parser.isSet(tasks) || parser.isSet(overwrite)) && !sheet) ||
        ((parser.isSet(solutions) || parser.isSet(methods)) && options.worksheet.isEmpty())) {
        return failed(say(QT_TRANSLATE_NOOP("StartOptions",
                                            "--aufgaben, --loesungen, --rechenwege und "
                                            "--ueberschreiben gelten nur mit --arbeitsblatt.")));
    }
    if ((parser.isSet(solutionsOnly) || parser.isSet(groups)) && options.worksheet.isEmpty()) {
        return failed(say(QT_TRANSLATE_NOOP(
            "StartOptions", "--nur-loesungen und --gruppen gelten nur mit --arbeitsblatt.")));
    }
    // The methods are printed on the solution sheet, so one of the two options that produce it
    // must be there.
    if (parser.isSet(methods) && !parser.isSet(solutions) && !parser.isSet(solutionsOnly)) {
        return failed(
            say(QT_TRANSLATE_NOOP("StartOptions", "--rechenwege gilt nur mit --loesungen.")));
    }
    // Copied only after the combinations have been checked. --loesungen and --nur-loesungen do not
    // exclude each other here; with both given, both flags are set.
    options.solutions = parser.isSet(solutions);
    options.solutionsOnly = parser.isSet(solutionsOnly);
    options.groups = parser.isSet(groups);
    options.methods = parser.isSet(methods);
    options.overwrite = parser.isSet(overwrite);
    if (parser.isSet(tasks)) {
        const QString given = parser.value(tasks);
        // At most three digits, so toInt() cannot overflow. The pattern also refuses a sign, which
        // toInt() would accept: "+5" is no count here, "012" is 12.
        static const QRegularExpression decimal(QStringLiteral("^\\s*[0-9]{1,3}\\s*$"));
        const int count = given.trimmed().toInt();
        // toInt() gives 0 for a text that is no number; the pattern test refuses such a text by
        // its form, without relying on that 0.
        if (!decimal.match(given).hasMatch() || count < engine::MinSetTasks ||
            count > engine::MaxSetTasks) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions",
                                      "--aufgaben %1: Die Zahl der Aufgaben muss 1 bis 60 sein."))
                    .arg(given));
        }
        options.tasks = count;
    }
    if (parser.isSet(level)) {
        const QString given = parser.value(level);
        static const QRegularExpression digits(QStringLiteral("^\\s*[0-9]{1,2}\\s*$"));
        const int read = given.trimmed().toInt();
        // The range alone is not enough: LevelOffered can turn down a level that lies inside it.
        // The upper end is asked from the engine, and the message below prints the same value.
        if (!digits.match(given).hasMatch() || read < engine::MinLevel ||
            read > engine::MaxAnyLevel() || !engine::LevelOffered(read)) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions", "--stufe %1: Die Stufe muss 1 bis %2 sein."))
                    .arg(given)
                    .arg(engine::MaxAnyLevel()));
        }
        options.level = read;
        // options.written has been set further up, so the two can be compared here. The test runs
        // only when a level was given; --schriftlich without --stufe passes.
        if (options.written && engine::UnitOf(*options.level) != engine::LevelUnit::Conversions) {
            return failed(say(QT_TRANSLATE_NOOP("StartOptions",
                                                "--stufe %1: Schriftlich rechnen geht auf den "
                                                "Stufen 1 bis 5."))
                              .arg(given));
        }
    }
    if (parser.isSet(kinds)) {
        // Unlike value(), which gives the last one, values() gives the value of each --arten.
        // "--arten codes --arten points" is quoted in the messages as "codes,points".
        const QString given = parser.values(kinds).join(u',');
        if (!sheet) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions", "--arten gilt nur mit --arbeitsblatt.")));
        }
        const ReadKinds read = readKinds(parser.values(kinds));
        // Must be tested before the list of kinds, which is empty here as it is for all kinds.
        if (read.unknown) {
            // A missing kind has no name to give.
            return failed(read.unknown->isEmpty()
                              ? say(QT_TRANSLATE_NOOP("StartOptions",
                                                      "--arten %1: Eine Art fehlt zwischen den "
                                                      "Kommas. Die Arten nennt --help."))
                                    .arg(given)
                              : say(QT_TRANSLATE_NOOP("StartOptions",
                                                      "--arten %1: Eine Art „%2“ gibt es nicht. "
                                                      "Die Arten nennt --help."))
                                    .arg(given, *read.unknown));
        }
        // A trial setting with the level, base and kinds asked for, so that a choice which cannot
        // yield tasks is refused now with a reason. It is not handed on; options.kinds carries the
        // result. Level and base must have been read before.
        engine::TaskSetSettings set;
        set.level = options.level.value_or(engine::MinLevel);
        // The base has been checked to lie between 3 and 9, so the cast to unsigned keeps its
        // value. Without --basis the kinds may use any base.
        set.bases = options.basis ? engine::OnlyBase(static_cast<unsigned>(*options.basis))
                                  : engine::AllBases;
        // An empty list stands for all kinds and names none that could be missing at the level, so
        // it passes from the start.
        bool atLevel = read.kinds.isEmpty();
        for (const engine::TaskKind kind : read.kinds) {
            set.kinds |= engine::KindBit(kind);
            // One kind that the level poses is enough. Others in the list that it does not pose
            // are no error and stay in options.kinds.
            atLevel = atLevel || engine::PosedAtLevel(kind, set.level);
        }
        if (!atLevel) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions", "--arten %1: Keine dieser Arten gibt es auf "
                                                      "Stufe %2."))
                    .arg(given)
                    .arg(set.level));
        }
        // Asked after the level test, so that a list with nothing for the level is reported as
        // that and not blamed on the base.
        if (!engine::TaskSetPossible(set)) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions", "--arten %1: Keine dieser Arten geht mit der "
                                                      "Basis %2; Basis N zu und von binär braucht "
                                                      "Basis 4 oder 8."))
                    .arg(given)
                    .arg(*options.basis));
        }
        options.kinds = read.kinds;
    }
    if (parser.isSet(seed)) {
        const QString given = parser.value(seed);
        bool ok = false;
        // No limit on the digits is needed here, unlike for the tasks: toULongLong() reports an
        // overflow through ok, so 18446744073709551615 is taken and the next number refused.
        const quint64 value = given.trimmed().toULongLong(&ok, 10);
        static const QRegularExpression decimal(QStringLiteral("^\\s*[0-9]+\\s*$"));
        // ok covers the size and the pattern the form: "+5" converts but is refused, as digits
        // alone are allowed.
        if (!ok || !decimal.match(given).hasMatch()) {
            return failed(
                say(QT_TRANSLATE_NOOP("StartOptions",
                                      "--seed %1: Der Startwert muss eine ganze Zahl von 0 bis "
                                      "18'446'744'073'709'551'615 sein."))
                    .arg(given));
        }
        options.seed = value;
    }
    // Reached when nothing was refused and neither help nor version was asked for. The action is
    // then still the one StartOptions starts with, and fields whose option was absent keep their
    // defaults.
    return options;
}
