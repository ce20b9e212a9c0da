// Every text in every language stays inside its place: drawn with each
// translation the program has, the menu items, captions, status lines,
// refusals and buttons lie inside the window and apart from each other.

#include "app/Languages.h"
#include "game/Fonts.h"
#include "rules/Refusal.h"
#include "scene/ControlLayout.h"
#include "scene/MenuScreens.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int CaptionPoints = 16;
constexpr int ButtonPixels = 19;   // the push buttons' caption font

struct TPlaced {
    std::string What;
    QRect Rect;
};

QRect RectOf(const TRect& R) { return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1)); }

// A caption beside its box, as the menu writes it.
TPlaced Caption(const QRect& Box, const QString& Text)
{
    const QFontMetrics metrics(GameFont(CaptionPoints));
    return {Text.toStdString(), QRect(Box.left() + Layout::CaptionGap, Box.top(), metrics.horizontalAdvance(Text), metrics.height())};
}

// A label that ends 10 pixels before the box it stands for.
TPlaced LabelBefore(const QRect& Box, int Top, const QString& Text)
{
    const QFontMetrics metrics(GameFont(CaptionPoints));
    const int width = metrics.horizontalAdvance(Text);
    return {Text.toStdString(), QRect(Box.left() - width - 10, Top, width, metrics.height())};
}

TPlaced Control(const char* What, const QRect& Box) { return {What, Box}; }

class TextFitTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseTranslation(GetParam()));
        InitTestState(State);
        State.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
        State.Theme.MenuBackground.fill(qRgb(200, 190, 170));
        State.Options.LanguagesOffered = BuiltInTranslations();
        State.Options.WindowSizeOffered = {true, true, true};
    }
    void TearDown() override { UseTranslation(QString()); }

    // Each inside the window, and no two overlapping.
    void ExpectApart(const std::vector<TPlaced>& Placed, const std::string& Screen)
    {
        const QRect client(0, 0, State.Frame.ClientW, State.Frame.ClientH);
        for (size_t i = 0; i < Placed.size(); ++i) {
            EXPECT_TRUE(client.contains(Placed[i].Rect))
                << Language() << " " << Screen << ": \"" << Placed[i].What << "\" leaves the window";
            for (size_t j = i + 1; j < Placed.size(); ++j)
                EXPECT_FALSE(Placed[i].Rect.intersects(Placed[j].Rect))
                    << Language() << " " << Screen << ": \"" << Placed[i].What << "\" runs into \"" << Placed[j].What << "\"";
        }
    }
    std::vector<TPlaced> ShownItems()
    {
        std::vector<TPlaced> items;
        for (int item = miBack; item <= MenuItemCount; ++item) {
            const TRect& r = State.Menu.MenuRects[item];
            if (MenuItemHit(State, item, r.Left, r.Top))
                items.push_back({"item " + std::to_string(item), RectOf(r)});
        }
        return items;
    }
    void Show(int Screen)
    {
        State.Menu.MenuScreen = std::uint8_t(Screen);
        DrawMenuScreen(State);
    }
    std::string Language() const { return GetParam().isEmpty() ? "English" : GetParam().toStdString(); }
    TGameState State;
};

TEST_P(TextFitTest, MainMenuItemsStayInsideTheWindowAndApart)
{
    State.Menu.ContinueOffered = true;
    Show(msMain);
    ExpectApart(ShownItems(), "main menu");
}

TEST_P(TextFitTest, SetUpCaptionsStandBesideTheirBoxesWithoutRunningIntoTheNext)
{
    Show(msClassicSetup);
    std::vector<TPlaced> placed = ShownItems();
    for (int p = 1; p <= MaxPlayers; ++p) {
        placed.push_back(Caption(Layout::PlayerBox(p), QCoreApplication::translate("SetUp", "Player %1").arg(p)));
        placed.push_back(Control("name box", Layout::PlayerName(p)));
        placed.push_back(Caption(Layout::PlayerAuto(p), QCoreApplication::translate("SetUp", "Computer")));
    }
    ExpectApart(placed, "set-up");
}

