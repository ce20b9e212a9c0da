// quintorartgen: draws every picture and synthesises every sound of the game
// into the folder named on the command line. Fixed seeds, no clock: the same
// bytes on every run.
//
//   quintorartgen OUTDIR [--drop-sound FILE.wav] [--contact-sheet FILE.png]
//                 [--icon SIZE FILE.png]... [--scalable-icon FILE.svg]
//
// The drop sound is built into the program rather than read from OUTDIR, so
// it may be written elsewhere; so are the icons that an installed game hands
// to the desktop's icon theme, at the sizes asked for.

#include "ArtKit.h"
#include "Music.h"
#include "Pictures.h"
#include "Vorbis.h"
#include "Wave.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <ctime>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct TPictureFile {
    QString Name;
    QImage Picture;
};

std::vector<TPictureFile> AllPictures()
{
    using namespace Art;
    std::vector<TPictureFile> files = {
        {"start.bmp", MenuBackground()},   {"back0.bmp", ClassicTable()},       {"back1.bmp", StoneFloor()},
        {"score1.bmp", ClassicScoreSheet()}, {"score2.bmp", StoneScoreSheet()}, {"border1.bmp", WoodWall()},
        {"border2.bmp", StoneWall()},      {"stone.bmp", StoneTablet()},         {"check.bmp", CheckBox(true)},
        {"uncheck.bmp", CheckBox(false)},
        // A high-density screen shows lettering, grain, pips and edges best
        // drawn at its own resolution (Qt's @2x naming).
        {"score1@2x.bmp", ClassicScoreSheet(2)}, {"score2@2x.bmp", StoneScoreSheet(2)},
        {"start@2x.bmp", MenuBackground(2)},   {"back0@2x.bmp", ClassicTable(2)},  {"back1@2x.bmp", StoneFloor(2)},
        {"border1@2x.bmp", WoodWall(2)},       {"border2@2x.bmp", StoneWall(2)},
        {"stone@2x.bmp", StoneTablet(2)},
        {"check@2x.bmp", CheckBox(true, 2)},   {"uncheck@2x.bmp", CheckBox(false, 2)},
        // The sheets without words, which the game letters in a translation.
        {"score1_blank.bmp", ClassicScoreSheet(1, false)},    {"score2_blank.bmp", StoneScoreSheet(1, false)},
        {"score1_blank@2x.bmp", ClassicScoreSheet(2, false)}, {"score2_blank@2x.bmp", StoneScoreSheet(2, false)},
    };
    for (int theme = 1; theme <= 2; ++theme)
        for (int pips = 1; pips <= 6; ++pips) {
            files.push_back({QString("%1%2.bmp").arg(theme).arg(pips), DieFace(theme, pips)});
            files.push_back({QString("%1%2@2x.bmp").arg(theme).arg(pips), DieFace(theme, pips, 2)});
        }
    return files;
}

