#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessGame.h"
#include "rules/HeadlessTick.h"
#include "rules/PlayStep.h"
#include "rules/Refusal.h"
#include "rules/SavedGame.h"
#include "rules/SavedGameCheck.h"
#include "rules/SavedGameFormat.h"
#include "rules/Scoring.h"
#include "rules/StartUpValues.h"
#include "scene/FrameTick.h"
#include "support/MessagePrinter.h"
#include "support/NameCases.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// A game with pictures enough to draw its frames.
void PrepareGame(TGameState& Game, TRecordingHost& Host)
{
    InitTestState(Game, &Host);
    Game.Theme.BackgroundBitmap = QImage(Game.Frame.ClientW, Game.Frame.ClientH, QImage::Format_RGB32);
    Game.Theme.BackgroundBitmap.fill(qRgb(20, 20, 90));
    Game.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
    Game.Theme.ScoreSheetBitmap.fill(qRgb(250, 250, 250));
    Game.Theme.WallBitmap = QImage(32, 8, QImage::Format_RGB32);
    Game.Theme.WallBitmap.fill(qRgb(120, 70, 30));
    // Plain fills are enough, but the six faces must differ, or a wrong face would not show in a
    // comparison of frames. The blue part falls by 20 a slot: 200 for slot 1, 100 for slot 6.
    for (int slot = 1; slot <= 6; ++slot) {
        Game.Theme.FaceBitmaps[slot] = QImage(16, 16, QImage::Format_RGB32);
        Game.Theme.FaceBitmaps[slot].fill(qRgb(230, 230, 220 - 20 * slot));
    }
}

void Start(TGameState& Game, int Players, bool Professional, std::array<bool, MaxPlayers + 1> Computers = {})
{
    TGameSetup setup;
    setup.Professional = Professional;
    setup.HighestPlayerDown = Players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        setup.Names[p] = QStringLiteral("Player %1").arg(p);
        setup.AutoDown[p] = Computers[p];
    }
    Game.Menu.MenuScreen = Professional ? msProfessionalSetup : msClassicSetup;
    StartGame(Game, setup);
}

// Steps the play until the dice rest. The first tick is unconditional, so a DiceAtRest still true
// from before cannot end the wait before it began; with dice already at rest this costs exactly
// one tick. The limit of 100000 keeps a throw that does not settle from hanging the test, but the
// function then returns without reporting it, so callers have to check the state where it matters.
void TickToRest(TGameState& Game)
{
    HeadlessTick(Game.Play, Game.Timers.DelayTimer);
    for (int tick = 0; tick < 100000 && !Game.Play.DiceAtRest; ++tick)
        HeadlessTick(Game.Play, Game.Timers.DelayTimer);
}

// A human's turn: the throw, and the dice at rest.
void Throw(TGameState& Game)
{
    GameClick(Game);
    TickToRest(Game);
}

// A human records the first row the rules let them take.
void RecordFirstFree(TGameState& Game)
{
    for (int c = 1; c <= CategoryCount; ++c) {
        // The bonus row is passed over in a professional game. Rows are tried in ascending order,
        // so the first record of a fresh game lands in row 1, which the damage test below relies
        // on.
        if (!CategoryFree(Game.Play, c) || (c == catBonus && Game.Play.ProfessionalGame))
            continue;
        // The click takes its row from the hover category, so this must be set first. Clearing it
        // afterwards keeps the next click, often a throw, from starting with a row still under the
        // pointer.
        Game.Input.HoverCategory = std::uint8_t(c);
        GameClick(Game);
        Game.Input.HoverCategory = 0;
        return;
    }
}

// The computer's next step, whenever its timer is on.
void FireComputer(TGameState& Game)
{
    // A failed ASSERT leaves this helper but not its caller, which carries on; the test that plays
    // the save points looks for fatal failures afterwards.
    ASSERT_TRUE(Game.Timers.DelayTimer.Enabled);
    DelayTimerTimer(Game);
}

// The same inputs for either game, chosen from what the game shows: a
// person throws and records, the computer's timer fires when its delay is
// up. Tick counts in ticks of 10 ms since the comparison began.
void Drive(TGameState& Game, int Tick, int& DelayLeftMs)
{
    if (Game.Play.GameOver)
        return;
    if (Game.Play.IsComputer[Game.Play.CurrentPlayer]) {
        // A value of -1 means that no countdown is running. It is restored whenever the timer is
        // off, so the next delay is loaded afresh from the timer's interval.
        if (!Game.Timers.DelayTimer.Enabled) {
            DelayLeftMs = -1;
            return;
        }
        if (DelayLeftMs < 0)
            DelayLeftMs = Game.Timers.DelayTimer.Interval;
        // The call that loads the interval also takes the first step off it. With steps of 10 ms,
        // an interval of 25 goes to 15, 5 and -5, so the timer fires on the third call.
        DelayLeftMs -= FrameIntervalMs;
        if (DelayLeftMs <= 0) {
            // The countdown is cleared before the handler runs, since the handler may set the
            // timer for a further step with its own interval.
            DelayLeftMs = -1;
            DelayTimerTimer(Game);
        }
        return;
    }
    // A person acts on ticks 3, 10, 17 and so on. Both games are given the same tick number, so
    // their inputs fall at the same moments.
    if (Tick % 7 != 3)
        return;   // a person takes a moment
    if (Game.Play.ThrowPending)
        GameClick(Game);
    else if (Game.Play.ScoresEvaluated && Game.Play.DiceAtRest)
        RecordFirstFree(Game);
}

// Play receives a game that has its pictures but has not been started, so each entry calls Start
// itself with the players and variant it needs.
struct TSavePoint {
    const char* Description;
    std::function<void(TGameState&)> Play;   // brings a fresh game to the moment of saving
};

