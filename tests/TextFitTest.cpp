// Every text in every language stays inside its place: drawn with each
// translation the program has, the menu items, captions, status lines,
// refusals and buttons lie inside the window and apart from each other.

#include "app/EndGameQuestion.h"
#include "app/Languages.h"
#include "dice/Dice.h"
#include "game/Fonts.h"
#include "game/PlayerNames.h"
#include "game/ScoreSheetLayout.h"
#include "rules/Advice.h"
#include "rules/CategoryNames.h"
#include "rules/Records.h"
#include "rules/Refusal.h"
#include "rules/SheetWords.h"
#include "rules/Standings.h"
#include "rules/GameFlow.h"
#include "rules/MessageText.h"
#include "rules/ThrowStage.h"
#include "scene/BackBuffer.h"
#include "scene/DieNumbers.h"
#include "scene/ThrowLine.h"
#include "view3d/Camera.h"
#include "scene/ControlLayout.h"
#include "scene/MenuScreens.h"
#include "scene/MouseInput.h"
#include "scene/RecordsScreen.h"
#include "scene/ResultsReview.h"
#include "rules/BestAdvice.h"
#include "rules/ReviewSummary.h"
#include "scene/RefusalLine.h"
#include "scene/ShownFrame.h"
#include "scene/Standings.h"
#include "scene/TextWrap.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeySequence>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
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
            const TRect& r = MenuLayoutOf(State).Rect(item);
            if (MenuItemHit(MenuLayoutOf(State), item, r.Left, r.Top))
                items.push_back({"item " + std::to_string(item), RectOf(r)});
        }
        return items;
    }
    void Show(int Screen)
    {
        State.Menu.MenuScreen = std::uint8_t(Screen);
        ComposeMenuFrame(State);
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
        // Every seat's expert box, as when the computer plays them all.
        placed.push_back(Control("expert box", Layout::PlayerExpert(p)));
        placed.push_back(Caption(Layout::PlayerExpert(p), QCoreApplication::translate("SetUp", "Expert")));
    }
    ExpectApart(placed, "set-up");
}

TEST_P(TextFitTest, OptionCaptionsAndEveryLanguageNameFit)
{
    for (const QString& choice : QStringList{QString(), "en"} + State.Options.LanguagesOffered) {
        State.Options.Language = choice;
        // Each pace in turn: its name is the item of the pace's row.
        State.Options.ComputerSpeed = State.Options.ComputerSpeed == TComputerSpeed::Normal ? TComputerSpeed::Fast
                                                                                             : TComputerSpeed::Normal;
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
        placed.push_back(LabelBefore(Layout::SoundBtn, ComputerSpeedTop, QCoreApplication::translate("Options", "Computer speed")));
        ExpectApart(placed, "options with " + choice.toStdString());
    }
}

