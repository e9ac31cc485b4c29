// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's own translation, built into the program; German needs none.
QTranslator *programTranslator() {
    // Made on the first call and kept for the whole run, so that translated() and
    // installTranslations() share one loaded translation. In a German run it stays empty and finds
    // no text.
    static QTranslator *const translator = [] {
        auto *loaded = new QTranslator;
        if (programLanguage() == Language::English) {
            (void)loaded->load(QStringLiteral(":/i18n/velmiro_en.qm"));
        }
        return loaded;
    }();
    return translator;
}

} // namespace

// The first entry that is English or German decides and the others are passed over: fr-FR, en-GB,
// de-DE gives English. The separator belongs to the prefix, so that a longer code that merely
// begins with "de" or "en" does not count.
Language languageFor(const QStringList &uiLanguages) {
    for (const QString &language : uiLanguages) {
        if (language == u"en" || language.startsWith(u"en-") || language.startsWith(u"en_")) {
            return Language::English;
        }
        if (language == u"de" || language.startsWith(u"de-") || language.startsWith(u"de_")) {
            return Language::German;
        }
    }
    return Language::German;
}

Language programLanguage() {
    static const Language language = languageFor(QLocale::system().uiLanguages());
    return language;
}

QString translated(const char *context, const char *source) {
    if (QCoreApplication::instance()) {
        return QCoreApplication::translate(context, source);
    }
    const QString text = programTranslator()->translate(context, source);
    // An empty result means that no translation was found; the German source is then the text.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

void installTranslations(QCoreApplication &application) {
    if (programLanguage() == Language::English) {
        application.installTranslator(programTranslator());
        return;
    }
    // Qt's own texts are English: in a German run they come from Qt's German translation.
    auto *qt = new QTranslator(&application);
    // If the load fails, nothing is installed and Qt's texts stay English.
    if (qt->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(qt);
    }
}
