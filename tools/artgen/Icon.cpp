// The program's icon: an ivory die seen from above a corner. The pictures map
// the real face pictures onto the three visible sides the way the game maps
// faces onto a die; the scalable drawing paints the same sides with flat
// colours and round pips, so that both show one die at any size.

#include "ArtKit.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QXmlStreamWriter>

namespace Art {

namespace {

// The die is laid out on a square of this many units; a picture of another
// size is the same drawing scaled.
constexpr double DesignSize = WindowIconSize;

const QPointF Top(32, 3), Right(59, 17), Centre(32, 31), Left(5, 17);
const QPointF Down(0, 29);    // from a top corner to the bottom corner below it

// A visible side: the corners where the face picture's upper-left, upper-right
// and lower-left corners go, which face it shows, and how much of the light
// from above it gets.
struct TSide {
    QPointF P0, P1, P3;
    int Pips;
    double Light;
};

const TSide Sides[3] = {{Top, Right, Left, 5, 1.0},
                        {Left, Centre, Left + Down, 3, 0.82},
                        {Centre, Right, Centre + Down, 2, 0.64}};

const QColor OutlineColor(70, 58, 40);
constexpr double OutlineWidth = 1.4;    // design units

// Maps a Width x Height rectangle onto the side's parallelogram.
QTransform SideMap(const TSide& Side, double Width, double Height)
{
    return QTransform((Side.P1.x() - Side.P0.x()) / Width, (Side.P1.y() - Side.P0.y()) / Width,
                      (Side.P3.x() - Side.P0.x()) / Height, (Side.P3.y() - Side.P0.y()) / Height, Side.P0.x(),
                      Side.P0.y());
}

QPainterPath Outline()
{
    QPainterPath outline;
    outline.moveTo(Top);
    outline.lineTo(Right);
    outline.lineTo(Right + Down);
    outline.lineTo(Centre + Down);
    outline.lineTo(Left + Down);
    outline.lineTo(Left);
    outline.closeSubpath();
    return outline;
}

QString Number(double Value) { return QString::number(Value, 'g', 6); }

} // namespace

QImage WindowIcon(int Size)
{
    QImage icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(Size / DesignSize, Size / DesignSize);
    for (const TSide& side : Sides) {
        QImage face = DieFace(1, side.Pips).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                face.setPixelColor(x, y, Scaled(face.pixelColor(x, y), side.Light));
        painter.save();
        painter.setTransform(SideMap(side, face.width(), face.height()), true);
        painter.drawImage(0, 0, face);
        painter.restore();
    }
    painter.setPen(QPen(OutlineColor, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Outline());
    painter.end();
    return icon;
}

QByteArray ScalableIcon()
{
    // Each side is a unit square in face units, carried onto its
    // parallelogram by the same map as the pictures use.
    constexpr double RimWidth = 0.03;    // face units
    const QColor body = Mix(Ivory::Warm, Ivory::Body, 0.55);
    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("svg");
    xml.writeDefaultNamespace("http://www.w3.org/2000/svg");
    xml.writeAttribute("width", Number(DesignSize));
    xml.writeAttribute("height", Number(DesignSize));
    xml.writeAttribute("viewBox", QString("0 0 %1 %1").arg(Number(DesignSize)));
    xml.writeTextElement("title", "Quintor");
    for (const TSide& side : Sides) {
        const QTransform map = SideMap(side, 1, 1);
        xml.writeStartElement("g");
        xml.writeAttribute("transform", QString("matrix(%1 %2 %3 %4 %5 %6)")
                                            .arg(Number(map.m11()), Number(map.m12()), Number(map.m21()),
                                                 Number(map.m22()), Number(map.dx()), Number(map.dy())));
        xml.writeEmptyElement("rect");
        xml.writeAttribute("width", "1");
        xml.writeAttribute("height", "1");
        xml.writeAttribute("fill", Scaled(body, side.Light).name());
        xml.writeAttribute("stroke", Scaled(Ivory::Edge, side.Light).name());
        xml.writeAttribute("stroke-width", Number(RimWidth));
        // The face pictures lighten black ink so that the pips read as holes.
        const QColor ink = side.Pips == 1 ? Ivory::SingleInk : Scaled(Ivory::Ink, 1.6);
        for (const TPip& pip : IvoryPips(side.Pips)) {
            xml.writeEmptyElement("circle");
            xml.writeAttribute("cx", Number(pip.X));
            xml.writeAttribute("cy", Number(pip.Y));
            xml.writeAttribute("r", Number(pip.Radius));
            xml.writeAttribute("fill", Scaled(ink, side.Light).name());
        }
        xml.writeEndElement();
    }
    QString path;
    const QPainterPath outline = Outline();
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        path += QString("%1%2 %3 ").arg(e.isMoveTo() ? "M" : "L", Number(e.x), Number(e.y));
    }
    path += "Z";
    xml.writeEmptyElement("path");
    xml.writeAttribute("d", path);
    xml.writeAttribute("fill", "none");
    xml.writeAttribute("stroke", OutlineColor.name());
    xml.writeAttribute("stroke-width", Number(OutlineWidth));
    xml.writeAttribute("stroke-linejoin", "round");
    xml.writeEndElement();
    xml.writeEndDocument();
    return svg;
}

} // namespace Art
