#include "Preview.h"

#include "ArtKit.h"
#include "Pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace Art {

namespace {

constexpr int ClientW = 800, ClientH = 600;
constexpr int LineHeight = 21;

QImage Tiled(const QImage& Tile)
{
    QImage out(ClientW, ClientH, QImage::Format_RGB32);
    QPainter painter(&out);
    for (int y = 0; y < ClientH; y += Tile.height())
        for (int x = 0; x < ClientW; x += Tile.width())
            painter.drawImage(x, y, Tile);
    return out;
}

// The game's light blend: 128 + 127 F per channel.
QImage Shaded(const QImage& Picture, double F)
{
    QImage out = Picture.convertToFormat(QImage::Format_RGB32);
    const int m = int(std::lrint(128 + 127 * F));
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            out.setPixel(x, y, qRgb(qRed(p) * m / 255, qGreen(p) * m / 255, qBlue(p) * m / 255));
        }
    return out;
}

struct TCamera {
    double Azimuth = std::numbers::pi / 180, Elevation = -1.4922565104551517, Scale = 0.8;
    QPoint Project(double X, double Y, double Z) const
    {
        const double x1 = X * std::cos(Azimuth) - Z * std::sin(Azimuth);
        const double z1 = X * std::sin(Azimuth) + Z * std::cos(Azimuth);
        const double y1 = Y * std::cos(Elevation) - z1 * std::sin(Elevation);
        return QPoint(int(std::lrint(x1 * Scale + ClientW / 2.0 + 100)),
                      int(std::lrint((ClientH - 300) / 2.0 - y1 * Scale + 120)));
    }
};

// Maps a whole picture onto the parallelogram P0 (upper-left), P1
// (upper-right), P3 (lower-left), with an outline in its top-left colour.
void Quad(QPainter& Painter, const QImage& Picture, QPoint P0, QPoint P1, QPoint P2, QPoint P3)
{
    Painter.setPen(QColor(Picture.pixel(0, 0)));
    Painter.drawPolyline(QPolygon({P0, P1, P2, P3, P0}));
    const double w = Picture.width(), h = Picture.height();
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.setTransform(QTransform((P1.x() - P0.x()) / w, (P1.y() - P0.y()) / w, (P3.x() - P0.x()) / h,
                                    (P3.y() - P0.y()) / h, P0.x(), P0.y()));
    Painter.drawImage(0, 0, Picture);
    Painter.restore();
}

void Wall(QPainter& Painter, const TCamera& C, const QImage& Face, const QImage& Rim, const double P[4][3],
          const double R[4][3])
{
    auto pt = [&](const double* v) { return C.Project(v[0], v[1], v[2]); };
    Quad(Painter, Face, pt(P[0]), pt(P[1]), pt(P[2]), pt(P[3]));
    const QPolygon rim({pt(R[0]), pt(R[1]), pt(R[2]), pt(R[3])});
    Painter.save();
    Painter.setClipRegion(QRegion(rim, Qt::OddEvenFill));
    const QPoint r0 = pt(R[0]), r1 = pt(R[1]), r2 = pt(R[2]), r3 = pt(R[3]);
    const int outer = (r0 - r1).manhattanLength(), inner = (r2 - r3).manhattanLength();
    if (inner > outer)
        Quad(Painter, Rim, r3, r2, r1, r0);
    else
        Quad(Painter, Rim, r0, r1, r2, r3);
    Painter.restore();
}

void Text(QPainter& Painter, int X, int Y, const QString& S)
{
    Painter.drawText(QRect(X, Y, 800, 200), Qt::AlignLeft | Qt::AlignTop, S);
}

} // namespace