const TSavePoint SavePoints[] = {
    {"before the first throw", [](TGameState& g) { Start(g, 2, false); }},
    {"dice at rest with two held",
     [](TGameState& g) {
         Start(g, 2, false);
         Throw(g);
         DieClick(g, 2);
         DieClick(g, 4);
     }},
    {"after Roll Again, the throw still to come",
     [](TGameState& g) {
         Start(g, 2, false);
         Throw(g);
         DieClick(g, 1);
         RollAgainClick(g);
     }},
    {"after the turn's third throw",
     [](TGameState& g) {
         Start(g, 3, false);
         Throw(g);
         DieClick(g, 1);
         RollAgainClick(g);
         Throw(g);
         DieClick(g, 3);
         RollAgainClick(g);
         Throw(g);
     }},
    {"a computer's turn before its throw",
     [](TGameState& g) {
         Start(g, 2, false, {false, false, true});
         Throw(g);
         RecordFirstFree(g);
     }},
    {"a computer's dice at rest, its decision to come",
     [](TGameState& g) {
         Start(g, 2, false, {false, false, true});
         Throw(g);
         RecordFirstFree(g);
         FireComputer(g);
         TickToRest(g);
     }},
    {"a computer that has recorded and waits to pass the turn",
     [](TGameState& g) {
         Start(g, 2, false, {false, true, true});
         for (int step = 0; step < 40 && g.Timers.DelayTimer.Tag != cmPassTurn; ++step) {
             FireComputer(g);
             TickToRest(g);
         }
         ASSERT_EQ(g.Timers.DelayTimer.Tag, cmPassTurn);
     }},
    {"a professional game some turns in",
     [](TGameState& g) {
         Start(g, 2, true);
         for (int turn = 0; turn < 5; ++turn) {
             Throw(g);
             RecordFirstFree(g);
         }
         Throw(g);
         DieClick(g, 5);
     }},
    {"the last turn of a classic game",
     [](TGameState& g) {
         Start(g, 1, false);
         for (int turn = 0; turn < CategoryCount - 1; ++turn) {
             Throw(g);
             RecordFirstFree(g);
         }
     }},
    {"a person who has thought for two minutes, the clock far past the throw's deadline",
     [](TGameState& g) {
         Start(g, 2, false);
         Throw(g);
         for (int tick = 0; tick < 12000; ++tick)
             HeadlessTick(g.Play, g.Timers.DelayTimer);
         ASSERT_GT(g.Play.SimTime, 2 * RestDeadline);
     }},
    {"a die taken back from the rim, its last step ahead of a shorter throw's clock",
     [](TGameState& g) {
         Start(g, 2, false);
         Throw(g);
         int latest = 1;
         for (int i = 2; i <= DiceCount; ++i)
             if (g.Play.Dice[i]->LastTime > g.Play.Dice[latest]->LastTime)
                 latest = i;
         DieClick(g, latest);
         RollAgainClick(g);
         Throw(g);
         DieClick(g, latest);
         ASSERT_FALSE(g.Play.Dice[latest]->Held);
         ASSERT_GT(g.Play.Dice[latest]->LastTime, g.Play.SimTime);
     }},
};

// A game saved at any point and continued in a fresh state is the game
// that went on without saving: the same state, and from the first frame on
// the same frames, through throws, holds, records and the computer's turns.
TEST(SavedGame, AContinuedGameGoesOnAsTheGameThatWasNotSaved)
{
    for (const TSavePoint& point : SavePoints) {
        SCOPED_TRACE(point.Description);
        TRecordingHost hostA, hostB;
        TGameState played, continued;
        PrepareGame(played, hostA);
        PrepareGame(continued, hostB);
        point.Play(played);
        // An ASSERT inside a save point's lambda returns from the lambda alone; without this check
        // the test would go on with a half-played game.
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_TRUE(GameInPlay(played.Play));

        const TSavedGame saved = SavedGameOf(played.Play, played.View, played.Timers.DelayTimer);
        EXPECT_EQ(saved.Play, played.Play) << "dice at rest are saved as they lie";
        const TSavedGameRead read = DecodeSavedGame(EncodeSavedGame(saved));
        ASSERT_TRUE(read.Game) << read.Problem.toStdString();
        EXPECT_EQ(*read.Game, saved);

        // The continued game is a new program's: its random source has not
        // been used; give it the same so that the throws can be compared.
        continued.Random = played.Random;
        continued.Input.HoverCategory = played.Input.HoverCategory = 0;
        // The played game's last tick is cleared so that nothing from before the save enters the
        // timing of the frames compared below.
        played.Timers.LastTick = 0;
        ContinueSavedGame(continued, *read.Game);
        EXPECT_EQ(continued.Play, played.Play);
        EXPECT_EQ(continued.View, played.View);
        EXPECT_EQ(continued.Timers.DelayTimer.Enabled, played.Timers.DelayTimer.Enabled);
        EXPECT_EQ(continued.Timers.DelayTimer.Tag, played.Timers.DelayTimer.Tag);
        EXPECT_TRUE(continued.Timers.GameTimer.Enabled);
        EXPECT_FALSE(continued.Timers.ScrTimer.Enabled);

        // Each game has its own countdown, so a timer restored with a different interval would
        // make the two drift apart and be noticed.
        int delayA = -1, delayB = -1;
        int differentFrames = 0;
        // The order matters: both clocks advance equally, both games draw, the frames are
        // compared, and then both get the same input. A frame thus shows the effect of the
        // previous tick's input. Differing state stops the test at the first tick where it
        // appears, while differing frames are counted and reported once at the end.
        for (int tick = 0; tick < 800 && !played.Play.GameOver; ++tick) {
            hostA.Now += FrameIntervalMs;
            hostB.Now += FrameIntervalMs;
            GameTimerTimer(played);
            GameTimerTimer(continued);
            if (played.Frame.BackBuffer != continued.Frame.BackBuffer)
                ++differentFrames;
            Drive(played, tick, delayA);
            Drive(continued, tick, delayB);
            ASSERT_EQ(continued.Play, played.Play) << "tick " << tick;
        }
        EXPECT_EQ(differentFrames, 0);
    }
}

