// SPDX-FileCopyrightText: 2026 sortgrowth developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The smoke tests' eyes on the X display, so that they depend on no image
// tool's command line:
//   screen_probe shot FILE                    saves the whole screen as a PNG
//   screen_probe share FILE X Y W H COLOUR    prints the share of the
//       rectangle's pixels that are COLOUR: dark (text), red or green (curves)
//   screen_probe crop FILE X Y W H OUT        saves that rectangle of FILE as OUT
//   screen_probe same FILE OTHER X Y W H      succeeds where that rectangle is
//       the same in both
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using TTest = std::function<bool(QRgb)>;

const std::map<std::string, TTest> Colours{
    {"dark", [](QRgb P) { return qRed(P) + qGreen(P) + qBlue(P) < 3 * 128; }},
    // Clearly more of the one channel than of the others, so that the edges of
    // an antialiased 1-pixel line, blended with the white behind, still count.
    {"red", [](QRgb P) { return qRed(P) - std::max(qGreen(P), qBlue(P)) > 60; }},
    // The green is a bluish one: well above the red, and above the blue.
    {"green", [](QRgb P) { return qGreen(P) - qRed(P) > 50 && qGreen(P) - qBlue(P) > 10; }},
    // The window's own face in Qt's default palette, #efefef.
    {"face", [](QRgb P) { return (P & 0xffffffu) == 0xefefefu; }},
};

int Usage() {
    std::fprintf(stderr, "usage: screen_probe shot FILE | share FILE X Y W H dark|red|green|face | "
                         "crop FILE X Y W H OUT | same FILE OTHER X Y W H\n");
    return 2;
}

int Shot(const char* File) {
    QScreen* Screen = QGuiApplication::primaryScreen();
    if (Screen == nullptr || !Screen->grabWindow(0).save(QString::fromLocal8Bit(File), "PNG")) {
        std::fprintf(stderr, "screen_probe: could not save the screen to %s\n", File);
        return 1;
    }
    return 0;
}

QRect Rectangle(char** Args) {
    return {std::stoi(Args[0]), std::stoi(Args[1]), std::stoi(Args[2]), std::stoi(Args[3])};
}

int Crop(char** Args) {
    const QImage Image(QString::fromLocal8Bit(Args[0]));
    if (Image.isNull() || !Image.copy(Rectangle(Args + 1)).save(QString::fromLocal8Bit(Args[5]))) {
        std::fprintf(stderr, "screen_probe: could not crop %s into %s\n", Args[0], Args[5]);
        return 1;
    }
    return 0;
}

int Share(char** Args) {
    const QImage Image(QString::fromLocal8Bit(Args[0]));
    const auto Colour = Colours.find(Args[5]);
    if (Image.isNull() || Colour == Colours.end()) {
        return Usage();
    }
    const QRect Area = Rectangle(Args + 1) & Image.rect();
    long Matching = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y) {
        for (int X = Area.left(); X <= Area.right(); ++X) {
            Matching += Colour->second(Image.pixel(X, Y)) ? 1 : 0;
        }
    }
    const long All = static_cast<long>(Area.width()) * Area.height();
    std::printf("%.6f\n", All > 0 ? static_cast<double>(Matching) / static_cast<double>(All) : 0.0);
    return 0;
}

int Same(char** Args) {
    const QImage One(QString::fromLocal8Bit(Args[0]));
    const QImage Other(QString::fromLocal8Bit(Args[1]));
    const QRect Area = Rectangle(Args + 2);
    if (One.isNull() || Other.isNull() || !One.rect().contains(Area) ||
        !Other.rect().contains(Area)) {
        return Usage();
    }
    return One.copy(Area) == Other.copy(Area) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication Application(argc, argv);
    const std::string Verb = argc > 1 ? argv[1] : "";
    if (Verb == "shot" && argc == 3) {
        return Shot(argv[2]);
    }
    if (Verb == "share" && argc == 8) {
        return Share(argv + 2);
    }
    if (Verb == "crop" && argc == 8) {
        return Crop(argv + 2);
    }
    if (Verb == "same" && argc == 8) {
        return Same(argv + 2);
    }
    return Usage();
}
