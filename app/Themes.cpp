#include "app/Themes.h"

#include "app/BitmapCheck.h"
#include "app/Languages.h"
#include "app/PictureChoice.h"
#include "game/Theme.h"
#include "game/WindowFrame.h"
#include "rules/SheetWords.h"
#include "scene/BackBuffer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

QImage LoadPicture(const QString& DataDir, double PixelRatio, const QString& FileName, QString* Error, int MaxSide)
{
    const TPictureSource source = ChoosePictureSource(DataDir, FileName, PixelRatio);
    const QString path = source.Path;
    const auto refuse = [&](const QString& Reason) {
        if (Error)
            *Error = QCoreApplication::translate("Files", "Cannot read picture \"%1\": %2").arg(path, Reason);
        return QImage();
    };
    // Opening a pipe or a device would wait for a writer that never comes.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refuse(QCoreApplication::translate("Files", "not a regular file"));
    QImageReader reader(path, "bmp");
    // The size comes from the header alone, before any pixel is read.
    const QSize announced = reader.size();
    if (announced.width() > MaxSide || announced.height() > MaxSide)
        return refuse(QCoreApplication::translate("Files", "%1 x %2 pixels is larger than the %3 x %3 allowed")
                          .arg(announced.width())
                          .arg(announced.height())
                          .arg(MaxSide));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (const QString problem = BitmapProblem(file); !problem.isEmpty())
            return refuse(problem);
        file.close();
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return refuse(reader.errorString());
    if (announced.isValid() && picture.size() != announced)
        return refuse(QCoreApplication::translate("Files", "it reads as %1 x %2 pixels, its header says %3 x %4")
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(announced.width())
                          .arg(announced.height()));
    // Frames are composed in RGB32; keeping every picture in it avoids a
    // conversion on every draw.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(source.PixelRatio);
    return picture;
}

void TileBitmap(const TWindowFrame& Frame, QImage& Picture)
{
    // Steps in logical pixels: a picture made for a high-density screen
    // covers its logical size with more pixels.
    const int w = int(Picture.deviceIndependentSize().width());
    const int h = int(Picture.deviceIndependentSize().height());
    QImage tiled = NewFramePicture(Frame.ClientW, Frame.ClientH, Frame.PixelRatio);
    tiled.fill(Qt::white);
    QPainter painter(&tiled);
    for (int y = 0; y < Frame.ClientH; y += h)
        for (int x = 0; x < Frame.ClientW; x += w)
            painter.drawImage(x, y, Picture);
    painter.end();
    Picture = tiled;
}

namespace {

struct TThemeFiles {
    bool Classic;
    const char* Background;
    std::array<const char*, 7> Faces;   // [1..6]
    const char* ScoreSheet;
    const char* BlankSheet;              // the same without its words
    const char* Stone;                   // nullptr: an empty picture
    const char* Wall;
    TColor ScoreColor, ScoreColor2, FloorColor, TextColor, PaperColor;
};

constexpr TThemeFiles ClassicFiles{
    true, "back0.bmp", {nullptr, "11.bmp", "16.bmp", "12.bmp", "15.bmp", "13.bmp", "14.bmp"},
    "score1.bmp", "score1_blank.bmp", nullptr, "border1.bmp",
    RGB(64, 0, 0), RGB(0, 40, 150), 0x008000, 0xFFFF00, RGB(220, 195, 74)};

constexpr TThemeFiles StoneFiles{
    false, "back1.bmp", {nullptr, "21.bmp", "26.bmp", "22.bmp", "25.bmp", "23.bmp", "24.bmp"},
    "score2.bmp", "score2_blank.bmp", "stone.bmp", "border2.bmp",
    0x000000, RGB(0, 40, 150), RGB(218, 238, 251), 0x00FFFF, RGB(190, 186, 176)};

// The English sheet as drawn, or the wordless one lettered in the
// translation in force by the rules the English sheets were lettered by.
QImage ShownScoreSheet(const TTheme& Theme)
{
    if (TranslationInForce().isEmpty() || Theme.ScoreSheetBlank.isNull())
        return Theme.ScoreSheetEnglish;
    QImage sheet = Theme.ScoreSheetBlank;
    if (Theme.ClassicTheme)
        SheetLettering::LetterClassicSheet(sheet, SheetFace(), SheetWords());
    else
        SheetLettering::LetterStoneSheet(sheet, SheetFace(), SheetWords());
    return sheet;
}

// Reads every picture first and only then replaces the theme, so a file that
// fails part-way leaves the previous theme whole on screen.
bool LoadThemeFiles(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, const TThemeFiles& Files, QString* Error)
{
    QImage background = LoadPicture(DataDir, Frame.PixelRatio, Files.Background, Error);
    if (background.isNull())
        return false;
    std::array<QImage, 7> faces;
    for (int slot = 1; slot <= 6; ++slot) {
        faces[slot] = LoadPicture(DataDir, Frame.PixelRatio, Files.Faces[slot], Error, MaxTextureSide);
        if (faces[slot].isNull())
            return false;
    }
    QImage scoreSheet = LoadPicture(DataDir, Frame.PixelRatio, Files.ScoreSheet, Error);
    if (scoreSheet.isNull())
        return false;
    // English needs no more than the sheet as drawn.
    QImage blankSheet;
    if (!TranslationInForce().isEmpty()) {
        blankSheet = LoadPicture(DataDir, Frame.PixelRatio, Files.BlankSheet, Error);
        if (blankSheet.isNull())
            return false;
    }
    QImage stone;
    if (Files.Stone) {
        stone = LoadPicture(DataDir, Frame.PixelRatio, Files.Stone, Error);
        if (stone.isNull())
            return false;
    }
    QImage wall = LoadPicture(DataDir, Frame.PixelRatio, Files.Wall, Error, MaxTextureSide);
    if (wall.isNull())
        return false;

    TileBitmap(Frame, background);
    Theme.ClassicTheme = Files.Classic;
    Theme.BackgroundBitmap = background;
    Theme.FaceBitmaps = faces;
    Theme.ScoreSheetEnglish = scoreSheet;
    Theme.ScoreSheetBlank = blankSheet;
    Theme.ScoreSheetBitmap = ShownScoreSheet(Theme);
    Theme.ScoreColor = Files.ScoreColor;
    Theme.ScoreColor2 = Files.ScoreColor2;
    Theme.StoneBitmap = stone;
    Theme.WallBitmap = wall;
    Theme.FloorColor = Files.FloorColor;
    Theme.TextColor = Files.TextColor;
    Theme.PaperColor = Files.PaperColor;
    return true;
}

} // namespace