// Dice in flight when the game is saved are stepped to rest by the play
// step, and the game on screen is left as it was.
TEST(SavedGame, DiceInFlightAreSavedAtRest)
{
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    Start(game, 2, false);
    GameClick(game);
    // Five ticks are few enough to leave the dice moving, which the assertion confirms; otherwise
    // the test would pass without trying its case.
    for (int tick = 0; tick < 5; ++tick)
        HeadlessTick(game.Play, game.Timers.DelayTimer);
    ASSERT_FALSE(game.Play.DiceAtRest);
    const TGameInPlay before = game.Play;

    const TSavedGame saved = SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
    EXPECT_EQ(game.Play, before);
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_FALSE(saved.Play.Dice[i]->Moving) << "die " << i;
    EXPECT_TRUE(saved.Play.DiceAtRest);
    EXPECT_TRUE(saved.Play.ScoresEvaluated);

    // The live game is now stepped to rest on its own. Equality with the saved state shows that
    // saving ran the same steps on a copy and did not settle the dice in some other way.
    TickToRest(game);
    EXPECT_EQ(saved.Play, game.Play) << "the same throw, the same faces";
    EXPECT_TRUE(DecodeSavedGame(EncodeSavedGame(saved)).Game);
}

// Each real number is written as its bits, so values that print alike, a
// negative zero and the smallest denormal come back exact.
TEST(SavedGame, RealNumbersComeBackBitForBit)
{
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    Start(game, 1, false);
    // 0.1 + 0.2 is not the double nearest 0.3, though it prints as 0.3 at 15 digits, and the last
    // value is the double just below 300.
    const double values[] = {0.1 + 0.2, -0.0, std::numeric_limits<double>::denorm_min(), 299.99999999999994};
    for (double value : values) {
        TSavedGame saved = SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
        // The clock gets the absolute value, so the sign of the negative zero is tested by the
        // velocity alone.
        saved.Play.SimTime = std::abs(value);
        saved.Play.Dice[3]->Velocity.Y = value;
        const TSavedGameRead read = DecodeSavedGame(EncodeSavedGame(saved));
        ASSERT_TRUE(read.Game) << read.Problem.toStdString();
        // The bits are compared because -0.0 == 0.0 holds, so a plain comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Game->Play.Dice[3]->Velocity.Y), std::bit_cast<std::uint64_t>(value));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Game->Play.SimTime), std::bit_cast<std::uint64_t>(std::abs(value)));
    }
}

// Writes a double as the file does, as 16 hexadecimal digits of its bits: 1.0 becomes
// 3ff0000000000000. The padding with zeros matters for 0.0, which would otherwise be a single
// digit and be refused for its length instead of its value.
QString Hex(double Value) { return QStringLiteral("%1").arg(std::bit_cast<std::uint64_t>(Value), 16, 16, QLatin1Char('0')); }

// A saved game two turns into a three-player game, one a computer, with a
// die held: every section of the file has something to damage.
QByteArray GoodFile()
{
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    // The computer is player 3, whose turn has not come. The file is left in player 2's turn, a
    // person's, as the damage entries about the computer step require.
    Start(game, 3, false, {false, false, false, true});
    Throw(game);
    RecordFirstFree(game);
    Throw(game);
    DieClick(game, 2);
    return EncodeSavedGame(SavedGameOf(game.Play, game.View, game.Timers.DelayTimer));
}

QJsonObject Json(const QByteArray& Bytes) { return QJsonDocument::fromJson(Bytes).object(); }
QByteArray Bytes(const QJsonObject& Object) { return QJsonDocument(Object).toJson(); }

// Sets Object[Path...] = Value, the path through objects and lists.
QJsonValue Edited(QJsonValue Node, QStringList Path, const QJsonValue& Value)
{
    // Qt's JSON values are copies, so a nested one cannot be changed in place; each level is
    // rebuilt around its edited child on the way back. The path "players/0/total" goes through an
    // object, then a list by index, then an object. An object key that is absent gets added, but a
    // list index must exist.
    if (Path.isEmpty())
        return Value;
    const QString key = Path.takeFirst();
    if (Node.isArray()) {
        QJsonArray list = Node.toArray();
        const int index = key.toInt();
        list[index] = Edited(list[index], Path, Value);
        return list;
    }
    QJsonObject object = Node.toObject();
    object[key] = Edited(object[key], Path, Value);
    return object;
}

QByteArray With(const QString& Path, const QJsonValue& Value)
{
    // Each call plays the good game anew and changes one place in it. Entries that combine this
    // with scores read from an earlier good file need GoodFile to play the same game every time.
    return Bytes(Edited(Json(GoodFile()), Path.split('/'), Value).toObject());
}

// Player's name written into the file's text as Escaped: a JSON writer never
// puts out half a surrogate pair, a hand-edited file may.
QByteArray WithEscapedName(int Player, const char* Escaped)
{
    return With(QStringLiteral("players/%1/name").arg(Player - 1), "@NAME@").replace("@NAME@", Escaped);
}

QByteArray Without(const QString& Key)
{
    // Removes a key of the outermost object; unlike With, it takes no path.
    QJsonObject object = Json(GoodFile());
    object.remove(Key);
    return Bytes(object);
}

// File as the first format wrote it: version 1, the status lines kept as
// the texts the game showed in the language it was played in.
QByteArray FirstFormat(const QByteArray& File, const QString& Hint, const QString& Prompt)
{
    QJsonObject root = Json(File);
    root["version"] = 1;
    root["hint"] = Hint;
    root["prompt"] = Prompt;
    return Bytes(root);
}

