// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startoptions.h"

#include "build_settings.h"
#include "readnumber.h"
#include "texts.h"
#include "zahl.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

using namespace zaehlen1;

// Options that Qt's application object reads itself; they must not count as unknown here.
const char *const QtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                          "platformtheme",   "plugin",
                                          "qwindowgeometry", "qwindowicon",
                                          "qwindowtitle",    "style",
                                          "stylesheet",      "display",
                                          "geometry",        "title",
                                          "session",         "qmljsdebugger"};
const char *const QtOptionsWithoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString tr8(const char *text) { return QString::fromUtf8(text); }

QString helpText() {
    using namespace texts;
    QString help = tr8(Usage) + QStringLiteral("\n\n") + tr8(CommandLineDescription) +
                   QStringLiteral("\n\n") + tr8(OptionsHeading) + QStringLiteral("\n");
    const struct {
        const char *names;
        const char *what;
    } rows[] = {
        {"--zahl N, --number N", NumberOption},
        {"--basis B, --base B", BaseOption},
        {"-h, --help", HelpOption},
        {"-v, --version", VersionOption},
    };
    for (const auto &row : rows) {
        help += QStringLiteral("  %1\n      %2\n").arg(tr8(row.names), tr8(row.what));
    }
    help += QStringLiteral("\n") + tr8(KeysHint) + QStringLiteral("\n");
    return help;
}

StartOptions failed(const QString &why) {
    StartOptions options;
    options.action = StartOptions::Action::Error;
    options.text = QStringLiteral("velmiro: %1\n%2\n").arg(why, tr8(texts::SeeHelp));
    return options;
}

} // namespace

StartOptions readStartOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption zahl({QStringLiteral("zahl"), QStringLiteral("number")}, QString(),
                                  QStringLiteral("N"));
    const QCommandLineOption basis({QStringLiteral("basis"), QStringLiteral("base")}, QString(),
                                   QStringLiteral("B"));
    parser.addOptions({help, version, zahl, basis});
    for (const char *name : QtOptionsWithValue) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char *name : QtOptionsWithoutValue) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().constFirst();
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return failed(tr8(texts::UnknownOption).arg(dashes + name));
        }
        // Qt names the option whose value is missing in quotes.
        const QRegularExpressionMatch quoted =
            QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
        return failed(tr8(texts::MissingValue)
                          .arg(quoted.hasMatch() ? quoted.captured(1) : QStringLiteral("--")));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return failed(
            tr8(texts::UnexpectedArgument).arg(parser.positionalArguments().constFirst()));
    }

    StartOptions options;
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
        const ReadNumber read = readNumber(given);
        if (!read.value) {
            return failed(tr8(texts::BadNumberArgument).arg(given, read.reason));
        }
        options.zahl = read.value;
    }
    if (parser.isSet(basis)) {
        const QString given = parser.value(basis);
        const ReadNumber read = readNumber(given, 10);
        if (!read.value || *read.value < zaehlen::MinBasis || *read.value > zaehlen::MaxBasis) {
            return failed(tr8(texts::BadBaseArgument).arg(given));
        }
        options.basis = read.value;
    }
    return options;
}
