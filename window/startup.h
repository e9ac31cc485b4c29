// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// What the whole application needs before its first window: the fonts that stand in for the
// layout's, the screen reader's view of the control layer, and the texts in the user's
// language.
void setUpApplication(QApplication &application);