TEST_P(TextFitTest, OptionCaptionsAndEveryLanguageNameFit)
{
    for (const QString& choice : QStringList{QString(), "en"} + State.Options.LanguagesOffered) {
        State.Options.Language = choice;
        Show(msOptions);
        std::vector<TPlaced> placed = ShownItems();
        const QRect themeRow = Layout::Theme1Btn;
        placed.push_back(LabelBefore(themeRow, themeRow.top() + themeRow.height() - 5,
                                     QCoreApplication::translate("Options", "Theme")));
        placed.push_back(Caption(Layout::Theme1Btn, QCoreApplication::translate("Options", "Classic")));
        placed.push_back(Caption(Layout::Theme2Btn, QCoreApplication::translate("Options", "Stone")));
        placed.push_back(Caption(Layout::SoundBtn, QCoreApplication::translate("Options", "Play Sounds")));
        placed.push_back(Caption(Layout::MusicBtn, QCoreApplication::translate("Options", "Play Musics")));
        placed.push_back(Caption(Layout::ShadowBtn, QCoreApplication::translate("Options", "Draw Shadows")));
        const QRect firstSize = Layout::WindowSizeBtn(0);
        placed.push_back(LabelBefore(firstSize, firstSize.top(), QCoreApplication::translate("Options", "Window size")));
        for (int size = 0; size < WindowSizeCount; ++size)
            placed.push_back(Caption(Layout::WindowSizeBtn(size),
                                     QCoreApplication::translate("Options", "%1 %").arg(WindowSizePercents[size])));
        placed.push_back(LabelBefore(Layout::SoundBtn, Layout::LanguageTop, QCoreApplication::translate("Options", "Language")));
        ExpectApart(placed, "options with " + choice.toStdString());
    }
}

TEST_P(TextFitTest, StatusLinesRefusalsAndButtonCaptionsFitTheirRoom)
{
    const QFontMetrics line(GameFont(CaptionPoints));
    const int room = State.Frame.ClientW - 2 * LineHeight;
    for (const char* text : {"Click on the screen to throw.", "Drag mouse to rotate screen, hold down Ctrl button to scale.",
                             "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.",
                             "Record your score, or click on the dice you want to hold and click \"Roll Again\" button.",
                             "Record your score.", "Click to quit game."}) {
        const QString shown = QCoreApplication::translate("Game", text);
        EXPECT_LE(line.horizontalAdvance(shown), room) << Language() << ": " << shown.toStdString();
    }
    // A refusal stands at the top right, right of the player's name and
    // "Computer" or "Human" at the top left.
    const int nameRoom = line.horizontalAdvance(QString(20, QLatin1Char('W'))) / 2;
    for (int reason = int(TRefusal::ComputerTurn); reason <= int(TRefusal::ThrowFirstAdvice); ++reason) {
        const QString shown = QCoreApplication::translate("Refusal", RefusalLine(TRefusal(reason)));
        EXPECT_LE(line.horizontalAdvance(shown), State.Frame.ClientW - 2 * LineHeight - nameRoom)
            << Language() << ": " << shown.toStdString();
    }
    const QFontMetrics button(GameFontPixels(ButtonPixels));
    for (const char* caption : {"Roll Again", "End Game", "Advice"}) {
        const QString shown = QCoreApplication::translate("MainForm", caption);
        EXPECT_LE(button.horizontalAdvance(shown), Layout::RollAgain.width() - 8) << Language() << ": " << shown.toStdString();
    }
}

// English and every translation the build holds.
std::vector<QString> EveryLanguage()
{
    std::vector<QString> languages{QString()};
    for (const QString& code : QString::fromLatin1(QUINTOR_TRANSLATION_CODES).split(',', Qt::SkipEmptyParts))
        languages.push_back(code);
    return languages;
}

TEST(TextFit, RunsOverEveryTranslationBuiltIn)
{
    const std::vector<QString> languages = EveryLanguage();
    EXPECT_EQ(QStringList(languages.begin() + 1, languages.end()), BuiltInTranslations());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest, ::testing::ValuesIn(EveryLanguage()),
                         [](const ::testing::TestParamInfo<QString>& Info) {
                             return Info.param.isEmpty() ? std::string("English") : Info.param.toStdString();
                         });

} // namespace
