// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the command line (help, version and mistakes need no display), opens the application
// on the desktop's display, shows the window with the number and base asked for, and runs
// until the window is closed.

#include "build_settings.h"
#include "window/export/questionbank.h"
#include "window/fonts.h"
#include "window/language.h"
#include "window/practice/tpractice.h"
#include "window/startoptions.h"
#include "window/startup.h"
#include "window/trowactions.h"
#include "window/worksheet/worksheet.h"
#include "window/zaehlen1.h"
#include "window/zoom/tcontentscale.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// While the application connects to the display, Qt's messages are held back: when it cannot
// connect, Qt ends the program with a fatal message and an abort, and instead the user reads
// one clear line and the program ends with its own status. When it connects, the held
// messages go out as usual.
QtMessageHandler previousHandler = nullptr;
QByteArray noDisplayMessage; // worded before the connection is tried
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void holdWhileConnecting(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "velmiro: %s\n", noDisplayMessage.constData());
        std::_Exit(NoDisplayStatus);
    }
    heldMessages.emplace_back(type, message);
}

void releaseHeldMessages() {
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, message] : heldMessages) {
        previousHandler(type, QMessageLogContext(), message);
    }
    heldMessages.clear();
}

// The command line, read without a display; its texts come from translated(), which needs no
// application object. Without arguments there is nothing to read.
StartOptions readArguments(int argc, char *argv[]) {
    if (argc <= 1) {
        return {};
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return readStartOptions(arguments);
}

// Writes the worksheet and the question banks the command line asks for, all of one task set,
// on Qt's offscreen platform: no display is needed, and none is opened where one exists. Each
// is written even where one before it was not; the status is the first that is not 0.
int writeWorksheet(int argc, char *argv[], const StartOptions &options) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    registerFontSubstitutions();
    installTranslations(application);
    WorksheetSettings settings;
    settings.seed = options.seed ? *options.seed : QRandomGenerator::system()->generate64();
    settings.level = options.level.value_or(engine::MinLevel);
    settings.bases =
        options.basis ? engine::OnlyBase(static_cast<unsigned>(*options.basis)) : engine::AllBases;
    settings.kinds = options.kinds;
    settings.tasks = options.tasks.value_or(settings.tasks);
    settings.solutions = options.solutions;
    settings.solutionsOnly = options.solutionsOnly;
    settings.groups = options.groups;
    settings.methods = options.methods;
    std::vector<SheetOutcome> outcomes;
    QString reason;
    if (!options.worksheet.isEmpty()) {
        const WriteResult result =
            writeWorksheetPdf(options.worksheet, settings, options.overwrite, &reason);
        outcomes.push_back(worksheetOutcome(options.worksheet, result, reason));
    }
    for (const auto &[path, option, format] :
         {std::tuple{options.moodle, "--moodle", BankFormat::MoodleXml},
          {options.gift, "--gift", BankFormat::Gift},
          {options.qti, "--qti", BankFormat::Qti}}) {
        if (!path.isEmpty()) {
            const WriteResult result =
                writeQuestionBank(path, format, settings, options.overwrite, &reason);
            outcomes.push_back(
                questionBankOutcome(QString::fromLatin1(option), path, result, reason));
        }
    }
    int status = 0;
    for (const SheetOutcome &outcome : outcomes) {
        std::fputs(outcome.text.toLocal8Bit().constData(), stderr);
        status = status != 0 ? status : outcome.status;
    }
    return status;
}

} // namespace

int main(int argc, char *argv[]) {
    const StartOptions options = readArguments(argc, argv);
    switch (options.action) {
    case StartOptions::Action::Help:
    case StartOptions::Action::Version:
        std::fputs(options.text.toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    case StartOptions::Action::Error:
        std::fputs(options.text.toLocal8Bit().constData(), stderr);
        return BadArgumentsStatus;
    case StartOptions::Action::Run:
        break;
    }
    if (!options.worksheet.isEmpty() || !options.moodle.isEmpty() || !options.gift.isEmpty() ||
        !options.qti.isEmpty()) {
        return writeWorksheet(argc, argv, options);
    }

    // Fontconfig needs no application object: the reading starts before the connection to the
    // display is made.
    std::thread fontReader = readFontsAhead();
    noDisplayMessage =
        translated("StartOptions",
                   QT_TRANSLATE_NOOP("StartOptions",
                                     "Keine Anzeige gefunden: Das Fenster braucht "
                                     "eine grafische Oberfläche (X11 oder Wayland)."))
            .toLocal8Bit();
    previousHandler = qInstallMessageHandler(holdWhileConnecting);
    QApplication application(argc, argv);
    releaseHeldMessages();
    setUpApplication(application);
    QApplication::setApplicationName(QStringLiteral("velmiro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmiro"));
    QApplication::setApplicationVersion(QStringLiteral(VELMIRO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(VELMIRO_APP_ID));
    TZaehlen Zaehlen;
    Zaehlen.startWith(options.zahl, options.basis);
    Zaehlen.contentScale()->startAt(options.zoom);
    if (options.practice) {
        Zaehlen.practice()->setColumns(options.written);
        Zaehlen.practice()->start(options.level, options.seed);
    }
    Zaehlen.show();
    if (!options.zahlNote.isEmpty() && !options.practice) {
        // Once the window stands, beside its rows, as after an entry.
        QTimer::singleShot(0, &Zaehlen, [&Zaehlen, note = options.zahlNote] {
            Zaehlen.rowActions()->showMessage(note);
        });
    }
    const int status = QApplication::exec();
    if (fontReader.joinable()) {
        fontReader.join();
    }
    return status;
}