QImage ContactSheet(const std::vector<TPictureFile>& Files, const QImage& Icon)
{
    // Pictures in rows, each with its name and size, to be judged side by
    // side; the game itself shows how they look in a frame. They are laid
    // out first, so that the sheet is as tall as they need.
    constexpr int Margin = 16, LabelHeight = 22, RowWidth = 1664;
    struct TPlaced {
        QString Label;
        const QImage* Picture;
        QRect Shown;
    };
    std::vector<TPlaced> placed;
    int x = Margin, y = Margin, rowHeight = 0;
    auto place = [&](const QString& Name, const QImage& Picture, int Zoom) {
        const QSize shown = Picture.size() * Zoom;
        if (x + shown.width() > RowWidth - Margin) {
            x = Margin;
            y += rowHeight + LabelHeight + Margin;
            rowHeight = 0;
        }
        placed.push_back({QString("%1  %2x%3").arg(Name).arg(Picture.width()).arg(Picture.height()), &Picture,
                          QRect(QPoint(x, y + LabelHeight), shown)});
        x += std::max(shown.width(), 150) + Margin;
        rowHeight = std::max(rowHeight, shown.height());
    };
    for (const TPictureFile& f : Files) {
        const bool small = f.Picture.width() <= 76;
        place(f.Name, f.Picture, small ? 2 : 1);
    }
    place("quintor.png", Icon, 2);

    QImage sheet(RowWidth, y + rowHeight + LabelHeight + Margin, QImage::Format_RGB32);
    sheet.fill(QColor(54, 56, 62));
    QPainter painter(&sheet);
    painter.setFont(Art::LabelFont(17));
    painter.setPen(QColor(235, 235, 240));
    for (const TPlaced& p : placed) {
        painter.drawText(p.Shown.left(), p.Shown.top() - LabelHeight + 15, p.Label);
        painter.drawImage(p.Shown, *p.Picture);
    }
    painter.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // Runs at build time on machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString outDir, contactSheet, dropSound, scalableIcon;
    std::vector<std::pair<int, QString>> icons;   // size, file
    bool usable = true;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--contact-sheet" && i + 1 < args.size()) {
            contactSheet = args[++i];
        } else if (args[i] == "--drop-sound" && i + 1 < args.size()) {
            dropSound = args[++i];
        } else if (args[i] == "--scalable-icon" && i + 1 < args.size()) {
            scalableIcon = args[++i];
        } else if (args[i] == "--icon" && i + 2 < args.size()) {
            const int size = args[++i].toInt();
            usable &= size > 0;
            icons.emplace_back(size, args[++i]);
        } else {
            outDir = args[i];
        }
    }
    if (outDir.isEmpty() || !usable) {
        std::fprintf(stderr, "usage: quintorartgen OUTDIR [--drop-sound FILE.wav] [--contact-sheet FILE.png]\n"
                             "                     [--icon SIZE FILE.png]... [--scalable-icon FILE.svg]\n");
        return 2;
    }
    QDir().mkpath(outDir);
    const QDir dir(outDir);
    bool ok = true;
    QElapsedTimer clock;
    clock.start();
    // QUINTOR_ARTGEN_VERBOSE=1 reports how long each stage takes.
    const bool verbose = qEnvironmentVariableIsSet("QUINTOR_ARTGEN_VERBOSE");
    std::clock_t cpu = std::clock();
    auto report = [&](const char* What) {
        const std::clock_t now = std::clock();
        if (verbose)
            std::fprintf(stderr, "%-10s %6lld ms wall %6.0f ms cpu\n", What, static_cast<long long>(clock.restart()),
                         1000.0 * double(now - cpu) / CLOCKS_PER_SEC);
        cpu = now;
    };

    const std::vector<TPictureFile> pictures = AllPictures();
    for (const TPictureFile& f : pictures)
        ok &= Art::SaveBmp(f.Picture, dir.filePath(f.Name));
    const QImage icon = Art::WindowIcon();
    ok &= icon.save(dir.filePath("quintor.png"), "PNG");
    for (const auto& [size, file] : icons) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        ok &= Art::WindowIcon(size).save(file, "PNG");
    }
    if (!scalableIcon.isEmpty()) {
        QDir().mkpath(QFileInfo(scalableIcon).absolutePath());
        ok &= Art::WriteFile(scalableIcon, Art::ScalableIcon());
    }
    report("pictures");

    if (dropSound.isEmpty())
        dropSound = dir.filePath("drop.wav");
    QDir().mkpath(QFileInfo(dropSound).absolutePath());
    // Written with a 'fact' chunk after the format chunk, the way Windows
    // sound tools write it: 5594 samples then make a file of 11244 bytes.
    ok &= Art::WriteFile(dropSound,
                         Art::EncodeWave(Art::ToPcm16(Art::DropKnock()), 1, Art::DropRate, true));
    report("drop");
    // The three pieces are independent; composing and encoding them side by
    // side keeps a fresh build short. They are stored as Ogg Vorbis, a tenth
    // of their size as WAVE files; a player's own 1.wav, 2.wav or 3.wav in
    // the data folder is played in their place.
    std::vector<QByteArray> pieces(3);
    {
        std::vector<std::thread> workers;
        for (int piece = 1; piece <= 3; ++piece)
            workers.emplace_back([&pieces, piece] {
                pieces[std::size_t(piece - 1)] = Art::EncodeVorbis(Art::ComposePiece(piece), 2, Art::MusicRate,
                                                                   Art::MusicQuality, std::uint32_t(piece));
            });
        for (std::thread& worker : workers)
            worker.join();
    }
    for (int piece = 1; piece <= 3; ++piece) {
        const QByteArray& encoded = pieces[std::size_t(piece - 1)];
        ok &= !encoded.isEmpty() && Art::WriteFile(dir.filePath(QString("%1.ogg").arg(piece)), encoded);
        // Earlier generators wrote the pieces here as WAVE files; left
        // behind in a build folder, they would pass for a player's own.
        QFile::remove(dir.filePath(QString("%1.wav").arg(piece)));
    }
    report("music");

    if (!contactSheet.isEmpty())
        ok &= ContactSheet(pictures, icon).save(contactSheet, "PNG");
    if (!ok) {
        std::fprintf(stderr, "quintorartgen: could not write every file into %s\n", qPrintable(outDir));
        return 1;
    }
    return 0;
}
