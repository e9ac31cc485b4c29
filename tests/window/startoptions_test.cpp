// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, read without a display: what each line asks for, and the German message
// and failure for each one that cannot be followed.

#include "window/startoptions.h"

#include "engine/levels.h"
#include "engine/task_kinds.h"

#include <QtTest>

#include <set>

using Action = StartOptions::Action;

// Feeds argument lists to readStartOptions and compares the StartOptions that come back, so the
// parser is tested as a plain function with no window. Most tests come in pairs: a slot ending in
// _data fills a table, and Qt Test then calls the slot of the same name once for each row. A local
// helper in each table puts the program name in front and supplies defaults for the columns a row
// leaves out. A row either expects the line to be taken and checks the fields, or expects an error
// and checks part of its German message. The tests of the help text go the other way: they read
// levels and names out of the text and hold them against the table of kinds in the engine.
class StartOptionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLines_data() {
        // The column names and types here must agree with the QFETCH lines in commandLines. A
        // mismatch compiles and shows only when the test runs.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("zahl"); // -1: not given
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("says"); // a part of the text for the terminal
        QTest::addColumn<int>("level");    // -1: not given; 0: no practice
        QTest::addColumn<qint64>("seed");  // -1: not given
        QTest::addColumn<bool>("written");

        // The defaults describe a line without practice: level 0, no seed, not written. A row that
        // leaves them out therefore still checks, when the action is Run, that none of these got
        // set.
        const auto row = [](const char *name, QStringList arguments, Action action, int zahl,
                            int basis, const char *says, int level = 0, qint64 seed = -1,
                            bool written = false) {
            arguments.prepend(QStringLiteral("velmiro"));
            // The values are matched to the columns by position, so their order must follow the
            // addColumn calls above. The action goes in as an int because its column is one.
            QTest::newRow(name) << arguments << int(action) << zahl << basis
                                << QString::fromUtf8(says) << level << seed << written;
        };
        row("nothing", {}, Action::Run, -1, -1, "");
        // Both the # and the 0b prefix are read: #FF is 255, and 0b101 in the next row is 5.
        row("hex and base", {"--zahl", "#FF", "--basis", "8"}, Action::Run, 255, 8, "");
        row("English aliases", {"--number=0b101", "--base=3"}, Action::Run, 5, 3, "");
        row("grouped", {"--zahl", "1'000'000"}, Action::Run, 1000000, -1, "");
        // 0xFFFFFF is 2^24 - 1, the top of the range. The row "too large" takes 16777216, one
        // more, and must fail.
        row("largest", {"--zahl", "0xFFFFFF"}, Action::Run, 16777215, -1, "");
        row("zero", {"--zahl", "0"}, Action::Run, 0, -1, "");
        // The list goes to the parser directly, with no application object taking Qt's options out
        // first. The parser has to pass over "offscreen" and "Fusion" as values too, or they would
        // end as stray arguments like the 42 further down.
        row("Qt's own options pass", {"-platform", "offscreen", "-style", "Fusion", "-reverse"},
            Action::Run, -1, -1, "");
        row("help", {"--help"}, Action::Help, -1, -1, "Aufruf: velmiro");
        // The value x could not be read as a number, yet the line gives the help and no error.
        row("help wins", {"-h", "--zahl", "x"}, Action::Help, -1, -1, "--basis B, --base B");
        row("help names the zoom", {"--help"}, Action::Help, -1, -1, "--zoom F");
        row("help names the overwrite rule", {"--help"}, Action::Help, -1, -1,
            "nur mit --ueberschreiben");
        row("version", {"-v"}, Action::Version, -1, -1, "velmiro 1.0.0");
        row("too large", {"--zahl", "16777216"}, Action::Error, -1, -1, "Zu groß");
        // A negative number, as a value of its own or after "=", is no option: it starts the
        // window at its two's complement.
        row("-1", {"--zahl=-1"}, Action::Run, 255, -1, "");
        // The number takes the narrowest of 8, 16 and 24 bits that holds it, and the window starts
        // at the unsigned reading: 256 - 5 = 251.
        row("-5 apart", {"--zahl", "-5"}, Action::Run, 251, -1, "");
        row("-0", {"--zahl", "-0"}, Action::Run, 0, -1, "");
        // -128 is the last value that fits 8 bits, and 256 - 128 = 128.
        row("-128", {"--number", "-128"}, Action::Run, 128, -1, "");
        // One below the 8-bit range moves to 16 bits: 65536 - 129 = 65407.
        row("-129", {"--zahl=-129"}, Action::Run, 65407, -1, "");
        row("-32'768", {"--zahl", "-32'768"}, Action::Run, 32768, -1, "");
        // One below the 16-bit range moves to 24 bits: 16777216 - 32769 = 16744447, which is
        // 0xFF7FFF.
        row("-32'769", {"--zahl", "-32769"}, Action::Run, 0xFF7FFF, -1, "");
        // The lowest number taken is -2^23, whose 24-bit pattern reads as 8388608 again. The two
        // rows after the next go one lower and are refused.
        row("-8'388'608", {"--zahl", "-8388608"}, Action::Run, 8388608, -1, "");
        // The typographic minus counts like the hyphen, and a blank may stand between it and the
        // digits.
        row("U+2212 and a blank", {"--zahl", "\u2212 5"}, Action::Run, 251, -1, "");
        row("-8'388'609", {"--zahl", "-8388609"}, Action::Error, -1, -1,
            "--zahl -8388609: Zu klein: mindestens −8'388'608 (Zweierkomplement mit 24 Bit).");
        // The message repeats the value as it was typed, with its grouping marks, and puts a blank
        // where the line had "=".
        row("-8'388'609 after =", {"--zahl=-8'388'609"}, Action::Error, -1, -1,
            "--zahl -8'388'609: Zu klein");
        row("plus", {"--zahl", "+5"}, Action::Error, -1, -1, "nur ein Minus");
        row("minus alone", {"--zahl", "-"}, Action::Error, -1, -1, "Nach „-“ fehlen die Ziffern.");
        row("not a number", {"--zahl", "zwölf"}, Action::Error, -1, -1, "--zahl zwölf: ");
        row("base too small", {"--basis", "2"}, Action::Error, -1, -1,
            "--basis 2: Die Basis muss 3 bis 9 sein.");
        row("base too large", {"--base", "10"}, Action::Error, -1, -1, "3 bis 9");
        row("base not a number", {"--basis", "sieben"}, Action::Error, -1, -1, "3 bis 9");
        // 0x7 would be 7 and in range if prefixes were read here. Unlike --zahl, the base takes
        // plain decimal digits only.
        row("base in hex", {"--basis", "0x7"}, Action::Error, -1, -1, "3 bis 9");
        row("missing value", {"--zahl"}, Action::Error, -1, -1, "Nach „--zahl“ fehlt der Wert.");
        row("unknown option", {"--farbe", "rot"}, Action::Error, -1, -1,
            "Unbekannte Option „--farbe“.");
        row("stray argument", {"42"}, Action::Error, -1, -1, "Unerwartetes Argument „42“.");
        // Level -1 with --ueben means practice without a chosen level: commandLines then expects
        // practice to be on and options.level to stay unset.
        row("practice", {"--ueben"}, Action::Run, -1, -1, "", -1);
        row("practice, level and seed", {"--ueben", "--stufe", "3", "--seed", "7"}, Action::Run, -1,
            -1, "", 3, 7);
        // The seed is 2^64 - 1, which the signed column cannot hold. Cast to qint64 it would be
        // -1, the mark for "not given", so -2 stands for it and commandLines compares the unsigned
        // value.
        row("English practice", {"--practice", "--level=5", "--seed=18446744073709551615"},
            Action::Run, -1, -1, "", 5, -2); // -2: the largest seed
        row("practice with a number and base", {"--zahl", "9", "--basis", "4", "--ueben"},
            Action::Run, 9, 4, "", -1);
        row("level 0", {"--ueben", "--stufe", "0"}, Action::Error, -1, -1,
            "--stufe 0: Die Stufe muss 1 bis 9 sein.");
        row("level 7: two's complement", {"--ueben", "--stufe", "7"}, Action::Run, -1, -1, "", 7);
        row("level 8: characters and codes", {"--ueben", "--stufe", "8"}, Action::Run, -1, -1, "",
            8);
        row("level 9: numbers with a point", {"--ueben", "--stufe", "9"}, Action::Run, -1, -1, "",
            9);
        row("level 10", {"--ueben", "--stufe", "10"}, Action::Error, -1, -1, "1 bis 9");
        row("level in words", {"--ueben", "--stufe", "drei"}, Action::Error, -1, -1, "1 bis 9");
        row("seed negative", {"--ueben", "--seed", "-1"}, Action::Error, -1, -1,
            "--seed -1: Der Startwert muss");
        // This is 2^64, one past the largest seed taken above, so it must be refused and not wrap
        // round to 0.
        row("seed too large", {"--ueben", "--seed", "18446744073709551616"}, Action::Error, -1, -1,
            "Der Startwert muss");
        // As with the base, a hex prefix is refused even though the number behind it would be
        // valid.
        row("seed in hex", {"--ueben", "--seed", "0x7"}, Action::Error, -1, -1, "Startwert");
        row("level without practice", {"--stufe", "2"}, Action::Error, -1, -1,
            "--stufe und --seed gelten nur mit --ueben oder --arbeitsblatt.");
        row("seed without practice", {"--seed", "2"}, Action::Error, -1, -1, "nur mit --ueben");
        row("seed without value", {"--ueben", "--seed"}, Action::Error, -1, -1,
            "Nach „--seed“ fehlt der Wert.");
        // A value that starts with "--" is the next option, its own value forgotten.
        row("number forgotten", {"--zahl", "--basis", "5"}, Action::Error, -1, -1,
            "Nach „--zahl“ fehlt der Wert: „--basis“ beginnt mit -- wie eine Option.");
        row("seed forgotten", {"--ueben", "--seed", "--stufe", "2"}, Action::Error, -1, -1,
            "Nach „--seed“ fehlt der Wert: „--stufe“");
        row("tasks forgotten", {"--arbeitsblatt", "a.pdf", "--aufgaben", "--loesungen"},
            Action::Error, -1, -1, "Nach „--aufgaben“ fehlt der Wert");
        // Only two dashes mark a forgotten value. A single minus before digits belongs to the
        // number, so -5 is read and --basis after it still counts.
        row("a negative number is no option", {"--zahl", "-5", "--basis", "4"}, Action::Run, 251, 4,
            "");
        // Level 5 is the last one that allows written arithmetic; the last row of this table tries
        // level 6 and is refused.
        row("written arithmetic", {"--ueben", "--schriftlich", "--stufe", "5", "--seed", "3"},
            Action::Run, -1, -1, "", 5, 3, true);
        row("written in English", {"--written", "--practice"}, Action::Run, -1, -1, "", -1, -1,
            true);
        row("help names written arithmetic", {"--help"}, Action::Help, -1, -1,
            "--schriftlich, --written");
        row("written without practice", {"--schriftlich"}, Action::Error, -1, -1,
            "--schriftlich gilt nur mit --ueben.");
        row("written at a two's complement level", {"--ueben", "--schriftlich", "--stufe", "6"},
            Action::Error, -1, -1, "--stufe 6: Schriftlich rechnen geht auf den Stufen 1 bis 5.");
    }

    // A negative --zahl keeps what it became for the window to show, as an entry says it.
    void negativeNumberIsNoted() {
        // The note sets the number with the typographic minus although the line had a hyphen, and
        // it names the width chosen: 8 bits, so 256 - 5 = 251.
        QCOMPARE(readStartOptions(
                     {QStringLiteral("velmiro"), QStringLiteral("--zahl"), QStringLiteral("-5")})
                     .zahlNote,
                 QStringLiteral("−5 im Zweierkomplement mit 8 Bit: 251"));
        // A number without a minus is not converted, so there is nothing to note and the field
        // stays empty.
        QVERIFY(readStartOptions({QStringLiteral("velmiro"), QStringLiteral("--zahl=5")})
                    .zahlNote.isEmpty());
    }

    // Runs once for each row of commandLines_data. The action, number, base and text are checked
    // for every row, the practice fields only where the line is to run.
    void commandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(int, zahl);
        QFETCH(int, basis);
        QFETCH(QString, says);
        QFETCH(int, level);
        QFETCH(qint64, seed);
        QFETCH(bool, written);
        const StartOptions options = readStartOptions(arguments);
        QCOMPARE(int(options.action), action);
        // value_or(-1) turns a missing value into the table's mark for "not given". The mark
        // cannot be mistaken for a number, because a negative --zahl arrives here already
        // converted: -1 comes back as 255.
        QCOMPARE(options.zahl.value_or(-1), zahl);
        QCOMPARE(options.basis.value_or(-1), basis);
        // Only a part of the text has to match, so the help can grow without breaking the rows. On
        // a failure the whole text is printed.
        QVERIFY2(options.text.contains(says), qPrintable(options.text));
        // Help, version and error rows leave level, seed and written at their defaults, and those
        // values are not compared.
        if (options.action == Action::Run) {
            // One column carries two facts. Level 0 expects no practice and no level, -1 expects
            // practice with the level unset, and 3 expects practice with level 3.
            QCOMPARE(options.practice, level != 0);
            QCOMPARE(options.written, written);
            QCOMPARE(options.level.value_or(-1), level == 0 ? -1 : level);
            // Compared as unsigned 64 bits, since the signed comparison in the other branch would
            // see -1 and could not tell the largest seed from a missing one.
            if (seed == -2) {
                QCOMPARE(options.seed.value_or(0), Q_UINT64_C(18446744073709551615));
            } else {
                QCOMPARE(options.seed ? qint64(*options.seed) : -1, seed);
            }
        }
        // Whatever the message says, an error starts with the program name and ends with the
        // pointer to the help and a line break.
        if (options.action == Action::Error) {
            QVERIFY(options.text.startsWith(QStringLiteral("velmiro: ")));
            QVERIFY(options.text.endsWith(QStringLiteral("Mehr mit --help.\n")));
        }
    }

    // --arbeitsblatt writes a sheet instead of opening the window: it takes the practice's level
    // and seed, and its own options count only with it.
    void worksheetLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");  // empty: the line is taken
        QTest::addColumn<QString>("sheet"); // the file, where taken
        QTest::addColumn<int>("tasks");     // -1: not given
        // 1 solutions, 2 methods, 4 overwrite, 8 solutions only, 16 groups
        QTest::addColumn<int>("flags");
        // A refused line needs only its message, because worksheetLines returns before it looks at
        // the file, the count or the flags. For a line that is taken the defaults expect no task
        // count and none of the five switches.
        const auto row = [](const char *name, QStringList arguments, const char *says,
                            const char *sheet = "", int tasks = -1, int flags = 0) {
            arguments.prepend(QStringLiteral("velmiro"));
            QTest::newRow(name) << arguments << QString::fromUtf8(says) << QString::fromUtf8(sheet)
                                << tasks << flags;
        };
        row("sheet alone", {"--arbeitsblatt", "a.pdf"}, "", "a.pdf");
        // The flags are 1 + 2 + 4 = 7: solutions, methods and overwrite. The level, seed and base
        // are not compared in worksheetLines, so for them the row shows only that a sheet accepts
        // them.
        row("everything",
            {"--arbeitsblatt", "a.pdf", "--stufe", "4", "--seed", "9", "--basis", "5", "--aufgaben",
             "60", "--loesungen", "--rechenwege", "--ueberschreiben"},
            "", "a.pdf", 60, 7);
        row("English aliases",
            {"--worksheet=b.pdf", "--tasks=1", "--solutions", "--methods", "--overwrite"}, "",
            "b.pdf", 1, 7);
        row("no tasks", {"--arbeitsblatt", "a.pdf", "--aufgaben", "0"},
            "--aufgaben 0: Die Zahl der Aufgaben muss 1 bis 60 sein.");
        // 61 is just past the upper end, as 0 in the row before is just below the lower one; 60
        // and 1 are taken above.
        row("too many tasks", {"--arbeitsblatt", "a.pdf", "--aufgaben", "61"}, "1 bis 60");
        // The tasks alone unless asked otherwise; the solution sheet after them, or alone.
        row("solutions alone", {"--arbeitsblatt", "a.pdf", "--nur-loesungen", "--rechenwege"}, "",
            "a.pdf", -1, 10);
        // 8 + 16 = 24: the solution sheet alone, with groups. The plain solutions flag has to stay
        // off.
        row("groups", {"--worksheet", "a.pdf", "--groups", "--solutions-only"}, "", "a.pdf", -1,
            24);
        row("groups with the solutions", {"--arbeitsblatt", "a.pdf", "--gruppen", "--loesungen"},
            "", "a.pdf", -1, 17);
        row("solutions alone without a sheet", {"--nur-loesungen"},
            "--nur-loesungen und --gruppen gelten nur mit --arbeitsblatt.");
        // Practice is not enough for --groups; the option still needs a sheet.
        row("groups without a sheet", {"--ueben", "--groups"},
            "--nur-loesungen und --gruppen gelten nur mit --arbeitsblatt.");
        row("tasks in words", {"--arbeitsblatt", "a.pdf", "--aufgaben", "zehn"}, "1 bis 60");
        // 4294967308 is 2^32 + 12. Cut down to 32 bits it would be 12 and pass as a valid count,
        // so the range has to be checked before any narrowing.
        row("a huge count", {"--arbeitsblatt", "a.pdf", "--aufgaben", "4294967308"}, "1 bis 60");
        row("empty file name", {"--arbeitsblatt", ""}, "Der Name der Datei fehlt.");
        row("with practice", {"--arbeitsblatt", "a.pdf", "--ueben"}, "gehen nicht zusammen");
        row("tasks without a sheet", {"--aufgaben", "3"}, "gelten nur mit --arbeitsblatt");
        row("solutions without a sheet", {"--loesungen"}, "gelten nur mit --arbeitsblatt");
        row("overwrite without a sheet", {"--overwrite"}, "gelten nur mit --arbeitsblatt");
        // The methods need solutions to go with. The row "solutions alone" has them with
        // --nur-loesungen and is taken, with 2 + 8 = 10 as its flags; here there are no solutions
        // at all.
        row("methods without solutions", {"--arbeitsblatt", "a.pdf", "--rechenwege"},
            "--rechenwege gilt nur mit --loesungen.");
        row("bad level on a sheet", {"--arbeitsblatt", "a.pdf", "--stufe", "10"}, "1 bis 9");
        // A forgotten file name: the next option is no file, unless written as a path.
        row("a forgotten file name", {"--arbeitsblatt", "--loesungen", "--seed", "5"},
            "Nach „--arbeitsblatt“ fehlt der Name der Datei: „--loesungen“ beginnt mit -- wie "
            "eine Option. Eine Datei, deren Name so beginnt, als --arbeitsblatt=./--loesungen "
            "angeben.");
        // Writing "=" does not rescue a name that starts with two dashes. The message gives the
        // spelling that works, and the next row shows it is taken and kept with its ./ in front.
        row("a dashed name after =", {"--worksheet=--x"}, "als --arbeitsblatt=./--x angeben");
        row("a dashed name as a path", {"--arbeitsblatt=./--x"}, "", "./--x");
        // The sheet opens no window: what only the window would use is refused, not dropped.
        row("with a start number", {"--arbeitsblatt", "a.pdf", "--zahl", "5"},
            "--zahl und --zoom gelten nicht mit --arbeitsblatt");
        // --zoom stands before --arbeitsblatt here, so the clash has to be found whichever of the
        // two comes first.
        row("with a zoom", {"--zoom=2", "--arbeitsblatt", "a.pdf"},
            "--zahl und --zoom gelten nicht mit --arbeitsblatt");
        // The base is allowed, unlike the start number and the zoom: the tasks on the sheet depend
        // on it.
        row("with a base", {"--arbeitsblatt", "a.pdf", "--basis", "5"}, "", "a.pdf");
    }

    void worksheetLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QFETCH(QString, sheet);
        QFETCH(int, tasks);
        QFETCH(int, flags);
        const StartOptions options = readStartOptions(arguments);
        // A text in says marks a line to be refused. The return matters, as the checks below hold
        // only for a line that was taken.
        if (!says.isEmpty()) {
            QCOMPARE(int(options.action), int(Action::Error));
            QVERIFY2(options.text.contains(says), qPrintable(options.text));
            return;
        }
        QCOMPARE(int(options.action), int(Action::Run));
        QCOMPARE(options.worksheet, sheet);
        QCOMPARE(options.tasks.value_or(-1), tasks);
        // Each bit is compared on its own, so a switch that comes on without being asked for fails
        // the row just as a missing one does.
        QCOMPARE(options.solutions, bool(flags & 1));
        QCOMPARE(options.methods, bool(flags & 2));
        QCOMPARE(options.overwrite, bool(flags & 4));
        QCOMPARE(options.solutionsOnly, bool(flags & 8));
        QCOMPARE(options.groups, bool(flags & 16));
        // The level and seed are shared with practice, but giving them for a sheet must not turn
        // practice on.
        QVERIFY(!options.practice);
    }

    // --arten names the sheet's kinds by the ids of the table of kinds or by groups, German or
    // English, separated by commas or given again; a kind that is none, or one the level or the
    // base cannot pose, ends with a message that says why.
    void kindLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");      // empty: the line is taken
        QTest::addColumn<QStringList>("kinds"); // the ids, where taken; none: every kind
        // An empty list of kinds has two uses: with a message it belongs to a refused line,
        // without one it means the sheet is not limited to certain kinds.
        const auto row = [](const char *name, QStringList arguments, const char *says,
                            QStringList kinds = {}) {
            arguments.prepend(QStringLiteral("velmiro"));
            QTest::newRow(name) << arguments << QString::fromUtf8(says) << kinds;
        };
        const QStringList written{"written-addition", "written-subtraction",
                                  "written-multiplication", "written-division"};
        row("one kind", {"--arbeitsblatt", "a.pdf", "--arten", "written-addition"}, "",
            {"written-addition"});
        // The ids come back in the order of the table and not as typed. Capitals and the blank
        // after the comma do not matter.
        row("a list, in the table's order",
            {"--arbeitsblatt", "a.pdf", "--arten", "written-subtraction, Decimal-To-Binary"}, "",
            {"decimal-to-binary", "written-subtraction"});
        // A second --kinds adds to the first and does not replace it.
        row("given twice, in English",
            {"--worksheet=a.pdf", "--kinds=written-addition", "--kinds", "written-subtraction"}, "",
            {"written-addition", "written-subtraction"});
        row("a group in German", {"--arbeitsblatt", "a.pdf", "--arten", "schriftlich"}, "",
            written);
        row("a group in English", {"--arbeitsblatt", "a.pdf", "--kinds", "written"}, "", written);
        row("two's complement at level 6",
            {"--arbeitsblatt", "a.pdf", "--stufe", "6", "--arten", "zweierkomplement"}, "",
            {"signed-to-twos-complement", "twos-complement-to-signed"});
        row("every kind, which is none", {"--arbeitsblatt", "a.pdf", "--arten", "alle"}, "", {});
        row("signed numbers at level 6",
            {"--arbeitsblatt", "a.pdf", "--stufe", "6", "--arten", "vorzeichen"}, "",
            {"signed-to-twos-complement", "twos-complement-to-signed", "signed-to-sign-magnitude",
             "sign-magnitude-to-signed", "signed-to-ones-complement", "ones-complement-to-signed",
             "flags-of-sum-or-difference", "readings-of-sum-or-difference"});
        // The conversions are those of levels 1 to 5: with two's complement and written
        // arithmetic they leave out sign and magnitude and one's complement.
        row("the conversions, two's complement and written",
            {"--arbeitsblatt", "a.pdf", "--arten", "conversions,twos-complement,written"}, "",
            {"decimal-to-base-n", "decimal-to-hexadecimal", "decimal-to-binary",
             "base-n-to-decimal", "hexadecimal-to-decimal", "binary-to-decimal",
             "binary-to-hexadecimal", "hexadecimal-to-binary", "base-n-to-binary",
             "binary-to-base-n", "signed-to-twos-complement", "twos-complement-to-signed",
             "written-addition", "written-subtraction", "written-multiplication",
             "written-division"});
        row("numbers with a point at level 9",
            {"--arbeitsblatt", "a.pdf", "--stufe", "9", "--arten", "kommazahlen"}, "",
            {"decimal-fraction-to-binary", "binary-fraction-to-decimal", "period-of-fraction",
             "fixed-point-to-decimal", "decimal-to-fixed-point", "float-to-decimal",
             "decimal-to-float", "normalise-mantissa"});
        row("a kind with a point by its id",
            {"--worksheet=a.pdf", "--level=9", "--kinds=period-of-fraction"}, "",
            {"period-of-fraction"});
        row("a kind with a point below its level",
            {"--arbeitsblatt", "a.pdf", "--arten", "float-to-decimal"},
            "Keine dieser Arten gibt es auf Stufe 1.");
        // Together these groups cover the whole table, so the result is the same empty list that
        // "alle" gives and not a list of every id.
        row("every kind named",
            {"--arbeitsblatt", "a.pdf", "--arten", "conversions,signed,codes,written,points"}, "",
            {});
        row("characters and codes at level 8",
            {"--arbeitsblatt", "a.pdf", "--stufe", "8", "--arten", "codes"}, "",
            {"character-to-ascii", "ascii-to-character", "code-point-to-utf-8",
             "utf-8-to-code-point", "parity-bit", "hamming-flipped-bit", "binary-to-gray",
             "gray-to-binary"});
        row("a code's kind by its id",
            {"--arbeitsblatt", "a.pdf", "--stufe", "8", "--kinds",
             "utf-8-to-code-point,parity-bit"},
            "", {"utf-8-to-code-point", "parity-bit"});
        row("a code's kind at level 1", {"--arbeitsblatt", "a.pdf", "--arten", "binary-to-gray"},
            "Keine dieser Arten gibt es auf Stufe 1.");
        // 8 is a power of two, so three binary digits make one digit of the base. Base 3 has no
        // such grouping, and the row "grouping with base 3" is refused.
        row("grouping with base 8",
            {"--arbeitsblatt", "a.pdf", "--basis", "8", "--arten", "binary-to-base-n"}, "",
            {"binary-to-base-n"});
        // One unknown name refuses the whole list, even with a valid kind beside it. The message
        // repeats the full value and then names the part that failed.
        row("not a kind", {"--arbeitsblatt", "a.pdf", "--arten", "written-addition,division"},
            "--arten written-addition,division: Eine Art „division“ gibt es nicht. Die Arten "
            "nennt --help.");
        // Here a value with two dashes is not reported as forgotten, as it is for --zahl or
        // --seed. It is looked up as a kind and not found.
        row("an option as the kind", {"--arbeitsblatt", "a.pdf", "--arten", "--loesungen"},
            "Eine Art „--loesungen“ gibt es nicht.");
        // The comma at the end leaves an empty part behind it, which is an error and is not
        // skipped.
        row("an empty kind", {"--arbeitsblatt", "a.pdf", "--arten", "written,"},
            "--arten written,: Eine Art fehlt zwischen den Kommas.");
        row("nothing", {"--arbeitsblatt", "a.pdf", "--arten="}, "Eine Art fehlt");
        row("written at level 6", {"--arbeitsblatt", "a.pdf", "--stufe", "6", "--arten", "written"},
            "--arten written: Keine dieser Arten gibt es auf Stufe 6.");
        // Without --stufe the level is 1, and a list is refused when none of its kinds is posed
        // there. The longer list with conversions and written arithmetic holds this same kind and
        // is taken at level 1, because others in it fit.
        row("two's complement at level 1",
            {"--arbeitsblatt", "a.pdf", "--arten", "twos-complement-to-signed"},
            "Keine dieser Arten gibt es auf Stufe 1.");
        row("grouping with base 3",
            {"--arbeitsblatt", "a.pdf", "--basis", "3", "--arten", "binary-to-base-n"},
            "--arten binary-to-base-n: Keine dieser Arten geht mit der Basis 3");
        row("without a sheet", {"--ueben", "--arten", "written"},
            "--arten gilt nur mit --arbeitsblatt.");
    }

    // Runs once for each row of kindLines_data. The ids are compared as an ordered list, so a
    // right set in the wrong order fails too.
    void kindLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QFETCH(QStringList, kinds);
        // Every message gets the numbers and names it asks for, none left over for Qt to report.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
        const StartOptions options = readStartOptions(arguments);
        if (!says.isEmpty()) {
            QCOMPARE(int(options.action), int(Action::Error));
            QVERIFY2(options.text.contains(says), qPrintable(options.text));
            // A refused line hands back no kinds, even where part of the list was valid, as in
            // "written-addition,division".
            QVERIFY(options.kinds.isEmpty());
            return;
        }
        QCOMPARE(int(options.action), int(Action::Run));
        QStringList ids;
        // The kinds are turned into their ids first, so that a failed comparison prints names and
        // not bare enum values.
        for (const engine::TaskKind kind : options.kinds) {
            ids << QLatin1String(engine::KindRow(kind).id);
        }
        QCOMPARE(ids, kinds);
    }

    // The help lists every kind by its id and name, and the groups.
    void helpListsTheKinds() {
        const StartOptions options =
            readStartOptions({QStringLiteral("velmiro"), QStringLiteral("--help")});
        QVERIFY(options.text.contains(QStringLiteral("--arten LISTE, --kinds LISTE")));
        for (const engine::TaskKindRow &row : engine::TaskKinds()) {
            // The blank after the id makes sure the id ends there; a longer one that only begins
            // the same way would not count.
            QVERIFY2(options.text.contains(QLatin1String(row.id) + QLatin1Char(' ')), row.id);
        }
        // The loop takes its ids from the table and would still pass if a row vanished from it.
        // These fixed texts do not depend on the table, and they check a German name and a group
        // line as well.
        QVERIFY(options.text.contains(QStringLiteral("written-addition")));
        QVERIFY(options.text.contains(QStringLiteral("Schriftliche Addition")));
        QVERIFY(options.text.contains(QStringLiteral("schriftlich, written")));
    }

    // Where the help names the levels of some kinds, they are the levels at which the table of
    // kinds poses them: each group of --arten, by the kinds it takes; written arithmetic, which
    // a sheet has without --arten and --schriftlich practises. The help names the arithmetic
    // unit's kinds at the levels of signed numbers too.
    void helpNamesTheLevels() {
        const QString help =
            readStartOptions({QStringLiteral("velmiro"), QStringLiteral("--help")}).text;
        const QStringList lines = help.split(u'\n');
        // The levels of the first "Stufe n", "Stufen a und b" or "Stufen a bis b" in a text.
        const auto named = [](const QString &text) {
            // "Stufe 9" gives 9 alone, "Stufen 6 und 7" gives 6 and 7, and "Stufen 1 bis 5" gives
            // 1 to 5. The second number is optional, so its group stays empty for a single level.
            static const QRegularExpression levels(
                QStringLiteral("Stufen? (\\d+)(?: (und|bis) (\\d+))?"));
            const QRegularExpressionMatch m = levels.match(text);
            std::set<int> found;
            // No level in the text gives an empty set. The loop over the groups below uses this to
            // pass over lines that name none.
            if (!m.hasMatch()) {
                return found;
            }
            const int first = m.captured(1).toInt();
            const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
            for (int level = first; level <= last; ++level) {
                // "bis" takes the whole range, "und" only its two ends: "Stufen 2 und 5" would
                // give 2 and 5 without 3 and 4.
                if (m.captured(2) != u"und" || level == first || level == last) {
                    found.insert(level);
                }
            }
            return found;
        };
        // Collects the levels at which at least one of the given kinds is posed; the kinds need
        // not share them. An empty list of kinds gives an empty set.
        const auto posed = [](const QList<engine::TaskKind> &kinds) {
            std::set<int> levels;
            for (int level = engine::MinLevel; level <= engine::MaxAnyLevel(); ++level) {
                for (const engine::TaskKind kind : kinds) {
                    if (engine::PosedAtLevel(kind, level)) {
                        levels.insert(level);
                    }
                }
            }
            return levels;
        };
        // The line after an option's names.
        const auto described = [&](const char *names) {
            // indexOf on the list compares whole lines, so the names must fill their line in the
            // help exactly, after an indent of two blanks. Text added behind them would make the
            // search fail.
            const qsizetype at = lines.indexOf(QStringLiteral("  ") + QLatin1String(names));
            // An option that is not found, or that stands on the last line, gives an empty text.
            // The checks below then fail with a message instead of reading past the end.
            return at >= 0 && at + 1 < lines.size() ? lines[at + 1] : QString();
        };
        QList<engine::TaskKind> written;
        // The written kinds are picked by how the table says they are worked, in columns, and not
        // by their ids. A new kind of that sort is thus held against the help without a change
        // here.
        for (const engine::TaskKindRow &row : engine::TaskKinds()) {
            if (row.sitting == engine::SittingTasks::Columns) {
                written << row.kind;
            }
        }
        // named() reads only the first levels in a text, and this line may name others before. The
        // capture cannot cross a semicolon, colon or bracket, so it keeps to the clause that
        // speaks of written arithmetic.
        static const QRegularExpression writtenLevels(
            QStringLiteral("(Stufen? [^;:()]*) auch schriftliches Rechnen"));
        const QRegularExpressionMatch kindsLine =
            writtenLevels.match(described("--arten LISTE, --kinds LISTE"));
        QVERIFY2(kindsLine.hasMatch(), qPrintable(described("--arten LISTE, --kinds LISTE")));
        QCOMPARE(named(kindsLine.captured(1)), posed(written));
        QCOMPARE(named(described("--schriftlich, --written")), posed(written));
        const QString levels = described("--stufe S, --level S");
        QVERIFY2(levels.contains(QStringLiteral("6 und 7: Zahlen mit Vorzeichen")) &&
                     levels.contains(QStringLiteral("Flags, Ergebnis ohne und mit Vorzeichen")),
                 qPrintable(levels));

        // Each group with the kinds it takes, read at the first level it names.
        int groups = 0;
        // Matches a group's line: two blanks, the German name, a comma, the English name, then the
        // description. An option with a placeholder, such as "--stufe S, --level S", does not fit,
        // because a blank and a capital follow its first name.
        static const QRegularExpression group(QStringLiteral("^  ([a-z-]+), ([a-z-]+) +(.*)$"));
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = group.match(line);
            if (!m.hasMatch() || named(m.captured(3)).empty()) {
                continue;
            }
            ++groups;
            const std::set<int> levels = named(m.captured(3));
            // The German name from the help goes back through the parser, so the test also shows
            // that the name is accepted. The level is needed, as a group with no kind at the
            // default level 1 would be refused; --moodle is there because --arten does not go with
            // the window.
            const StartOptions options = readStartOptions(
                {QStringLiteral("velmiro"), QStringLiteral("--moodle"), QStringLiteral("a.xml"),
                 QStringLiteral("--stufe"), QString::number(*levels.begin()),
                 QStringLiteral("--arten"), m.captured(1)});
            QCOMPARE(int(options.action), int(Action::Run));
            // The kinds the parser chose are looked up over all levels, not just the one given. An
            // empty list, which stands for every kind, would give no levels and fail here.
            QVERIFY2(posed(options.kinds) == levels, qPrintable(line));
        }
        // If the layout of the help changed and the pattern matched nothing, the loop would pass
        // without checking a group. The count rules that out, and it has to be raised when a group
        // with levels is added.
        QCOMPARE(groups, 6);
        // value(0) gives an empty text when no line matches, so a missing group fails the check
        // below and does not read out of bounds.
        const QString signedGroup = lines.filter(QStringLiteral("  vorzeichen, signed ")).value(0);
        QVERIFY2(signedGroup.contains(QStringLiteral("Rechenwerk")), qPrintable(signedGroup));
    }

    // --moodle and --gift write the sheet's tasks as a question bank, alone or beside the sheet:
    // they take the sheet's options but those of the solution sheet, and open no window.
    void questionBankLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says"); // empty: the line is taken
        QTest::addColumn<QString>("moodle");
        QTest::addColumn<QString>("gift");
        const auto row = [](const char *name, QStringList arguments, const char *says,
                            const char *moodle = "", const char *gift = "") {
            arguments.prepend(QStringLiteral("velmiro"));
            QTest::newRow(name) << arguments << QString::fromUtf8(says) << QString::fromUtf8(moodle)
                                << QString::fromUtf8(gift);
        };
        row("moodle alone", {"--moodle", "a.xml", "--stufe", "6", "--seed", "9"}, "", "a.xml");
        // A sheet and two question banks may be asked for in one call; each option keeps its own
        // file name.
        row("both with a sheet",
            {"--arbeitsblatt", "a.pdf", "--moodle=a.xml", "--gift", "a.txt", "--aufgaben", "5",
             "--ueberschreiben"},
            "", "a.xml", "a.txt");
        row("empty name", {"--gift", ""}, "--gift: Der Name der Datei fehlt.");
        // The table has no column for this file name. The row shows that the line is taken and
        // that neither of the other two names gets set.
        row("a QTI package", {"--qti", "a.zip", "--seed", "1"}, "");
        row("a QTI package with practice", {"--qti", "a.zip", "--ueben"},
            "--qti schreibt eine Datei ohne Fenster");
        row("forgotten name", {"--moodle", "--seed", "5"}, "Nach „--moodle“ fehlt der Name");
        row("with practice", {"--moodle", "a.xml", "--ueben"},
            "--moodle schreibt eine Datei ohne Fenster");
        row("with a start number", {"--gift", "a.txt", "--zahl", "5"},
            "--gift schreibt eine Datei ohne Fenster");
        // A question bank alone has no solution sheet to add. The last row gives the same option
        // with a sheet beside it, and the line is taken.
        row("solutions without a sheet", {"--moodle", "a.xml", "--loesungen"},
            "gelten nur mit --arbeitsblatt");
        row("solutions with a sheet",
            {"--moodle", "a.xml", "--arbeitsblatt", "a.pdf", "--loesungen"}, "", "a.xml");
    }

    void questionBankLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QFETCH(QString, moodle);
        QFETCH(QString, gift);
        const StartOptions options = readStartOptions(arguments);
        if (!says.isEmpty()) {
            QCOMPARE(int(options.action), int(Action::Error));
            QVERIFY2(options.text.contains(says), qPrintable(options.text));
            return;
        }
        QCOMPARE(int(options.action), int(Action::Run));
        // Both names are compared on each taken row, so a name given for one format must not turn
        // up in the other.
        QCOMPARE(options.moodle, moodle);
        QCOMPARE(options.gift, gift);
    }

    // --zoom takes a factor from 0.5 to 5, written with a point or a comma; anything else ends
    // with one message that names the range.
    void zoomFactors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("zoom"); // 0: refused
        // Refused rows need no message of their own, because zoomFactors expects the same sentence
        // for each of them.
        const auto row = [](const char *name, QStringList arguments, double zoom) {
            arguments.prepend(QStringLiteral("velmiro"));
            QTest::newRow(name) << arguments << zoom;
        };
        row("point", {"--zoom", "1.5"}, 1.5);
        row("comma", {"--zoom=1,5"}, 1.5);
        row("whole number", {"--zoom", "2"}, 2.0);
        // The factor is free within the range and is not rounded to some step.
        row("odd factor", {"--zoom", "1.37"}, 1.37);
        // Both ends belong to the range; 0.49 and 5.01 below lie just outside.
        row("smallest", {"--zoom", "0.5"}, 0.5);
        row("largest", {"--zoom", "5"}, 5.0);
        row("with the number and base", {"--zahl", "213", "--zoom", "3", "--basis", "8"}, 3.0);
        row("below the range", {"--zoom", "0.49"}, 0);
        row("zero", {"--zoom", "0"}, 0);
        row("above the range", {"--zoom", "5.01"}, 0);
        row("negative", {"--zoom=-2"}, 0);
        row("not a number", {"--zoom", "groß"}, 0);
        row("percent", {"--zoom", "150%"}, 0);
        // A plain conversion to double would read 1e0 as 1, which is in range. Only digits with at
        // most one separator are taken as a factor.
        row("exponent", {"--zoom", "1e0"}, 0);
        row("infinite", {"--zoom", "inf"}, 0);
        // Comparisons with NaN are false, so a check that only asks whether the value is too small
        // or too large would let it through.
        row("not a number at all", {"--zoom", "nan"}, 0);
        row("two separators", {"--zoom", "1.2.3"}, 0);
        row("empty", {"--zoom="}, 0);
    }

    void zoomFactors() {
        QFETCH(QStringList, arguments);
        QFETCH(double, zoom);
        const StartOptions options = readStartOptions(arguments);
        // Zero can mark a refused row because no valid factor is below 0.5.
        if (zoom > 0) {
            QCOMPARE(int(options.action), int(Action::Run));
            // This has to come before the value is read: QVERIFY leaves the function when it
            // fails, so an empty optional is never dereferenced.
            QVERIFY(options.zoom);
            QCOMPARE(*options.zoom, zoom);
            return;
        }
        QCOMPARE(int(options.action), int(Action::Error));
        // A refused factor must not be left in the options, not even when it was a readable number
        // such as 5.01.
        QVERIFY(!options.zoom);
        QVERIFY2(options.text.startsWith(QStringLiteral("velmiro: --zoom ")),
                 qPrintable(options.text));
        QVERIFY2(
            options.text.contains(QStringLiteral("Der Faktor muss eine Zahl von 0,5 bis 5 sein.")),
            qPrintable(options.text));
        QCOMPARE(options.text.count(u'\n'), 2); // the message and the pointer to --help
    }
};

// Starts the tests with a QCoreApplication, so they run on a machine without a display. The
// include after it brings in the moc code for the class, which is needed because Q_OBJECT stands
// in a source file and not in a header.
QTEST_GUILESS_MAIN(StartOptionsTest)
#include "startoptions_test.moc"
