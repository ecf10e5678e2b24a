// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QWidget>

#include <array>
#include <optional>

class QScreen;

// The designed controls of a window, in their tab order.
using TDesignControls = std::array<QWidget*, 8>;

// Gives a window its designed outer geometry, frame included, kept on its
// screen, and scrolls its controls where that screen cannot show them all.
// The window calls it from its event overrides; it owns the scroll area.
class TWindowPlacement {
public:
    // For Placed, to be at Position with the outer size Outer, and its
    // Designed controls (made already), which keep their tab order from now on.
    TWindowPlacement(QWidget* Placed, QPoint Position, QSize Outer,
                     const TDesignControls& Designed);
    TWindowPlacement(const TWindowPlacement&) = delete;
    TWindowPlacement& operator=(const TWindowPlacement&) = delete;

    // Places the window as designed, once its controls have their geometry.
    void Place();

    // The window's controls were laid out anew at another scale, for the
    // outer size Outer: a shown window takes that size where it stands (kept
    // on its screen, unless maximised or full screen), and its controls
    // scroll or not by ScrollWhereCut; one not shown yet takes it when placed.
    void Rescaled(QSize Outer);

    // Control, one of the designed controls, alone in the window for a while
    // (a presentation): the other controls and the scroll area, if there is
    // one, hidden, and Control held by the window itself, outside it. Then
    // back among the others, in its tab order, and all shown again. The
    // focus stays on it; the caller gives it its geometry.
    void ShowAlone(QWidget* Control) const;
    void ShowAll(QWidget* Control) const;

    // From the window's showEvent, moveEvent and resizeEvent.
    void Shown();
    void Moved();
    void Resized();

    // Holds the controls, scrolled, where the largest client area that the
    // window's screen allows cannot show them all (ScrollWhereCut); null
    // where it can, and the controls are then the window's own, as designed.
    // Owned by the window.
    QScrollArea* ScrollBox() const { return ScrollBox1; }
    // Where the controls scroll, scrolls them so that Control shows whole
    // where the scroll area has room for it (from its top left where it has
    // not), or with At, a point of Control's, only so that the point shows,
    // with a margin. Where they do not scroll, does nothing.
    void BringIntoView(const QWidget* Control, std::optional<QPoint> At = std::nullopt) const;
    // The client area all of the controls together take: from the corner to
    // the right edge and bottom of the farthest.
    QSize ControlsExtent() const;

private:
    void FitOuterSize();
    // Gives the window its designed outer geometry, kept on its screen, for a
    // frame of the given size.
    void PlaceOnScreen(QSize Frame);
    // Puts the controls in ScrollBox1 where Screen's available area, less
    // the frame, is too small for ControlsExtent(); gives them back to the
    // window where it is not. The focus stays where it was.
    void ScrollWhereCut(const QScreen* Screen, QSize Frame);
    void KeepTabOrder() const;
    // Gives Control to Holder, where it is not there already, shown and
    // focused if it was.
    static void MoveTo(QWidget* Control, QWidget* Holder);

    QWidget* Window;
    QPoint DesignPosition;
    QSize DesignOuterSize;
    TDesignControls Controls;
    QScrollArea* ScrollBox1 = nullptr;
    bool IsShown = false;
    // Whether the outer size has been fitted to the frame the window manager
    // gave the window; it is fitted once, so a later resize by the user stays.
    bool Fitted = false;
    // Whether the window's screen changes are followed (once it has a native window).
    bool ScreensFollowed = false;
};

// Outer as it stands where it fits inside Available; else moved the least, and
// shrunk only where it is larger than Available, so that all of it is inside.
// An empty Available (no screen known) leaves Outer as it is.
QRect KeepOnScreen(const QRect& Outer, const QRect& Available);
