// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fonts.h"

#include "window/controltable.h"

#include <QFont>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

void registerFontSubstitutions() {
    static const bool registered = [] {
        QFont::insertSubstitutions(ui::FontFamily,
                                   QStringList{"Liberation Sans", "Arimo", "Arial", "Helvetica"});
        return true;
    }();
    (void)registered;
}

std::thread readFontsAhead() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0 || CPU_COUNT(&cpus) < 2) {
        return {}; // on one core a second thread could only take time from the window
    }
    return std::thread([] {
        // Only on a core that nothing else wants: the window is built and mapped undisturbed.
        const sched_param none{};
        (void)pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
        // Fontconfig's configuration, the bulk of the reading, and no lock of Qt's: where the
        // window needs its fonts before this thread is done, it reads them itself and never
        // waits here. Whichever of the two finishes first provides the configuration.
        (void)FcInit();
    });
}
