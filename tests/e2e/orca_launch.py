# SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts the Orca screen reader the way its own launcher does with --debug-file, with two
differences that a test needs:
- the debug log is written line by line, so that a test can read each phrase as soon as Orca
  says it (Orca's launcher leaves the file block-buffered: phrases show up seconds late, or at
  the end);
- no other Orca is looked for or ended: Orca's launcher with --replace kills every process of
  the user named "orca", another test's included, and without it refuses to start beside one.
Usage: orca_launch.py PREFERENCES_FOLDER DEBUG_LOG"""

import sys

sys.prefix = "/usr"

from orca import debug  # noqa: E402  (after the prefix, as Orca's launcher does)

prefs, log = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8", errors="replace")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(prefs, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