// A computer that plays perfectly goes on so; a file of an earlier layout,
// which knew no such player, goes on with every computer playing by its
// rules of thumb, as it was played.
TEST(SavedGame, AnExpertSeatGoesOnAsOneAndEarlierLayoutsLoadWithoutExperts)
{
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    TGameSetup setup;
    setup.HighestPlayerDown = 3;
    setup.AutoDown = {false, false, true, true, false, false};
    setup.ExpertDown = {false, true, true, false, false, true};
    StartGame(game, setup);
    ASSERT_EQ(game.Play.IsExpert, (std::array<bool, MaxPlayers + 1>{false, false, true, false, false, false}));
    Throw(game);
    RecordFirstFree(game);
    TSavedGame saved = SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
    // The review goes with the game, to the last bit of each value.
    TReviewedDecision keep{1, 1, 1, {0, 1, 1, 4, 1, 6}, {}, {}, 0.1};
    keep.Done.Kind = TSolverChoice::TKind::Keep;
    keep.Done.Keep = {false, true, true, false, true, false};
    keep.Done.SpendsThirdThrow = false;
    keep.Done.Expected = 179.4 + 1e-13;
    keep.Best.Category = catOnes;
    keep.Best.Expected = 179.5;
    TReviewedDecision best{2, 1, 2, {0, 6, 6, 6, 6, 2}, {}, {}, 0.0};
    best.Done.Kind = best.Best.Kind = TSolverChoice::TKind::Keep;
    best.Done.Keep = best.Best.Keep = {false, true, true, true, true, false};
    best.Done.SpendsThirdThrow = best.Best.SpendsThirdThrow = true;
    best.Done.Expected = best.Best.Expected = 201.25;
    saved.Play.Review = {keep, best};
    const QByteArray file = EncodeSavedGame(saved);
    const TSavedGameRead read = DecodeSavedGame(file);
    ASSERT_TRUE(read.Game) << read.Problem.toStdString();
    EXPECT_EQ(read.Game->Play.IsExpert, saved.Play.IsExpert);
    EXPECT_TRUE(*read.Game == saved);

    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        QJsonObject root = Json(version == 1 ? FirstFormat(file, QString(), QString()) : file);
        root["version"] = version;
        QJsonArray players = root["players"].toArray();
        for (int p = 0; p < players.size(); ++p) {
            QJsonObject player = players[p].toObject();
            player.remove("expert");
            players[p] = player;
        }
        root["players"] = players;
        const TSavedGameRead earlier = DecodeSavedGame(Bytes(root));
        ASSERT_TRUE(earlier.Game) << earlier.Problem.toStdString();
        EXPECT_EQ(earlier.Game->Play.IsExpert, (std::array<bool, MaxPlayers + 1>{}));
        EXPECT_TRUE(earlier.Game->Play.Review.empty()) << "a layout without a review gives none";
        EXPECT_EQ(earlier.Game->Play.IsComputer, saved.Play.IsComputer);
    }
    // The layout that knows experts names each player's.
    QJsonObject root = Json(file);
    QJsonArray players = root["players"].toArray();
    QJsonObject second = players[1].toObject();
    second.remove("expert");
    players[1] = second;
    root["players"] = players;
    EXPECT_TRUE(DecodeSavedGame(Bytes(root)).Problem.contains("player 2 \"expert\" is missing"));

    // A review no game could take is refused.
    const QJsonObject good = Json(file);
    const auto reviewWith = [&](const QStringList& Path, const QJsonValue& Value) {
        return Bytes(Edited(good, QStringList{"review"} + Path, Value).toObject());
    };
    struct Damage {
        const char* What;
        QByteArray File;
    };
    const Damage damages[] = {
        {"a player who does not play", reviewWith({"0", "player"}, 4)},
        {"a turn past the card", reviewWith({"0", "turn"}, 13)},
        {"a fourth throw", reviewWith({"1", "throw"}, 4)},
        {"a die on no face", reviewWith({"0", "faces", "2"}, 7)},
        {"a negative cost", reviewWith({"0", "cost"}, QStringLiteral("bff0000000000000"))},
        {"a row that is none", reviewWith({"0", "best", "record"}, 13)},
        {"a review that is no list", reviewWith({}, 3)},
    };
    for (const Damage& damage : damages) {
        const TSavedGameRead read = DecodeSavedGame(damage.File);
        EXPECT_FALSE(read.Game) << damage.What;
        EXPECT_FALSE(read.Problem.isEmpty()) << damage.What;
    }
}

