// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Has screen readers find the window, the count field and the charts as what
// they are (a frame, a spin box with its value, charts with their data) from
// now on: to be called before the window is made; later calls do nothing.
void InstallAccessibility();
