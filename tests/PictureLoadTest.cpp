#include "app/Themes.h"
#include "support/FixtureData.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

QByteArray ReadFile(const QString& Path)
{
    QFile file(Path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Path.toStdString();
    return file.readAll();
}

QByteArray Generated(const char* Name) { return ReadFile(QCoreApplication::applicationDirPath() + "/Data/" + Name); }

// A black-and-white Windows bitmap of any size, small on disk even when huge
// on screen: one bit per pixel.
QByteArray MonochromeBitmap(int Width, int Height)
{
    const auto u32 = [](quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; };
    const auto u16 = [](quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; };
    const quint32 rowBytes = (quint32(Width) + 31) / 32 * 4;
    const quint32 pixelBytes = rowBytes * quint32(Height);
    const quint32 offset = 14 + 40 + 8;   // headers and a palette of two colours
    return "BM" + u32(offset + pixelBytes) + u32(0) + u32(offset)
         + u32(40) + u32(quint32(Width)) + u32(quint32(Height)) + u16(1) + u16(1) + u32(0) + u32(pixelBytes)
         + u32(2835) + u32(2835) + u32(2) + u32(0)
         + QByteArray("\0\0\0\0\xff\xff\xff\0", 8) + QByteArray(int(pixelBytes), '\0');
}

class PictureLoad : public ::testing::Test {
public:
    void SetUp() override
    {
        InitTestState(State);
        ASSERT_TRUE(Data.isValid());
        State.DataDir = WriteFixtureData(Data.path());
    }
    void Write(const QString& Name, const QByteArray& Bytes)
    {
        QFile file(State.DataDir + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }

    QTemporaryDir Data;
    TGameState State;
};

struct TPictureCase {
    const char* Description;
    const char* File;
    int MaxSide;
    std::function<void(PictureLoad&)> Prepare;
    QString Problem;   // part of the reason after the file's name; empty: it loads
};

// Every picture is read whole or refused with the "cannot read picture"
// message naming its file, which ends start-up like a missing picture.
TEST_F(PictureLoad, EveryDamagedOrOversizedPictureIsRefusedNamingTheFile)
{
    const QByteArray face = Generated("11.bmp");
    const QByteArray background = Generated("back0.bmp");
    ASSERT_GT(face.size(), 100);
    ASSERT_GT(background.size(), 100);
    const TPictureCase cases[] = {
        {"a generated face", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { t.Write("11.bmp", face); }, ""},
        {"a generated background", "back0.bmp", MaxPictureSide, [&](PictureLoad& t) { t.Write("back0.bmp", background); }, ""},
        {"half of a face", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { t.Write("11.bmp", face.left(face.size() / 2)); },
         "cut short"},
        {"a face one byte short", "11.bmp", MaxTextureSide,
         [&](PictureLoad& t) { t.Write("11.bmp", face.left(face.size() - 1)); }, "cut short"},
        {"the headers of a background alone", "back0.bmp", MaxPictureSide,
         [&](PictureLoad& t) { t.Write("back0.bmp", background.left(54)); }, "cut short"},
        {"the first 20 bytes of a face", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { t.Write("11.bmp", face.left(20)); },
         ": "},
        {"an empty file", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { t.Write("11.bmp", QByteArray()); }, ": "},
        {"no file", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { QFile::remove(t.State.DataDir + "11.bmp"); }, ": "},
        {"a pipe in place of a face", "11.bmp", MaxTextureSide,
         [&](PictureLoad& t) {
             QFile::remove(t.State.DataDir + "11.bmp");
             ASSERT_EQ(::mkfifo(QFile::encodeName(t.State.DataDir + "11.bmp").constData(), 0600), 0);
         },
         "not a regular file"},
        {"a folder in place of a face", "11.bmp", MaxTextureSide,
         [&](PictureLoad& t) {
             QFile::remove(t.State.DataDir + "11.bmp");
             ASSERT_TRUE(QDir().mkpath(t.State.DataDir + "11.bmp"));
         },
         "not a regular file"},
        {"a 5000 x 5000 face", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { t.Write("11.bmp", MonochromeBitmap(5000, 5000)); },
         "5000 x 5000 pixels is larger than the 1024 x 1024 allowed"},
        {"a face a pixel too tall", "11.bmp", MaxTextureSide,
         [&](PictureLoad& t) { t.Write("11.bmp", MonochromeBitmap(64, 1025)); }, "larger than the 1024 x 1024 allowed"},
        {"the largest face", "11.bmp", MaxTextureSide, [&](PictureLoad& t) { t.Write("11.bmp", MonochromeBitmap(1024, 1024)); },
         ""},
        {"a 5000 x 5000 background", "back0.bmp", MaxPictureSide,
         [&](PictureLoad& t) { t.Write("back0.bmp", MonochromeBitmap(5000, 5000)); },
         "5000 x 5000 pixels is larger than the 4096 x 4096 allowed"},
        {"a large background within the limit", "back0.bmp", MaxPictureSide,
         [&](PictureLoad& t) { t.Write("back0.bmp", MonochromeBitmap(4096, 16)); }, ""},
        {"a large picture cut short", "back0.bmp", MaxPictureSide,
         [&](PictureLoad& t) { t.Write("back0.bmp", MonochromeBitmap(3000, 3000).left(100000)); }, "cut short"},
    };
    for (const TPictureCase& c : cases) {
        SCOPED_TRACE(c.Description);
        // What an earlier case left in place of the picture goes first:
        // writing into a pipe would wait for a reader.
        const QFileInfo left(State.DataDir + c.File);
        if (left.isDir())
            QDir(left.filePath()).removeRecursively();
        else if (left.exists() && !left.isFile())
            QFile::remove(left.filePath());
        State.DataDir = WriteFixtureData(Data.path());
        c.Prepare(*this);
        if (HasFatalFailure())
            return;
        QString error;
        const QImage picture = LoadPicture(State.DataDir, State.Frame.PixelRatio, c.File, &error, c.MaxSide);
        if (c.Problem.isEmpty()) {
            EXPECT_FALSE(picture.isNull()) << error.toStdString();
            continue;
        }
        EXPECT_TRUE(picture.isNull());
        const QString named = QStringLiteral("Cannot read picture \"%1\": ").arg(State.DataDir + c.File);
        EXPECT_TRUE(error.startsWith(named)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.Problem)) << error.toStdString();
        EXPECT_GT(error.size(), named.size()) << "the reason is given";

        // Through the theme: refused the same way, and the theme stays.
        if (QString(c.File) == "11.bmp") {
            QString themeError;
            EXPECT_FALSE(LoadClassicTheme(State.Theme, State.DataDir, State.Frame, &themeError));
            EXPECT_EQ(themeError, error);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