// Every way a file can be wrong is refused with a reason, and the file the
// game wrote is accepted: the check refuses what it should, not everything.
TEST(SavedGame, DamagedFilesAreRefusedWithAReason)
{
    const QByteArray good = GoodFile();
    {
        const TSavedGameRead read = DecodeSavedGame(good);
        ASSERT_TRUE(read.Game) << read.Problem.toStdString();
        EXPECT_TRUE(read.Problem.isEmpty());
    }
    const QJsonObject goodJson = Json(good);
    const int scored = [&] {
        const QJsonArray scores = goodJson["players"][0]["scores"].toArray();
        for (int c = 0; c < scores.size(); ++c)
            if (!scores[c].isNull())
                return c;
        return -1;
    }();
    ASSERT_EQ(scored, 0) << "player 1 recorded Ones, which can never be 11";
    const auto scorePath = QStringLiteral("players/0/scores/%1").arg(scored);
    const int oldScore = goodJson["players"][0]["scores"][scored].toInt();
    const int oldTotal = goodJson["players"][0]["total"].toInt();

    struct TDamage {
        const char* Description;
        QByteArray File;
        bool Newer = false;
        const char* Says = "";   // a part of the reason given
    };
    const char* const NameUnfit = "the name of player 2";
    const TDamage damages[] = {
        {"an empty file", QByteArray()},
        {"a file cut short", good.left(good.size() / 2)},
        {"a file cut by one byte", good.left(good.size() - 2)},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"a list, not an object", QByteArray("[1, 2, 3]")},
        {"another program's JSON", With("format", "Some other game")},
        {"no version", Without("version")},
        {"a version of 0", With("version", 0)},
        {"a newer version", With("version", SavedGameVersion + 1), true},
        {"nine players", With("playerCount", 9)},
        {"no players", With("playerCount", 0)},
        {"a player count as text", With("playerCount", "2")},
        {"a player count of 2.5", With("playerCount", 2.5)},
        {"player 4 to play in a three-player game", With("currentPlayer", 4)},
        {"a professional game of three", With("professional", true)},
        {"a score the dice cannot give", With(scorePath, 7 * 37)},
        {"a score of minus 100 written out", With(scorePath, -100)},
        {"a total that does not add up", With("players/0/total", oldTotal + 1)},
        {"a score and total changed together to one the dice cannot give",
         Bytes(Edited(Edited(goodJson, scorePath.split('/'), 11).toObject(), {"players", "0", "total"},
                      oldTotal - oldScore + 11)
                   .toObject())},
        {"a held count that is not the dice held", With("turn/heldCount", 3)},
        {"advice asked for a negative number of times", With("turn/adviceCount", -1)},
        {"a turn too many for player 3", With("players/2/scores/11", 10)},
        {"a score for a player who does not play", With("players/4/scores/0", 3)},
        {"a name too long", With("players/0/name", QString(PlayerNameMaxLength + 1, 'x'))},
        {"a name with a control character", With("players/1/name", QStringLiteral("Bo\nb"))},
        {"a name with a tab", With("players/1/name", QStringLiteral("Bo\tb")), false, NameUnfit},
        {"a name with a line separator", With("players/1/name", QStringLiteral("Bo\u2028" "b")), false, NameUnfit},
        {"a name with the first half of an emoji alone", WithEscapedName(2, "Bo\\ud83d"), false, NameUnfit},
        {"a name with the second half of an emoji alone", WithEscapedName(2, "\\ude00Bo"), false, NameUnfit},
        {"a name an emoji takes past its length", With("players/1/name", QString(PlayerNameMaxLength - 1, 'W') + QStringLiteral("😀")), false, NameUnfit},
        {"a computer step in a person's turn", With("turn/computerStep", "decide")},
        {"a person who plays perfectly", With("players/0/expert", true), false, "player 1 plays perfectly but is no computer"},
        {"an expert that is neither true nor false", With("players/3/expert", "yes"), false,
         "player 4 \"expert\" is not true or false"},
        {"an unknown computer step", With("turn/computerStep", "dance")},
        {"the third throw used without a re-throw", With("turn/thirdThrow", true)},
        {"a valuation that does not match the dice", With("turn/potential/11", 50)},
        {"a NaN position", With("dice/0/position/1", Hex(std::nan("")))},
        {"an infinite velocity", With("dice/3/velocity/0", Hex(std::numeric_limits<double>::infinity()))},
        {"a die far out of the tray", With("dice/2/position/0", Hex(1.0e6))},
        {"a die still moving", With("dice/4/moving", true)},
        {"a die with a stretched corner", With("dice/0/corners/0/0", Hex(5.0))},
        {"a die that names itself another", With("dice/1/index", 4)},
        {"a held die off its slot", With("dice/1/position/2", Hex(0.0))},
        {"a real number in decimals", With("turn/clock", 1.5)},
        {"a real number of 15 digits", With("turn/clock", "000000000000000")},
        {"a die missing", With("dice/2", QJsonValue())},
        {"four dice", With("dice", QJsonArray{goodJson["dice"][0], goodJson["dice"][1], goodJson["dice"][2], goodJson["dice"][3]})},
        {"no view", Without("view")},
        {"a status line of control characters", With("hint", QStringLiteral("\x01\x02")), false, "\"hint\" is not an object"},
        {"no hint", Without("hint"), false, "\"hint\" is missing"},
        {"a hint that names no message", With("hint/message", "dance"), false, "the hint's message \"dance\" is unknown"},
        {"a prompt of control characters", With("prompt/message", QStringLiteral("\x01\x02")), false,
         "the prompt's message is unknown"},
        {"a message that is no text", With("prompt/message", 3), false, "the prompt's \"message\" is not a text"},
        {"a prompt in the hint's place", With("hint/message", "record"), false,
         "the hint's message is not one the game shows there"},
        {"a hint in the prompt's place", With("prompt/message", "throw"), false,
         "the prompt's message is not one the game shows there"},
        {"a hint told with a number", With("hint/numbers", QJsonArray{7}), false, "the hint's \"numbers\" is not a list of 0"},
        {"a prompt without its numbers", With("prompt/numbers", QJsonValue()), false, "the prompt's \"numbers\" is not a list of 0"},
        {"the first format's status line of control characters",
         FirstFormat(good, QStringLiteral("\x01\x02"), QString()), false, "a status line is too long or holds control characters"},
        {"the first format's status line too long", FirstFormat(good, QString(201, 'x'), QString()), false,
         "a status line is too long or holds control characters"},
        {"the first format's status line as a number", FirstFormat(good, QString(), QString()).replace("\"prompt\": \"\"", "\"prompt\": 5"),
         false, "the game's \"prompt\" is not a text"},
        {"the first format with this one's status lines", With("version", 1), false, "the game's \"hint\" is not a text"},
    };
    for (const TDamage& damage : damages) {
        SCOPED_TRACE(damage.Description);
        const TSavedGameRead read = DecodeSavedGame(damage.File);
        EXPECT_FALSE(read.Game);
        EXPECT_FALSE(read.Problem.isEmpty());
        EXPECT_EQ(read.Newer, damage.Newer);
        EXPECT_TRUE(read.Problem.contains(QLatin1String(damage.Says))) << read.Problem.toStdString();
    }
}