QImage ScenePreview(bool Classic)
{
    QImage frame = Tiled(Classic ? ClassicTable() : StoneFloor());
    QPainter painter(&frame);
    const TCamera cam;
    const QColor floor = Classic ? QColor(0, 128, 0) : QColor(218, 238, 251);
    const QPolygon tray({cam.Project(300, -300, 300), cam.Project(-300, -300, 300), cam.Project(-300, -300, -300),
                         cam.Project(300, -300, -300)});
    painter.setPen(floor);
    painter.setBrush(floor);
    painter.drawPolygon(tray);

    const QImage wall = Classic ? WoodWall() : StoneWall();
    const double f = 0.7 * std::sin(cam.Azimuth);
    const QImage xWall = Shaded(wall, f), zWall = Shaded(wall, 0.7 - f);
    const double Fl = -300, Top = -225, T = 40;
    const double farZ[4][3] = {{-300, Fl, -300}, {300, Fl, -300}, {300, Top, -300}, {-300, Top, -300}};
    const double farZR[4][3] = {{-300 - T, Top, -300 - T}, {300 + T, Top, -300 - T}, {300, Top, -300}, {-300, Top, -300}};
    const double farX[4][3] = {{-300, Fl, -300}, {-300, Fl, 300}, {-300, Top, 300}, {-300, Top, -300}};
    const double farXR[4][3] = {{-300 - T, Top, -300 - T}, {-300 - T, Top, 300 + T}, {-300, Top, 300}, {-300, Top, -300}};
    const double nearZ[4][3] = {{300 + T, Fl, 300 + T}, {-300 - T, Fl, 300 + T}, {-300 - T, Top, 300 + T}, {300 + T, Top, 300 + T}};
    const double nearZR[4][3] = {{300, Top, 300}, {-300, Top, 300}, {-300 - T, Top, 300 + T}, {300 + T, Top, 300 + T}};
    const double nearX[4][3] = {{300 + T, Fl, 300 + T}, {300 + T, Fl, -300 - T}, {300 + T, Top, -300 - T}, {300 + T, Top, 300 + T}};
    const double nearXR[4][3] = {{300, Top, 300}, {300, Top, -300}, {300 + T, Top, -300 - T}, {300 + T, Top, 300 + T}};

    // Dice lying on the floor, seen from above: their top faces, and shadows
    // falling toward the bottom of the window.
    struct TDie { double X, Z, Yaw; int Pips; bool Held; };
    const TDie dice[5] = {{-120, 40, 0.3, 5, false}, {10, -60, 1.1, 3, false}, {90, 80, -0.4, 6, false},
                          {-30, 160, 0.8, 2, false}, {-140, -320, 0, 1, true}};
    const QColor shadow(floor.red() * 169 / 255, floor.green() * 169 / 255, floor.blue() * 169 / 255);
    auto corners = [&](const TDie& d, double y, double dz) {
        QPolygon poly;
        for (int k = 0; k < 4; ++k) {
            const double a = d.Yaw + std::numbers::pi / 4 + k * std::numbers::pi / 2;
            poly << cam.Project(d.X + 21.2 * std::cos(a), y, d.Z + dz + 21.2 * std::sin(a));
        }
        return poly;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    for (const TDie& d : dice)
        if (!d.Held)
            painter.drawPolygon(corners(d, -300, 16));

    Wall(painter, cam, zWall, wall, farZ, farZR);
    Wall(painter, cam, xWall, wall, farX, farXR);
    auto drawDie = [&](const TDie& d) {
        const double y = d.Held ? -225 + 30 : -270;
        const QPolygon top = corners(d, y, 0);
        Quad(painter, Shaded(DieFace(Classic ? 1 : 2, d.Pips), 0.95), top[0], top[1], top[2], top[3]);
    };
    for (const TDie& d : dice)
        if (!d.Held)
            drawDie(d);
    Wall(painter, cam, zWall, wall, nearZ, nearZR);
    Wall(painter, cam, xWall, wall, nearX, nearXR);
    for (const TDie& d : dice)
        if (d.Held)
            drawDie(d);

    // Score sheet with a few recorded numbers and a hovered potential score.
    const int sx = 16, sy = 150;
    painter.drawImage(sx, sy, Classic ? ClassicScoreSheet() : StoneScoreSheet());
    QFont font = LabelFont(LineHeight);
    painter.setFont(font);
    const int scores[13] = {3, 8, -100, 16, -100, 24, 30, -100, -100, 39, -100, -100, 120};
    painter.setPen(Classic ? QColor(64, 0, 0) : Qt::black);
    for (int row = 1; row <= 13; ++row)
        if (scores[row - 1] != -100)
            Text(painter, sx + 140, sy + 27 + (row - 1) * LineHeight, QString::number(scores[row - 1]));
    if (!Classic) {
        painter.setPen(Qt::white);
        Text(painter, sx + 140, sy + 27 + 2 * LineHeight, "-5");
        Text(painter, sx + 100, sy + 27 + 12 * LineHeight, "87");
    }
    painter.setPen(QColor(0, 255, 0));
    Text(painter, sx + 140, sy + 27 + 7 * LineHeight, "28");

    painter.setPen(Classic ? QColor(0, 255, 255) : QColor(255, 255, 0));
    Text(painter, LineHeight, LineHeight, "Player 1");
    Text(painter, LineHeight, 2 * LineHeight, "Human");
    Text(painter, LineHeight, ClientH - 2 * LineHeight, "Click on the screen to throw.");
    painter.end();
    return frame;
}

QImage ResultsPreview(bool Classic)
{
    // The results table assembled from pieces of the sheet, exactly as the
    // game cuts it, for two or three players.
    const QImage sheet = Classic ? ClassicScoreSheet() : StoneScoreSheet();
    const QFont font = LabelFont(LineHeight);
    const QFontMetrics metrics(font);
    const QStringList names = Classic ? QStringList{"Anna", "Computer", "Bo"} : QStringList{"Margaret", "Li"};
    int width = 170;
    for (const QString& n : names)
        width += std::max(metrics.horizontalAdvance(n), 35) + 20;
    const int SH = sheet.height(), H = SH + LineHeight + 2, W = width;
    QImage result(W, H, QImage::Format_RGB32);
    result.fill(QColor(220, 195, 74));
    QPainter p(&result);
    if (!Classic) {
        const QImage stone = StoneTablet();
        for (int x = 0; x < W; x += stone.width())
            p.drawImage(x, 0, stone);
    }
    auto copy = [&](QRect from, QRect to) { p.drawImage(to, sheet, from); };
    auto R = [](int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); };
    copy(R(0, 0, 135, 30), R(0, 0, 135, 30));
    copy(R(0, 30, 135, SH), R(0, LineHeight + 32, 135, H));
    copy(R(0, 40, 31, LineHeight + 42), R(0, 30, 31, LineHeight + 32));
    copy(R(170, 0, 208, 30), R(W - 38, 0, W, 30));
    copy(R(178, 40, 208, LineHeight + 42), R(W - 30, 30, W, LineHeight + 32));
    copy(R(173, 30, 208, SH), R(W - 35, LineHeight + 32, W, H));
    if (Classic) {
        copy(R(100, 0, 101, 27), R(135, 0, W - 38, 27));
        copy(R(100, 303, 101, 332), R(135, LineHeight + 305, W - 35, LineHeight + 334));
        p.setPen(QColor(126, 109, 26));
        for (int i = 1; i <= 13; ++i)
            p.drawLine(34, 29 + i * LineHeight, W - 36, 29 + i * LineHeight);
    } else {
        for (int x = 135; x < W - 38; x += 19) {
            copy(R(100, 0, 119, 28), R(x, 0, x + 19, 28));
            copy(R(100, 303, 119, 332), R(x, LineHeight + 305, x + 19, LineHeight + 334));
        }
    }
    p.setFont(font);
    p.setPen(Classic ? QColor(64, 0, 0) : Qt::black);
    int x = 140;
    for (int player = 0; player < names.size(); ++player) {
        Text(p, x, 24, names[player]);
        int total = 0;
        for (int i = 1; i <= 12; ++i) {
            if ((i + player) % 4 == 0)
                continue;
            const int v = (i * 7 + player * 5) % 31 - 5;
            total += v;
            Text(p, x, 29 + i * LineHeight, QString::number(v));
        }
        Text(p, x, 29 + 13 * LineHeight, QString::number(total));
        x += std::max(metrics.horizontalAdvance(names[player]), 35) + 20;
    }
    p.end();
    return result;
}