bool LetterScoreSheet(TTheme& Theme, const QString& DataDir, double PixelRatio, QString* Error)
{
    if (!TranslationInForce().isEmpty() && Theme.ScoreSheetBlank.isNull() && !Theme.ScoreSheetEnglish.isNull()) {
        QImage blank = LoadPicture(DataDir, PixelRatio, Theme.ClassicTheme ? ClassicFiles.BlankSheet : StoneFiles.BlankSheet, Error);
        if (blank.isNull()) {
            Theme.ScoreSheetBitmap = Theme.ScoreSheetEnglish;
            return false;
        }
        Theme.ScoreSheetBlank = blank;
    }
    Theme.ScoreSheetBitmap = ShownScoreSheet(Theme);
    return true;
}

bool LoadClassicTheme(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, QString* Error)
{
    return LoadThemeFiles(Theme, DataDir, Frame, ClassicFiles, Error);
}

bool LoadStoneTheme(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, QString* Error)
{
    return LoadThemeFiles(Theme, DataDir, Frame, StoneFiles, Error);
}

bool LoadChosenTheme(TTheme& Theme, bool Classic, const QString& DataDir, const TWindowFrame& Frame, QString* Error)
{
    return LoadThemeFiles(Theme, DataDir, Frame, Classic ? ClassicFiles : StoneFiles, Error);
}

bool ThemeReadFor(const TTheme& Theme, const QString& DataDir, double Ratio)
{
    const TThemeFiles& files = Theme.ClassicTheme ? ClassicFiles : StoneFiles;
    const auto same = [&](const QImage& Picture, const char* File) {
        return Picture.isNull() || Picture.devicePixelRatio() == ChoosePictureSource(DataDir, QLatin1String(File), Ratio).PixelRatio;
    };
    bool read = same(Theme.ScoreSheetEnglish, files.ScoreSheet) && same(Theme.ScoreSheetBlank, files.BlankSheet)
                && same(Theme.WallBitmap, files.Wall) && (!files.Stone || (Theme.StoneBitmap && same(*Theme.StoneBitmap, files.Stone)));
    for (int slot = 1; slot <= 6; ++slot)
        read = read && same(Theme.FaceBitmaps[slot], files.Faces[slot]);
    return read && !Theme.ScoreSheetEnglish.isNull();
}

bool TileThemeBackground(TTheme& Theme, const QString& DataDir, const TWindowFrame& Frame, QString* Error)
{
    QImage background = LoadPicture(DataDir, Frame.PixelRatio, (Theme.ClassicTheme ? ClassicFiles : StoneFiles).Background, Error);
    if (background.isNull())
        return false;
    TileBitmap(Frame, background);
    Theme.BackgroundBitmap = background;
    return true;
}

TButtonScheme ThemeButtonScheme(const TTheme& Theme) { return Theme.ClassicTheme ? csNeoSun : csNeoSilver; }