// The status lines as each format keeps them. The second keeps what they
// say, whatever the turn left there; the first kept the texts of the
// language the game was played in, which are dropped and made again from the
// turn: the lines the game shows there, and in a computer's turn how to turn
// the view.
TEST(SavedGame, StatusLinesAreKeptByMeaningAndTheFirstFormatsAreMadeFromTheTurn)
{
    using M = TMessageId;
    struct TTurnLines {
        const char* Description;
        std::function<void(TGameState&)> Play;
        TMessageId Hint, Prompt;   // made for the first format
    };
    const auto secondThrow = [](TGameState& g) {
        Throw(g);
        DieClick(g, 1);
        RollAgainClick(g);
        Throw(g);
    };
    const auto thirdThrow = [&](TGameState& g) {
        secondThrow(g);
        DieClick(g, 2);
        RollAgainClick(g);
        Throw(g);
        ASSERT_TRUE(g.Play.ThirdThrow);
    };
    const TTurnLines cases[] = {
        {"before the first throw", [](TGameState& g) { Start(g, 2, false); }, M::ThrowHint, M::None},
        {"the first throw at rest",
         [](TGameState& g) {
             Start(g, 2, false);
             Throw(g);
         },
         M::RollingHint, M::FirstThrowPrompt},
        {"after Roll Again, the throw still to come",
         [](TGameState& g) {
             Start(g, 2, false);
             Throw(g);
             DieClick(g, 1);
             RollAgainClick(g);
         },
         M::ThrowHint, M::None},
        {"the second throw at rest",
         [&](TGameState& g) {
             Start(g, 2, false);
             secondThrow(g);
         },
         M::RollingHint, M::RethrowPrompt},
        {"the third throw at rest",
         [&](TGameState& g) {
             Start(g, 2, false);
             thirdThrow(g);
         },
         M::RollingHint, M::RecordPrompt},
        {"a second throw once the game's third throw is used",
         [&](TGameState& g) {
             Start(g, 1, false);
             thirdThrow(g);
             RecordFirstFree(g);
             secondThrow(g);
             ASSERT_FALSE(g.Play.ExtraRollLeft[1]);
         },
         M::RollingHint, M::RecordPrompt},
        {"a professional Bonus under 20 refused",
         [](TGameState& g) {
             Start(g, 2, true);
             Throw(g);
             ShowHint(g.Play, TMessageId::BonusHint);   // as HumanRecord says it
         },
         M::RollingHint, M::FirstThrowPrompt},
        {"a computer's turn before its throw, the person's prompt still up",
         [](TGameState& g) {
             Start(g, 2, false, {false, false, true});
             Throw(g);
             RecordFirstFree(g);
         },
         M::RollingHint, M::None},
        {"a computer's dice at rest",
         [](TGameState& g) {
             Start(g, 2, false, {false, false, true});
             Throw(g);
             RecordFirstFree(g);
             FireComputer(g);
             TickToRest(g);
         },
         M::RollingHint, M::None},
    };
    for (const TTurnLines& c : cases) {
        SCOPED_TRACE(c.Description);
        TRecordingHost host;
        TGameState game;
        PrepareGame(game, host);
        c.Play(game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        const QByteArray file = EncodeSavedGame(SavedGameOf(game.Play, game.View, game.Timers.DelayTimer));
        EXPECT_FALSE(file.contains("Click") || file.contains("Drag") || file.contains("Record your"))
            << "no status line is kept as English text";

        const TSavedGameRead kept = DecodeSavedGame(file);
        ASSERT_TRUE(kept.Game) << kept.Problem.toStdString();
        EXPECT_EQ(kept.Game->Play.Hint, game.Play.Hint);
        EXPECT_EQ(kept.Game->Play.Prompt, game.Play.Prompt);

        const TSavedGameRead first =
            DecodeSavedGame(FirstFormat(file, QStringLiteral("Ziehe die Maus, um das Brett zu drehen."), QStringLiteral("Trage dein Ergebnis ein.")));
        ASSERT_TRUE(first.Game) << first.Problem.toStdString();
        EXPECT_EQ(first.Game->Play.Hint, TMessage{c.Hint});
        EXPECT_EQ(first.Game->Play.Prompt, TMessage{c.Prompt});
        TGameInPlay rest = first.Game->Play;
        rest.Hint = kept.Game->Play.Hint;
        rest.Prompt = kept.Game->Play.Prompt;
        EXPECT_TRUE(rest == kept.Game->Play) << "the first format's game is the same game";
    }
}

// Every hint and prompt the game shows comes back from the file as it was
// saved; any other message on a status line, or one told with numbers it
// takes none of, is refused by the check with one line.
TEST(SavedGame, TheCheckTakesOnlyTheMessagesEachStatusLineShows)
{
    using M = TMessageId;
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    Start(game, 2, false);
    const TSavedGame good = SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
    for (M hint : {M::None, M::ThrowHint, M::RollingHint, M::BonusHint})
        for (M prompt : {M::None, M::FirstThrowPrompt, M::RethrowPrompt, M::RecordPrompt}) {
            TSavedGame saved = good;
            saved.Play.Hint = {hint};
            saved.Play.Prompt = {prompt};
            const TSavedGameRead read = DecodeSavedGame(EncodeSavedGame(saved));
            ASSERT_TRUE(read.Game) << read.Problem.toStdString();
            EXPECT_EQ(*read.Game, saved);
        }

    const QString hintRefused = "the hint's message is not one the game shows there";
    const QString promptRefused = "the prompt's message is not one the game shows there";
    struct THostile {
        const char* Description;
        TMessage Hint, Prompt;
        QString Reason;
    };
    const THostile hostiles[] = {
        {"an id the game has no message for", {TMessageId(200)}, {}, hintRefused},
        {"one past the last message", {TMessageId(int(M::AdviceKeep) + 1)}, {}, hintRefused},
        {"a prompt on the hint's line", {M::RecordPrompt}, {}, hintRefused},
        {"a hint on the prompt's line", {M::ThrowHint}, {M::RollingHint}, promptRefused},
        {"a refusal on the hint's line", {M::Refusal, {int(TRefusal::DiceRolling)}}, {}, hintRefused},
        {"advice on the prompt's line", {}, {M::AdviceRecord, {catSixes, 24}}, promptRefused},
        {"a hint told with a number", {M::ThrowHint, {1}}, {}, hintRefused},
        {"a prompt told with a number in its last place", {}, {M::RecordPrompt, {0, 0, 0, 0, -1}}, promptRefused},
    };
    for (const THostile& hostile : hostiles) {
        SCOPED_TRACE(hostile.Description);
        TSavedGame saved = good;
        saved.Play.Hint = hostile.Hint;
        saved.Play.Prompt = hostile.Prompt;
        EXPECT_EQ(SavedGameProblem(saved), hostile.Reason);
    }
}

// A name of any printable text, emoji and letters beyond the first plane
// included, is saved as typed and continued: the check refuses control
// characters and halves of pairs, never whole pairs.
TEST(SavedGame, ANameOfAnyPrintableTextIsSavedAndContinued)
{
    for (const TNameCase& c : NamesBeyondTheFirstPlane()) {
        SCOPED_TRACE(c.Description);
        TRecordingHost hostA, hostB;
        TGameState played, continued;
        PrepareGame(played, hostA);
        PrepareGame(continued, hostB);
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.Names[1] = c.Name;
        setup.Names[2] = c.Name;
        played.Menu.MenuScreen = msClassicSetup;
        StartGame(played, setup);
        Throw(played);
        RecordFirstFree(played);
        Throw(played);

        const TSavedGameRead read = DecodeSavedGame(EncodeSavedGame(SavedGameOf(played.Play, played.View, played.Timers.DelayTimer)));
        ASSERT_TRUE(read.Game) << read.Problem.toStdString();
        ContinueSavedGame(continued, *read.Game);
        EXPECT_EQ(continued.Play, played.Play);
        EXPECT_EQ(continued.Play.PlayerNames[2], c.Name);
    }
}

// The largest game the rules allow, five players with every name at its
// longest in three-byte characters, and in the first format every status
// line too, is read back whole and lies far below the bound; a file one byte over the bound is refused for its
// size, even when it is a whole game padded out with spaces, which JSON
// allows.
TEST(SavedGame, AFileLargerThanAnySaveIsRefusedForItsSize)
{
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    Start(game, MaxPlayers, false, {false, false, false, false, false, true});
    Throw(game);
    DieClick(game, 3);
    TSavedGame largest = SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
    const QChar euro(0x20AC);   // three bytes in UTF-8, the most a code unit takes
    constexpr int LongestStatusLine = 200;   // as long as the check lets a status line be
    for (int p = 1; p <= MaxPlayers; ++p)
        largest.Play.PlayerNames[p] = QString(PlayerNameMaxLength, euro);
    const QByteArray bytes = EncodeSavedGame(largest);
    const TSavedGameRead read = DecodeSavedGame(bytes);
    ASSERT_TRUE(read.Game) << read.Problem.toStdString();
    EXPECT_EQ(read.Game->Play.PlayerNames[5], largest.Play.PlayerNames[5]);
    // The first format also kept each status line as a text that long.
    const QByteArray first = FirstFormat(bytes, QString(LongestStatusLine, euro), QString(LongestStatusLine, euro));
    ASSERT_TRUE(DecodeSavedGame(first).Game) << DecodeSavedGame(first).Problem.toStdString();
    EXPECT_LT(first.size() * 32, SavedGameMaxBytes) << first.size() << " bytes";

    QByteArray padded = GoodFile();
    ASSERT_TRUE(DecodeSavedGame(padded).Game);
    padded.append(QByteArray(SavedGameMaxBytes - padded.size(), ' '));
    ASSERT_TRUE(DecodeSavedGame(padded).Game) << "a whole game at the bound is read";
    padded.append(' ');
    const TSavedGameRead over = DecodeSavedGame(padded);
    EXPECT_FALSE(over.Game);
    EXPECT_FALSE(over.Newer);
    EXPECT_TRUE(over.Problem.contains("larger than a saved game can be")) << over.Problem.toStdString();
}

// Only scores the valuation gives pass: a table of each category's edges.
TEST(SavedGame, TheCheckKnowsWhichScoresTheRulesGive)
{
    struct TScore {
        int Category, Score;
        bool Given;
    };
    // Pairs lie close to a limit where they can: Ones may give 10 but not 11, five of a kind 55
    // but not 56, the bonus 35 but not 36.
    const TScore scores[] = {
        {catOnes, -5, true},  {catOnes, 10, true},   {catOnes, 11, false},  {catSixes, 35, true},
        {catSixes, 31, false}, {catStraight, 35, true}, {catStraight, 20, false}, {catFiveOfAKind, 55, true},
        {catFiveOfAKind, 56, false}, {catFullHouse, 45, true}, {catBonus, 35, true}, {catBonus, 36, false},
        {catThreeOfAKind, 33, true}, {catThreeOfAKind, -6, false},
    };
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    Start(game, 2, false);
    Throw(game);
    RecordFirstFree(game);
    for (const TScore& s : scores) {
        SCOPED_TRACE(testing::Message() << "category " << s.Category << ", score " << s.Score);
        // A fresh copy for each score keeps one entry from affecting the next.
        TSavedGame saved = SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
        // Player 1 has had one turn; put this score in its place.
        for (int c = 1; c <= CategoryCount; ++c)
            saved.Play.ScoreTable[c][1] = EmptyCell;
        saved.Play.ScoreTable[s.Category][1] = s.Score;
        // The total follows the score, so a refusal cannot be blamed on a wrong sum.
        saved.Play.Totals()[1] = s.Score;
        EXPECT_EQ(SavedGameProblem(saved).isEmpty(), s.Given) << SavedGameProblem(saved).toStdString();
    }
}

// When the window writes or removes the save, from what changed between two
// events.
TEST(SavedGame, TheSaveFollowsStartsRecordsRestsAndTheEnd)
{
    // The fields of a mark are, in order, whether a game is in play, whether it is over with its
    // results up, and how many scores have been recorded.
    const TSaveMark menu{false, false, 0};
    const TSaveMark started{true, false, 0};
    const TSaveMark recorded{true, false, 1};
    const TSaveMark results{false, true, 24};
    struct TMoment {
        const char* Description;
        TSaveMark Before, Now;
        bool ThrowCameToRest;
        TSaveAction Action;
    };
    // A throw coming to rest leaves the mark unchanged, which is why it is passed as a flag of its
    // own. Removal belongs to the step into the results: once they are up on both sides, nothing
    // more is done.
    const TMoment moments[] = {
        {"a game starts or goes on", menu, started, false, TSaveAction::Save},
        {"a tick in play with nothing new", started, started, false, TSaveAction::None},
        {"a throw comes to rest", started, started, true, TSaveAction::Save},
        {"a record", started, recorded, false, TSaveAction::Save},
        {"the results come up", recorded, results, false, TSaveAction::Remove},
        {"the results stay up", results, results, false, TSaveAction::None},
        {"back on the menu", results, menu, false, TSaveAction::None},
        {"on the menu", menu, menu, false, TSaveAction::None},
    };
    for (const TMoment& m : moments) {
        SCOPED_TRACE(m.Description);
        EXPECT_EQ(SaveActionAfter(m.Before, m.Now, m.ThrowCameToRest), m.Action);
    }

    // The table above uses marks written by hand; this part checks that real games produce those
    // same marks.
    TRecordingHost host;
    TGameState game;
    PrepareGame(game, host);
    EXPECT_EQ(SaveMarkOf(game.Play), menu);
    Start(game, 2, false);
    EXPECT_EQ(SaveMarkOf(game.Play), started);
    Throw(game);
    RecordFirstFree(game);
    EXPECT_EQ(SaveMarkOf(game.Play), recorded);
    EndGameClick(game);
    // The game was ended after a single record, so the count stays at 1. The extra parentheses
    // keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ(SaveMarkOf(game.Play), (TSaveMark{false, true, 1}));
}

// Times and places no game leaves in its file, each refused with the one
// line that names it: a die's clock past any game's or not a number, a
// throw's clock past any game's, two dice inside each other. Beside them
// what real games do leave: a clock long past the deadline, a die's clock
// from an earlier, longer throw, dice at rest a little inside each other.
TEST(SavedGame, ImpossibleClocksAndDiceInsideEachOtherAreRefusedWithOneLine)
{
    const QByteArray good = GoodFile();
    const TSavedGameRead read = DecodeSavedGame(good);
    ASSERT_TRUE(read.Game) << read.Problem.toStdString();
    const TGameInPlay& play = read.Game->Play;
    ASSERT_TRUE(play.Dice[2]->Held && !play.Dice[1]->Held && !play.Dice[3]->Held && !play.Dice[5]->Held);
    ASSERT_LT(play.SimTime, RestDeadline);
    const TVector3 die1 = play.Dice[1]->Position;
    auto positionAt = [](TVector3 P) { return QJsonArray{Hex(P.X), Hex(P.Y), Hex(P.Z)}; };

    struct THostile {
        const char* Description;
        QByteArray File;
        const char* Reason;   // none: the file is read
    };
    const THostile hostiles[] = {
        {"a die's last step at 1e300", With("dice/0/lastTime", Hex(1e300)), "die 1: its clock is out of range"},
        {"a die's last step at -1e300", With("dice/2/lastTime", Hex(-1e300)), "die 3: its clock is out of range"},
        {"a held die's last step at 1e300", With("dice/1/lastTime", Hex(1e300)), "die 2: its clock is out of range"},
        {"a die that left the floor after its last step", With("dice/0/airTime", Hex(play.Dice[1]->LastTime + 1.0)),
         "die 1: its clock is out of range"},
        {"a clock of 1e300", With("turn/clock", Hex(1e300)), "the throw's clock is out of range"},
        {"two dice on one spot", With("dice/2/position", positionAt(die1)), "dice 1 and 3 lie inside each other"},
        {"two dice a quarter edge apart", With("dice/4/position", positionAt(VectorAdd(die1, {0.0, 0.0, DieHalfSize / 2.0}))),
         "dice 1 and 5 lie inside each other"},
        {"a clock of an hour's wait", With("turn/clock", Hex(36000.0)), nullptr},
        {"a held die's last step at the deadline of an earlier throw", With("dice/1/lastTime", Hex(RestDeadline)), nullptr},
        // A held die keeps the clock of an earlier throw however long that
        // lasted, and keeps it when it is taken back; its next step then
        // integrates nothing.
        {"a die's last step a day ahead of the throw's clock", With("dice/3/lastTime", Hex(play.SimTime + 864000.0)), nullptr},
        {"a die's last step two deadlines ahead", With("dice/4/lastTime", Hex(play.SimTime + 2 * RestDeadline)), nullptr},
        {"two dice at rest a little inside each other",
         With("dice/2/position", positionAt(VectorAdd(die1, {1.9 * DieHalfSize, 0.0, 0.0}))), nullptr},
    };
    for (const THostile& hostile : hostiles) {
        SCOPED_TRACE(hostile.Description);
        const TSavedGameRead damaged = DecodeSavedGame(hostile.File);
        if (!hostile.Reason) {
            EXPECT_TRUE(damaged.Game) << damaged.Problem.toStdString();
            continue;
        }
        EXPECT_FALSE(damaged.Game);
        EXPECT_EQ(damaged.Problem.toStdString(), hostile.Reason);
        EXPECT_FALSE(damaged.Problem.contains(QLatin1Char('\n')));
    }
}

// Every moment of seeded games of computers, saved as the window saves it,
// passes the check: the game after every tick and every computer step while
// the dice rest, and every 25th while they fly, which the save steps to rest
// first; every thousandth also goes through the file. Game 649361 of three
// players rests two dice inside an edge of each other, as throws now and
// then do.
TEST(SavedGame, EveryMomentOfSeededGamesSavesAGameTheCheckAccepts)
{
    struct TGameKind {
        int Players;
        bool Professional;
        std::uint32_t Seed;
    };
    const TGameKind kinds[] = {{1, false, 1}, {2, false, 2}, {3, false, 3}, {4, false, 4}, {5, false, 5},
                               {2, true, 6}, {2, true, 7}, {3, false, 649361}};
    long long saves = 0;
    int refused = 0;
    std::string firstRefusal;
    double closest = TrayMaxX;
    for (const TGameKind& kind : kinds) {
        TGameState state;
        InitStartUpValues(state);
        state.Frame.ClientW = 800;
        state.Frame.ClientH = 600;
        long long moment = 0;
        const THeadlessGame game = PlayHeadlessGame(state, kind.Players, kind.Professional, kind.Seed, HeadlessTickLimit,
                                                    [&](const TGameState& g) {
            ++moment;
            bool flying = false;
            for (int i = 1; i <= DiceCount; ++i)
                flying = flying || (g.Play.Dice[i] && g.Play.Dice[i]->Moving);
            if (!GameInPlay(g.Play) || (flying && moment % 25 != 0))
                return;
            const TSavedGame saved = SavedGameOf(g.Play, g.View, g.Timers.DelayTimer);
            const QString problem =
                moment % 1000 == 0 ? DecodeSavedGame(EncodeSavedGame(saved)).Problem : SavedGameProblem(saved);
            ++saves;
            if (!problem.isEmpty() && refused++ == 0)
                firstRefusal = QStringLiteral("game %1, moment %2: %3").arg(kind.Seed).arg(moment).arg(problem).toStdString();
            for (int i = 1; i <= DiceCount; ++i)
                for (int j = i + 1; j <= DiceCount; ++j)
                    if (!saved.Play.Dice[i]->Held && !saved.Play.Dice[j]->Held)
                        closest = std::min(closest, VectorLength(VectorSub(saved.Play.Dice[i]->Position, saved.Play.Dice[j]->Position)));
        });
        ASSERT_TRUE(game.Finished) << "game " << kind.Seed;
    }
    EXPECT_EQ(refused, 0) << firstRefusal;
    EXPECT_GT(saves, 100000);
    EXPECT_LT(closest, 2.0 * DieHalfSize) << "no game rested two dice inside an edge of each other";
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs its GUI application object before fonts can be used for drawing, so it is made
    // before any test runs and outlives them all.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