QImage MenuPreview()
{
    // The options screen: title, captions and check boxes on the menu paper.
    QImage frame = Tiled(MenuBackground());
    QPainter p(&frame);
    auto emboss = [&](const QString& s, int px, int y, int offset) {
        QFont f = LabelFont(px);
        p.setFont(f);
        const int w = QFontMetrics(f).horizontalAdvance(s);
        const int x = (ClientW - w) / 2;
        p.setPen(QColor(228, 228, 255));
        Text(p, x - offset, y - offset, s);
        p.setPen(QColor(28, 28, 255));
        Text(p, x + offset, y + offset, s);
        p.setPen(QColor(128, 128, 255));
        Text(p, x, y, s);
    };
    p.save();
    emboss("Quintor", 133, 3, 3);
    p.restore();
    emboss("Options", 53, 500, 2);
    p.setFont(LabelFont(21));
    p.setPen(QColor(128, 0, 0));
    const QImage on = CheckBox(true), off = CheckBox(false);
    struct TItem { int X, Y; const char* Caption; bool Down; };
    const TItem items[] = {{376, 232, "Classic", true}, {376, 272, "Stone", false}, {304, 312, "Play Sounds", true},
                           {304, 352, "Play Musics", false}, {304, 392, "Draw Shadows", true}};
    for (const TItem& item : items) {
        const QImage& pic = item.Down ? on : off;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if (pic.pixel(x, y) != qRgb(255, 0, 255))
                    frame.setPixel(item.X + x, item.Y + y, pic.pixel(x, y));
        Text(p, item.X + 30, item.Y, item.Caption);
    }
    const int themeWidth = QFontMetrics(p.font()).horizontalAdvance("Theme");
    Text(p, 376 - themeWidth - 10, 232 + 25 - 5, "Theme");
    p.end();
    return frame;
}

} // namespace Art
