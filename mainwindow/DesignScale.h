// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <array>

class QWidget;

// How much larger than designed a window is laid out: the user's text size
// times the zoom of the run. The window's design (its geometry, fonts, pens
// and rows at 96 dpi) is written once, as designed, and multiplied by
// Factor() where it is applied. A larger logical DPI (QT_FONT_DPI) or
// QT_SCALE_FACTOR scales the whole window in Qt already, on top of this.
//
// The user's text size is the application's font, which Qt takes from the
// desktop's general font (QFontDatabase::systemFont(GeneralFont): GTK's
// gtk-font-name through Qt's gtk3 platform theme, KDE's general font through
// its own, Qt's own 9 pt where no desktop sets one) unless the program sets
// one with QApplication::setFont, as a test may, to play a desktop's font.
// The design's 8 pt stands for that size: the window grows by the user's
// size over DesignPoints, but never by less than MinTextScale, so that no
// text of a window laid out at the factor is below 9 pt.
class TDesignScale : public QObject {
    Q_OBJECT

public:
    // The design's text size, which the user's own stands for.
    static constexpr double DesignPoints = 8.0;
    // The least text size of the window, in points, and the least factor
    // that gives it to the design's text.
    static constexpr double MinTextPoints = 9.0;
    static constexpr double MinTextScale = MinTextPoints / DesignPoints;
    // The zoom's steps, in percent of the user's text size.
    static constexpr std::array<int, 7> ZoomSteps{100, 125, 150, 175, 200, 250, 300};

    // Follows the application's font as Qt tells of its changes (Window's
    // application font and theme change events); owned by Window.
    explicit TDesignScale(QWidget* Window);

    // The user's text size over DesignPoints, at least MinTextScale.
    double TextScale() const { return TextRatio; }
    int ZoomPercent() const { return ZoomSteps.at(ZoomStep); }
    double Factor() const { return TextRatio * ZoomPercent() / 100.0; }

    // One step of the zoom up or down, or back to 100 %; each says whether
    // the zoom changed (not beyond the steps).
    bool ZoomIn();
    bool ZoomOut();
    bool ResetZoom();

    // The designed Value, Rect or Size at Factor(), to a pixel.
    int Scaled(int Value) const;
    QRect Scaled(const QRect& Rect) const;
    QSize Scaled(QSize Size) const;

signals:
    // Factor() changed, by the user's text size or the zoom.
    void Changed();
    // The zoom changed (after Changed).
    void ZoomChanged(int Percent);
    // The application's font may have changed (after Changed, if it did).
    void ApplicationFontChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Reads the user's text size again; Changed where the ratio changed.
    void ReadTextSize();
    bool SetZoomStep(std::size_t Step);

    double TextRatio = 1.0;
    std::size_t ZoomStep = 0;
};
