// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What screen readers see of the control layer, beyond what Qt gives its own widgets:
// - a number row is named by its number and described by its row's caption; it and a digit of
//   d have their text as value;
// - each half of a spin button is a button of its own, with a name and a press action;
// - the up-down arrows are a spin box with a value, its range, and increase/decrease actions.
// Installs the interfaces once for the whole application.
void installAccessibility();