// Every pace's name fits its row, "Reset view" the bottom right beside
// Back, and the line that says the view was reset stands over it, clear of
// the language and everything else, in the window.
TEST_P(TextFitTest, TheComputersPaceAndResetViewFitTheOptionsScreen)
{
    const QFontMetrics caption(GameFont(CaptionPoints));
    const QFontMetrics item(GameFont(MenuItemPoints));
    const QFontMetrics line(GameFont(MenuLinePoints));
    for (const QString& choice : QStringList{QString(), "en"} + State.Options.LanguagesOffered) {
        State.Options.Language = choice;
        for (const TComputerSpeed speed : {TComputerSpeed::Normal, TComputerSpeed::Fast}) {
            State.Options.ComputerSpeed = speed;
            State.Menu.ViewResetSaid = true;
            Show(msOptions);
            const TMenuLayout menu = MenuLayoutOf(State);
            ASSERT_TRUE(menu.Shown(miComputerSpeed) && menu.Shown(miResetView));
            EXPECT_EQ(menu.Items[miComputerSpeed].Text, ComputerSpeedName(speed));
            // "Menu items have little room": the right third of the bottom row.
            EXPECT_LE(item.horizontalAdvance(menu.Items[miResetView].Text), 300)
                << Language() << ": " << menu.Items[miResetView].Text.toStdString();
            EXPECT_LE(line.horizontalAdvance(ComputerSpeedName(speed)), 200)
                << Language() << ": " << ComputerSpeedName(speed).toStdString();
            std::vector<TPlaced> placed = ShownItems();
            const TRect reset = menu.Rect(miResetView);
            const QString note = QCoreApplication::translate("Options", "View reset.");
            const int width = caption.horizontalAdvance(note);
            placed.push_back({note.toStdString(), QRect(reset.Right - width, reset.Top - caption.height(), width, caption.height())});
            placed.push_back(LabelBefore(Layout::SoundBtn, ComputerSpeedTop, QCoreApplication::translate("Options", "Computer speed")));
            placed.push_back(LabelBefore(Layout::SoundBtn, Layout::LanguageTop, QCoreApplication::translate("Options", "Language")));
            placed.push_back(Control("theme box", Layout::Theme1Btn));
            // The title's letters, with their emboss, end above the pace's row.
            const QFontMetrics title(GameFont(MenuTitlePoints));
            const QRect ink = title.tightBoundingRect("Quintor");
            placed.push_back({"title", ink.translated((State.Frame.ClientW - title.horizontalAdvance("Quintor")) / 2, 3 + title.ascent())
                                           .adjusted(-3, -3, 3, 3)});
            ExpectApart(placed, "options, pace " + ComputerSpeedName(speed).toStdString() + ", language " + choice.toStdString());
        }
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

// The sheet's words are written by the rules of the English sheet: each
// label inside its column and between the rules of its row, "Total" clear
// of the first total's column a Professional Game rules beside it, the title
// clear of the header column the results table stretches.
TEST_P(TextFitTest, ScoreSheetWordsStayInTheirColumnAndRows)
{
    const SheetLettering::TWords words = SheetWords();
    const QFont face = SheetFace();
    // The sheet keeps x = 96 onward of that row clear of ink.
    constexpr int SecondTotalGap = 4;
    for (int row = 1; row <= SheetLettering::Rows; ++row) {
        const QRect ink = SheetLettering::LabelRect(face, words, row);
        const std::string what = Language() + ": \"" + words.Labels[row - 1].toStdString() + "\"";
        EXPECT_GE(ink.left(), SheetLettering::LabelLeft) << what;
        EXPECT_LE(ink.right(), SheetLettering::LabelRight) << what << " runs into the score column";
        EXPECT_GT(ink.top(), ScoreSheet::RowTop(row)) << what << " crosses the rule above";
        EXPECT_LT(ink.bottom(), ScoreSheet::RowTop(row + 1)) << what << " crosses the rule below";
        if (row == TotalsRow) {
            EXPECT_LT(ink.right(), ScoreSheet::SharedTotalLeft - SecondTotalGap) << what << " runs into the first total";
        }
    }
    const QRect title = SheetLettering::TitleRect(face, words.Title);
    EXPECT_LE(title.right(), SheetLettering::TitleRight) << Language() << ": \"" << words.Title.toStdString() << "\"";
    EXPECT_GE(QFontInfo(SheetLettering::TitleFont(face, words.Title)).pixelSize(), 15)
        << Language() << ": the title is shrunk past reading";
}

// The line of which throw it is stands beside End Game, every one of its
// texts in every language, at one and two device pixels to a client pixel:
// inside the window and clear of the dice held on the far wall, the three
// buttons, the sheet at its usual place and the two status lines below it
// with the longest they say.
TEST_P(TextFitTest, TheThrowLineCoversNothing)
{
    TGameSetup setup;
    StartGame(State, setup);
    QStringList lines;
    for (const bool extra : {false, true})
        for (const bool extraLeft : {false, true})
            for (int thrown = 1; thrown <= ThrowsInATurn; ++thrown)
                lines << ThrowLineText({thrown, extra, extra ? false : extraLeft});
    const QStringList status = {QCoreApplication::translate("Game", "Click on the screen to throw."),
                                QCoreApplication::translate("Game", "Drag mouse to rotate screen, hold down Ctrl button to scale."),
                                QCoreApplication::translate("Game", "Click on the dice you want to hold and click \"Roll Again\" button, or record your score."),
                                QCoreApplication::translate("Game", "Record your score, or click on the dice you want to hold and click \"Roll Again\" button."),
                                QCoreApplication::translate("Game", "Record your score.")};
    const int h = State.Frame.ClientH;
    for (const double ratio : {1.0, 2.0}) {
        const QImage device = NewFramePicture(State.Frame.ClientW, h, ratio);
        const QFontMetrics metrics(GameFont(CaptionPoints), &device);
        auto widest = [&](const QStringList& Texts) {
            return *std::max_element(Texts.begin(), Texts.end(), [&](const QString& A, const QString& B) {
                return metrics.horizontalAdvance(A) < metrics.horizontalAdvance(B);
            });
        };
        const QString longest = widest(lines);
        std::vector<TPlaced> placed{
            {"throw line " + longest.toStdString(), TextCellReach(metrics, ThrowLinePlace(h), longest)},
            Control("Advice", Layout::Advice), Control("Roll Again", Layout::RollAgain),
            Control("End Game", QRect(QPoint(Layout::EndGameLeft, h - Layout::EndGameAboveBottom), Layout::RollAgain.size())),
            Control("sheet", QRect(State.View.ScoreX, State.View.ScoreY, ResultsTable::SheetRight, ResultsTable::BottomBandBottom + 1)),
            {"status lines", TextCellReach(metrics, {LineHeight, h - 3 * LineHeight}, widest(status))
                                 .united(TextCellReach(metrics, {LineHeight, h - 2 * LineHeight}, widest(status)))}};
        for (int i = 1; i <= DiceCount; ++i) {
            TDice& die = *State.Play.Dice[i];
            die.Held = true;
            die.SetPosition(HoldSlot(i));
            placed.push_back(Control("held die", die.ScreenBounds(CameraView(State))));
        }
        ExpectApart(placed, "game screen at ratio " + std::to_string(int(ratio)));
    }
}

// Every advice the game can give in words: each row recorded, for the
// widest scores a row can give, and each set of one to four dice kept.
QStringList EveryAdviceText(TGameState& State)
{
    QStringList texts;
    TComputerDecision record;
    for (record.Category = 1; record.Category <= CategoryCount; ++record.Category)
        for (const int score : {-5, 50}) {
            record.Score = score;
            texts << AdviceText(AdviceLine(State.Play, record));
        }
    // The kept faces in rising order, so that each set is met once.
    std::function<void(int, int)> keep = [&](int Kept, int LowestFace) {
        if (Kept > 0) {
            TComputerDecision hold;
            hold.Kind = TComputerDecision::TKind::Hold;
            for (int i = 1; i <= Kept; ++i)
                hold.Hold[i] = true;
            texts << AdviceText(AdviceLine(State.Play, hold));
        }
        if (Kept == DiceCount - 1)
            return;
        for (int face = LowestFace; face <= 6; ++face) {
            PlaceDie(State, Kept + 1, face);
            keep(Kept + 1, face);
        }
    };
    keep(0, 1);
    return texts;
}

// Every choice perfect play's advice can name: each row, and each set of one
// to four faces kept, with and without the extra throw.
std::vector<int> EveryChoiceCode()
{
    std::vector<int> codes;
    for (int row = 1; row <= CategoryCount; ++row)
        codes.push_back(row);
    std::function<void(int, int, int)> keep = [&](int Kept, int LowestFace, int Digits) {
        if (Kept > 0)
            for (const int extra : {0, ExtraThrowCode})
                codes.push_back(extra + KeepCodeBase + Digits);
        if (Kept == DiceCount - 1)
            return;
        for (int face = LowestFace; face <= 6; ++face)
            keep(Kept + 1, face, Digits * 10 + face);
    };
    keep(0, 1, 0);
    return codes;
}

// Perfect play's advice at its widest in Metrics: every best choice with a
// long next one, then the widest best with every next, for the total and
// for the lead, at the widest figures a game can reach.
QStringList WidestBestAdvice(const QFontMetrics& Metrics)
{
    const std::vector<int> codes = EveryChoiceCode();
    QStringList widest;
    for (const TMessageId id : {TMessageId::AdviceBest, TMessageId::AdviceBestLead}) {
        TMessage line{id};
        const int worth = id == TMessageId::AdviceBest ? 3999 : -1999;
        QString wide;
        int bestCode = codes.front();
        for (const int code : codes) {
            line.Args = {code, 50, worth, catThreeOfAKind, 1999};
            const QString text = MessageText(line);
            if (Metrics.horizontalAdvance(text) > Metrics.horizontalAdvance(wide))
                wide = text, bestCode = code;
        }
        for (const int next : codes) {
            line.Args = {bestCode, 50, worth, next, 1999};
            const QString text = MessageText(line);
            if (Metrics.horizontalAdvance(text) > Metrics.horizontalAdvance(wide))
                wide = text;
        }
        widest << wide;
    }
    return widest;
}

// The first words of Text, as many as Length characters hold.
QString WordsUpTo(const QString& Text, int Length)
{
    QStringList words;
    for (const QString& word : Text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (words.join(' ').size() + 1 + word.size() > Length)
            break;
        words << word;
    }
    return words.join(' ');
}

// The line at the top right, every advice and refusal it says in every
// language, at one and two device pixels to a client pixel, with a die held
// in every slot of the far wall and each die's number shown under it: inside
// its band and the window, and clear of every held die, every number, the
// three buttons and the sheet at its usual place. So is a line of about a
// hundred letters in the language's own words, as long as advice that says
// what each choice is worth, and none loses a word to its breaks.
TEST_P(TextFitTest, TheTopRightLineCoversNoHeldDieButtonOrTheSheet)
{
    TGameSetup setup;
    StartGame(State, setup);
    State.Input.KeysInUse = true;
    const QStringList advice = EveryAdviceText(State);
    QStringList refusals{MessageText({TMessageId::NotSaved})};
    for (int reason = 0; reason < RefusalCount; ++reason)
        refusals << MessageText({TMessageId::Refusal, {reason}});
    for (int i = 1; i <= DiceCount; ++i) {
        TDice& die = *State.Play.Dice[i];
        die.Held = true;
        die.SetPosition(HoldSlot(i));
    }
    const int w = State.Frame.ClientW, h = State.Frame.ClientH;
    for (const double ratio : {1.0, 2.0}) {
        const QImage device = NewFramePicture(w, h, ratio);
        const QFontMetrics metrics(GameFont(CaptionPoints), &device);
        auto widest = [&](const QStringList& Texts) {
            return *std::max_element(Texts.begin(), Texts.end(), [&](const QString& A, const QString& B) {
                return metrics.horizontalAdvance(A) < metrics.horizontalAdvance(B);
            });
        };
        std::vector<TPlaced> others{
            Control("Advice", Layout::Advice), Control("Roll Again", Layout::RollAgain),
            Control("End Game", QRect(QPoint(Layout::EndGameLeft, h - Layout::EndGameAboveBottom), Layout::RollAgain.size())),
            Control("sheet", QRect(State.View.ScoreX, State.View.ScoreY, ResultsTable::SheetRight, ResultsTable::BottomBandBottom + 1))};
        const TDieNumberPlaces numbers = DieNumberPlacesOf(State, metrics);
        for (int i = 1; i <= DiceCount; ++i) {
            others.push_back(Control("held die", State.Play.Dice[i]->ScreenBounds(CameraView(State))));
            ASSERT_TRUE(numbers[i]) << "die number " << i;
            others.push_back({"number " + std::to_string(i), TextCellReach(metrics, *numbers[i], QString::number(i))});
        }
        const QString hundred = WordsUpTo(widest(advice) + QLatin1Char(' ') + widest(refusals), 100);
        QStringList lines{widest(advice), widest(refusals), hundred};
        lines << WidestBestAdvice(metrics);
        for (const QString& line : lines) {
            const std::string what = Language() + " at ratio " + std::to_string(int(ratio)) + ": \"" + line.toStdString() + "\"";
            ASSERT_FALSE(line.isEmpty()) << what;
            const std::vector<TTopRightRow> rows = TopRightRows(metrics, line, w);
            QStringList said;
            QRect drawn;
            for (const TTopRightRow& row : rows) {
                said << row.Text;
                drawn |= TextCellReach(metrics, row.At, row.Text);
            }
            EXPECT_EQ(said.join(' '), line.simplified()) << what;
            EXPECT_TRUE(TopRightBand(w).contains(drawn)) << what << " takes " << rows.size() << " rows";
            EXPECT_TRUE(QRect(0, 0, w, h).contains(drawn)) << what << " leaves the window";
            for (const TPlaced& other : others)
                EXPECT_FALSE(drawn.intersects(other.Rect)) << what << " runs into " << other.What;
        }
    }
}

// Every line the records can put under the results: a place of each rank
// for one player alone and for one among others, the places of five
// players at once, and the two lines of a game not recorded.
std::vector<QString> EveryResultsLine()
{
    const auto seat = [](int Seat) { return QCoreApplication::translate("Players", "Player %1").arg(Seat); };
    std::vector<QString> lines;
    for (int place = 1; place <= HighScoreCount; ++place) {
        lines.push_back(NewRecordLine({{seat(1), TGameKind::Classic, place}}, 1));
        lines.push_back(NewRecordLine({{seat(MaxPlayers), TGameKind::Professional, place}}, 2));
    }
    for (const int firstPlace : {1, HighScoreCount - MaxPlayers + 1})
        for (const TGameKind kind : {TGameKind::Classic, TGameKind::Professional}) {
            std::vector<TNewRecord> places;
            for (int p = 1; p <= MaxPlayers; ++p)
                places.push_back({seat(p), kind, firstPlace + p - 1});
            lines.push_back(NewRecordLine(places, MaxPlayers));
        }
    lines.push_back(QCoreApplication::translate("Records", "This game could not be recorded."));
    lines.push_back(QCoreApplication::translate("Records", "The records file cannot be read, so this game is not recorded; the file is left as it is."));
    return lines;
}

// How many words a line holds: its parts with a letter or a digit, so that
// a lone "total)" is one word and a lone ":" none.
int WordsIn(const QString& Row)
{
    int words = 0;
    for (const QString& part : Row.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words += std::any_of(part.begin(), part.end(), [](QChar C) { return C.isLetterOrNumber(); });
    return words;
}

// Whether a line starts with what belongs to the end of the one before: a
// closing bracket or quote, or a mark that French sets after a space.
bool StartsWithATrailingMark(const QString& Row)
{
    const QChar first = Row.front();
    return first.category() == QChar::Punctuation_Close || first.category() == QChar::Punctuation_FinalQuote
           || QStringLiteral(":;!?,.").contains(first);
}

// The line the records make of a game stands above "Click to quit game.",
// on as many lines as it needs, and none of them reaches the results table
// in the middle of the window or leaves the window at the side.
TEST_P(TextFitTest, TheResultsLinesFitBetweenTheTableAndTheBottomLine)
{
    const QFontMetrics line(GameFont(CaptionPoints));
    const int room = State.Frame.ClientW - 2 * LineHeight;
    const int tableBottom = (State.Frame.ClientH + ResultsTable::BottomBandBottom + 1 + ResultsTable::BodyShift) / 2;
    for (const QString& text : EveryResultsLine()) {
        const QStringList rows = WrappedLines(line, text, room);
        EXPECT_EQ(rows.join(' '), text.simplified());
        for (const QString& row : rows)
            EXPECT_LE(line.horizontalAdvance(row), room) << Language() << ": " << row.toStdString();
        const int top = State.Frame.ClientH - (2 + int(rows.size())) * LineHeight;
        EXPECT_GE(top, tableBottom) << Language() << ": " << text.toStdString();
        EXPECT_LE(line.horizontalAdvance(QCoreApplication::translate("Game", "Click to quit game.")), room) << Language();
    }
}

// The review over the results, at its longest: five people of the longest
// names, each with decisions of the longest words, on the page of one of
// them; none of its lines leaves the window, and the page ends above the
// records' longest line and "Click to quit game.".
TEST_P(TextFitTest, TheReviewOverTheResultsFitsAboveTheirBottomLines)
{
    TGameInPlay play;
    play.PlayerCount = MaxPlayers;
    std::vector<TDecisionCost> decisions;
    for (int p = 1; p <= MaxPlayers; ++p) {
        play.PlayerNames[p] = QString(PlayerNameMaxLength, QLatin1Char('W'));
        for (int turn = 10; turn <= 12; ++turn)
            decisions.push_back({p, turn, {0, 6, 6, 6, 5, 5}, catThreeOfAKind, ExtraThrowCode + KeepCodeBase + 6665, 88.8});
        decisions.push_back({p, 9, {0, 1, 2, 3, 4, 5}, KeepCodeBase + 1234, catFourOfAKind, 88.8});
    }
    QImage device(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
    const int room = State.Frame.ClientW - 2 * LineHeight;
    int longestRecords = 1;
    const QFontMetrics line(GameFont(CaptionPoints));
    for (const QString& text : EveryResultsLine())
        longestRecords = std::max(longestRecords, int(WrappedLines(line, text, room).size()));
    for (int page = 0; page <= MaxPlayers; ++page) {
        const TResultsReview review = ResultsReviewFor(play, decisions, page);
        ASSERT_TRUE(review.Shown());
        EXPECT_LE(line.horizontalAdvance(review.Switch), room) << Language() << ": " << review.Switch.toStdString();
        QPainter canvas(&device);
        canvas.setFont(GameFont(CaptionPoints));
        const int bottom = DrawResultsReview(review, State.Frame.ClientW, canvas);
        EXPECT_LE(bottom, State.Frame.ClientH - (2 + longestRecords) * LineHeight) << Language() << ", page " << page;
        if (page == 0) {
            const int tableTop = (State.Frame.ClientH - ResultsTable::BottomBandBottom - 1 - ResultsTable::BodyShift) / 2;
            EXPECT_LE(bottom, tableTop) << Language() << ": the losses run into the table";
        }
    }
}

// A line the records make, when it takes more than one, leaves no word
// alone on a line and starts none with a closing bracket or a colon.
TEST_P(TextFitTest, TheResultsLinesBreakLeavingNoWordAloneOnALine)
{
    const QFontMetrics line(GameFont(CaptionPoints));
    const int room = State.Frame.ClientW - 2 * LineHeight;
    for (const QString& text : EveryResultsLine()) {
        const QStringList rows = WrappedLines(line, text, room);
        EXPECT_EQ(rows.join(' '), text.simplified());
        if (rows.size() < 2)
            continue;
        for (const QString& row : rows) {
            EXPECT_GE(WordsIn(row), 2) << Language() << ": \"" << row.toStdString() << "\" of " << text.toStdString();
            EXPECT_FALSE(StartsWithATrailingMark(row)) << Language() << ": \"" << row.toStdString() << "\" of " << text.toStdString();
            EXPECT_LE(line.horizontalAdvance(row), room) << Language() << ": " << row.toStdString();
        }
    }
}

// The records screen's two tables stand side by side: each heading within
// its own half, each column heading apart from the next.
TEST_P(TextFitTest, RecordsHeadingsStayOverTheirOwnTable)
{
    const QFontMetrics heading(GameFont(25));
    const int half = (State.Frame.ClientW - 2 * 30 - 20) / 2;
    for (const TGameKind kind : {TGameKind::Classic, TGameKind::Professional}) {
        const QString text = QCoreApplication::translate("Records", "Best %1 games").arg(GameKindName(kind));
        EXPECT_LE(heading.horizontalAdvance(text), half) << Language() << ": " << text.toStdString();
    }
    // Name from 32, the total ending at 222, the date from 234, the players ending at 360.
    const QFontMetrics body(GameFont(14));
    const auto width = [&](const char* Text) { return body.horizontalAdvance(QCoreApplication::translate("Records", Text)); };
    EXPECT_LT(32 + width("Name"), 222 - width("Total")) << Language();
    EXPECT_LT(234 + width("Date"), 360 - width("Players")) << Language();
    EXPECT_LE(360, half);
}

// A player's page: each figure's label apart from its figure in the left
// half, each category apart from its average in the right, and the page
// items at the bottom apart from each other.
TEST_P(TextFitTest, RecordsPagesKeepEveryLabelApartFromItsFigure)
{
    const QFontMetrics body(GameFont(14));
    const int gap = body.horizontalAdvance(QStringLiteral("  "));
    const int half = State.Frame.ClientW / 2;
    const auto tr = [](const char* Text) { return QCoreApplication::translate("Records", Text); };
    const std::pair<QString, QString> figures[] = {
        {tr("Games played"), "999"}, {tr("Games won"), tr("%1 of %2 with others").arg(999).arg(999)},
        {tr("Best total"), "999"},   {tr("Average total"), "999.9"},
        {tr("Bonus reached"), "999"}, {tr("Five of a kinds"), "999"},
        {tr("Lost to perfect play"), tr("%1 a game").arg("99.9")}};
    for (const auto& [label, value] : figures)
        EXPECT_LE(30 + body.horizontalAdvance(label) + gap + body.horizontalAdvance(value), half - 20)
            << Language() << ": " << label.toStdString() << " " << value.toStdString();
    EXPECT_LE(30 + body.horizontalAdvance(tr("Recent totals, oldest first")), half - 20) << Language();
    for (int c = 1; c <= CategoryCount; ++c)
        EXPECT_LE(half + 20 + body.horizontalAdvance(CategoryName(c)) + gap + body.horizontalAdvance("99.9"),
                  State.Frame.ClientW - 30)
            << Language() << ": " << CategoryName(c).toStdString();

    TRecords records;
    records.HighScores[0].push_back({QStringLiteral("Ann"), 250, QDateTime::currentDateTimeUtc(), 1});
    records.Players.push_back({});
    records.Players.back().Name = QStringLiteral("Ann");
    State.Menu.MenuScreen = msRecords;
    SetShownRecords(State, records, QString());
    for (int page = 0; page < 2; ++page) {
        ShowRecordsPage(State, page);
        ComposeMenuFrame(State);
        ExpectApart(ShownItems(), "records page " + std::to_string(page));
    }
}

// The records pages write decimals as the language in force writes them.
TEST_P(TextFitTest, TheRecordsPagesWriteDecimalsAsTheLanguageDoes)
{
    const QHash<QString, QString> decimalMark = {{"", "."},  {"de", ","}, {"es", ","}, {"fr", ","},
                                                 {"it", ","}, {"nl", ","}, {"pl", ","}, {"pt_BR", ","}};
    ASSERT_TRUE(decimalMark.contains(GetParam())) << Language() << ": say how the language writes decimals";
    TPlayerStats stats;
    stats.GamesPlayed = 2;
    stats.TotalSum = 15;
    stats.CategorySums[catOnes] = 3;
    stats.CategoryTimes[catOnes] = 2;
    const QString mark = decimalMark[GetParam()];
    EXPECT_EQ(PlayerFigures(stats)[3].second, "7" + mark + "5") << Language();
    EXPECT_EQ(CategoryAverageText(stats, catOnes), "1" + mark + "5") << Language();
}

// The End Game question's answers each have a key of their own, and neither
// takes the other's Y or N, which answer in every language. (The question
// itself is a message box, which wraps what does not fit.)
TEST_P(TextFitTest, TheEndGameAnswersHaveKeysOfTheirOwn)
{
    const TEndGameTexts texts = EndGameTexts();
    const auto letterOf = [](const QString& Caption) { return QKeySequence::mnemonic(Caption)[0].key(); };
    const Qt::Key yes = letterOf(texts.Yes);
    const Qt::Key no = letterOf(texts.No);
    EXPECT_NE(yes, Qt::Key_unknown) << Language() << ": " << texts.Yes.toStdString();
    EXPECT_NE(no, Qt::Key_unknown) << Language() << ": " << texts.No.toStdString();
    EXPECT_NE(yes, no) << Language();
    EXPECT_NE(yes, Qt::Key_N) << Language();
    EXPECT_NE(no, Qt::Key_Y) << Language();
}

TEST_P(TextFitTest, AboutLinesStayInsideTheWindow)
{
    Show(msAbout);
    std::vector<TPlaced> placed = ShownItems();
    const QFontMetrics about(GameFont(25));
    for (const char* text : {"F1: keys and rules"}) {
        const QString shown = QCoreApplication::translate("About", text);
        EXPECT_LE(about.horizontalAdvance(shown), State.Frame.ClientW - 2 * LineHeight) << Language() << ": " << shown.toStdString();
    }
    ExpectApart(placed, "about");
}

TEST_P(TextFitTest, ProfessionalSetUpCaptionsStandBesideTheirBoxes)
{
    Show(msProfessionalSetup);
    std::vector<TPlaced> placed = ShownItems();
    for (int p = 1; p <= 2; ++p) {
        placed.push_back(Caption(Layout::PlayerBox(p), QCoreApplication::translate("SetUp", "Player %1").arg(p)));
        placed.push_back(Control("name box", Layout::PlayerName(p)));
        placed.push_back(Caption(Layout::PlayerAuto(p), QCoreApplication::translate("SetUp", "Computer")));
    }
    ExpectApart(placed, "professional set-up");
}

// English and every translation the build holds.
std::vector<QString> EveryLanguage()
{
    std::vector<QString> languages{QString()};
    for (const QString& code : QString::fromLatin1(QUINTOR_TRANSLATION_CODES).split(',', Qt::SkipEmptyParts))
        languages.push_back(code);
    return languages;
}

// The line of the last record stands above the hint, clear of the throw
// line and End Game above it, and the winner's line over the results table:
// each with the longest names a game takes and every row, in every
// language, at one and two device pixels to a client pixel.
TEST_P(TextFitTest, TheRecordAndWinnerLinesFitTheirRoom)
{
    TGameInPlay play;
    play.PlayerCount = MaxPlayers;
    for (int p = 1; p <= MaxPlayers; ++p) {
        play.PlayerNames[p] = QString(PlayerNameMaxLength, QLatin1Char('W'));
        for (int row = 1; row <= CategoryCount; ++row)
            play.ScoreTable[row][p] = -5;
        play.Totals()[p] = -100;
    }
    const TShownNames names = NamesForLines(play);
    QStringList records;
    for (int row = 1; row <= CategoryCount; ++row)
        for (const int current : {1, 2}) {
            play.LastRecord = {1, std::uint8_t(row)};
            play.CurrentPlayer = std::uint8_t(current);
            records << RecordLineText(play, names);
        }
    QStringList winners{WinnerLine(play, names)};
    play.Totals()[1] = 0;
    winners << WinnerLine(play, names);
    play.ScoreTable[1][1] = EmptyCell;
    winners << WinnerLine(play, names);
    play.Totals()[1] = -100;
    winners << WinnerLine(play, names);

    const int w = State.Frame.ClientW, h = State.Frame.ClientH;
    const QRect client(0, 0, w, h);
    const QSize table(ResultsTable::SheetRight, ResultsTable::BottomBandBottom + ResultsTable::BodyShift);
    const QRect tableRect(QPoint((w - table.width()) / 2, (h - table.height()) / 2), table);
    for (const double ratio : {1.0, 2.0}) {
        const QImage device = NewFramePicture(w, h, ratio);
        const QFontMetrics metrics(GameFont(CaptionPoints), &device);
        const std::string at = Language() + " at ratio " + std::to_string(int(ratio)) + ": ";
        for (const QString& line : records) {
            ASSERT_FALSE(line.isEmpty());
            const QRect reach = TextCellReach(metrics, {LineHeight, h - 3 * LineHeight}, line);
            EXPECT_LE(reach.right(), w - LineHeight) << at << line.toStdString();
            EXPECT_FALSE(reach.intersects(ThrowLineBand(w, h))) << at << line.toStdString();
            EXPECT_FALSE(reach.intersects(QRect(QPoint(Layout::EndGameLeft, h - Layout::EndGameAboveBottom), Layout::RollAgain.size())));
        }
        for (const QString& line : winners) {
            ASSERT_FALSE(line.isEmpty());
            for (const TPlacedRow& row : WinnerLineRows(line, client.size(), table, metrics)) {
                const QRect reach = TextCellReach(metrics, row.At, row.Text);
                EXPECT_TRUE(client.contains(reach)) << at << row.Text.toStdString();
                EXPECT_FALSE(reach.intersects(tableRect)) << at << row.Text.toStdString();
            }
        }
    }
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

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Measured in the game's own face, as the game draws.
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
