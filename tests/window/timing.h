// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// How late a repeat may come after its due time: the event loop of a loaded machine adds a
// little; memcheck and the sanitizers, which slow everything down, set VELMIRO_TIMING_SLACK_MS.
inline qint64 lateness() {
    bool set = false;
    const int slack = qEnvironmentVariableIntValue("VELMIRO_TIMING_SLACK_MS", &set);
    return set ? slack : 150;
}
