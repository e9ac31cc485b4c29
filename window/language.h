// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QCoreApplication;

// The program's texts are written in German and translated to English. The language follows
// the user's UI languages: English where English comes before German among them, German
// otherwise (also where neither is named, as under the C locale).
enum class Language { German, English };

Language languageFor(const QStringList &uiLanguages);
// The language of this run, from the system's UI languages; read once.
Language programLanguage();

// One of the program's texts in this run's language. Works before the application object
// exists too (the command line's help and messages), where QCoreApplication::translate would
// give the German source.
QString translated(const char *context, const char *source);

// Puts the program's translation and Qt's own (the texts of Qt's menus, boxes and key names)
// into the running application, for this run's language.
void installTranslations(QCoreApplication &application);
