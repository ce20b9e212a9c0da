#include "rules/SavedGameFormat.h"

#include "dice/Dice.h"
#include "game/PlayerNames.h"
#include "rules/GameFlow.h"
#include "rules/JsonReader.h"
#include "rules/MessageText.h"
#include "rules/SavedGameCheck.h"
#include "rules/ThrowStage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

const QLatin1String FormatName("Quintor saved game");

// The computer's steps by the names the file gives them.
struct TStepName {
    TComputerStep Step;
    const char* Name;
};
constexpr TStepName StepNames[] = {{cmLaunchThrow, "throw"}, {cmDecide, "decide"}, {cmPassTurn, "pass"}};
// Far longer than any of them, short enough to quote in a reason.
constexpr int StepNameMaxLength = 20;

// The status lines' messages by the names the file gives them, from the
// second format on; the first kept the lines' texts.
struct TLineName {
    TMessageId Id;
    const char* Name;
};
constexpr TLineName LineNames[] = {
    {TMessageId::None, "none"},
    {TMessageId::ThrowHint, "throw"},
    {TMessageId::RollingHint, "turnTheView"},
    {TMessageId::BonusHint, "bonusLast"},
    {TMessageId::FirstThrowPrompt, "holdOrRecord"},
    {TMessageId::RethrowPrompt, "recordOrHold"},
    {TMessageId::RecordPrompt, "record"},
};
constexpr int LineNameMaxLength = 20;
// The first format's status lines were texts; it held them to a name's
// rule, printable text on one line, and to this length.
constexpr int StatusTextMaxLength = 200;

QString HexOf(double Value)
{
    return QStringLiteral("%1").arg(std::bit_cast<std::uint64_t>(Value), 16, 16, QLatin1Char('0'));
}

QJsonArray VectorJson(TVector3 V) { return {HexOf(V.X), HexOf(V.Y), HexOf(V.Z)}; }

QJsonObject DieJson(const TDice& Die)
{
    QJsonArray corners, faces;
    for (int k = 1; k <= 8; ++k)
        corners.append(VectorJson(Die.Corners[k]));
    for (int pair = 1; pair <= 3; ++pair)
        faces.append(Die.FirstFaceVisible[pair]);
    return {
        {"index", Die.Index},
        {"corners", corners},
        {"firstFaceVisible", faces},
        {"position", VectorJson(Die.Position)},
        {"previousPosition", VectorJson(Die.PrevPosition)},
        {"velocity", VectorJson(Die.Velocity)},
        {"spin", VectorJson(Die.Spin)},
        {"startAngles", VectorJson(Die.StartAngles)},
        {"wallCornerX", VectorJson(Die.WallCornerX)},
        {"wallCornerZ", VectorJson(Die.WallCornerZ)},
        {"lastTime", HexOf(Die.LastTime)},
        {"airTime", HexOf(Die.AirTime)},
        {"moving", Die.Moving},
        {"onFloor", Die.OnFloor},
        {"held", Die.Held},
    };
}

QJsonObject LineJson(const TMessage& Line)
{
    const char* name = nullptr;
    for (const TLineName& line : LineNames)
        if (line.Id == Line.Id)
            name = line.Name;
    Q_ASSERT(name);   // a status line holds a status line's message
    QJsonArray numbers;
    for (int i = 0; i < MessageArgCount(Line.Id); ++i)
        numbers.append(Line.Args[std::size_t(i)]);
    return {{"message", QLatin1String(name ? name : "none")}, {"numbers", numbers}};
}

QJsonArray CellsJson(const std::array<int, CategoryCount + 1>& Values, bool EmptyAsNull)
{
    QJsonArray cells;
    for (int c = 1; c <= CategoryCount; ++c)
        cells.append(EmptyAsNull && Values[c] == EmptyCell ? QJsonValue() : QJsonValue(Values[c]));
    return cells;
}

// The saved game's words for a field that is not what it should be: Where
// names the object it belongs to ("die 2", "the turn's"), Name the field.
// The first fault is the file's (rules/JsonReader.h).
QString FieldName(const QString& Where, const char* Name)
{
    return QCoreApplication::translate("SavedGame", "%1 \"%2\"").arg(Where, QLatin1String(Name));
}

QJsonValue Field(TJsonReader& Reader, const QJsonObject& Object, const char* Name, const QString& Where)
{
    return Reader.Field(Object, QLatin1String(Name), [&] {
        return QCoreApplication::translate("SavedGame", "%1 \"%2\" is missing").arg(Where, QLatin1String(Name));
    });
}

// A missing field has been noted by Field; the checks below note nothing
// more of it, as only the first fault is kept.
bool Bool(TJsonReader& Reader, const QJsonObject& Object, const char* Name, const QString& Where)
{
    return Reader.Bool(Field(Reader, Object, Name, Where), [&] {
        return QCoreApplication::translate("SavedGame", "%1 \"%2\" is not true or false").arg(Where, QLatin1String(Name));
    });
}

// No count or position of a game comes near a billion; the bound keeps
// every number within an int.
constexpr qint64 LargestWhole = 1000000000;

int Int(TJsonReader& Reader, const QJsonValue& Value, const QString& What)
{
    return int(Reader.Whole(Value, -LargestWhole, LargestWhole, 0, [&] {
        return QCoreApplication::translate("SavedGame", "%1 is not a whole number").arg(What);
    }));
}

int Int(TJsonReader& Reader, const QJsonObject& Object, const char* Name, const QString& Where)
{
    return Int(Reader, Field(Reader, Object, Name, Where), FieldName(Where, Name));
}

QString Text(TJsonReader& Reader, const QJsonObject& Object, const char* Name, const QString& Where)
{
    return Reader.Text(Field(Reader, Object, Name, Where), [&] {
        return QCoreApplication::translate("SavedGame", "%1 \"%2\" is not a text").arg(Where, QLatin1String(Name));
    });
}

double Real(TJsonReader& Reader, const QJsonValue& Value, const QString& What)
{
    const QString text = Value.toString();
    bool ok = text.size() == 16;
    const std::uint64_t bits = ok ? text.toULongLong(&ok, 16) : 0;
    if (!Value.isString() || !ok) {
        Reader.Fail(QCoreApplication::translate("SavedGame", "%1 is not 16 hexadecimal digits").arg(What));
        return 0.0;
    }
    return std::bit_cast<double>(bits);
}

double Real(TJsonReader& Reader, const QJsonObject& Object, const char* Name, const QString& Where)
{
    return Real(Reader, Field(Reader, Object, Name, Where), FieldName(Where, Name));
}

QJsonArray Array(TJsonReader& Reader, const QJsonValue& Value, qsizetype Size, const QString& What)
{
    return Reader.List(Value, Size, [&] {
        return QCoreApplication::translate("SavedGame", "%1 is not a list of %2").arg(What).arg(Size);
    });
}

QJsonObject AsObject(TJsonReader& Reader, const QJsonValue& Value, const QString& What)
{
    return Reader.Object(Value, [&] { return QCoreApplication::translate("SavedGame", "%1 is not an object").arg(What); });
}

TVector3 Vector(TJsonReader& Reader, const QJsonObject& Object, const char* Name, const QString& Where)
{
    const QString what = FieldName(Where, Name);
    const QJsonArray xyz = Array(Reader, Field(Reader, Object, Name, Where), 3, what);
    if (xyz.size() != 3)
        return {};
    return MakeVector(Real(Reader, xyz[0], what), Real(Reader, xyz[1], what), Real(Reader, xyz[2], what));
}

TDice ReadDie(TJsonReader& Reader, const QJsonObject& Object, int Index)
{
    const QString where = QCoreApplication::translate("SavedGame", "die %1").arg(Index);
    TDice die;
    const int index = Int(Reader, Object, "index", where);
    die.Index = std::uint8_t(index >= 0 && index <= 255 ? index : 0);
    const QJsonArray corners = Array(Reader, Field(Reader, Object, "corners", where), 8, QCoreApplication::translate("SavedGame", "%1 \"corners\"").arg(where));
    for (int k = 1; k <= 8 && corners.size() == 8; ++k) {
        const QString what = QCoreApplication::translate("SavedGame", "%1 corner %2").arg(where).arg(k);
        const QJsonArray xyz = Array(Reader, corners[k - 1], 3, what);
        if (xyz.size() == 3)
            die.Corners[k] = MakeVector(Real(Reader, xyz[0], what), Real(Reader, xyz[1], what), Real(Reader, xyz[2], what));
    }
    const QJsonArray faces =
        Array(Reader, Field(Reader, Object, "firstFaceVisible", where), 3, QCoreApplication::translate("SavedGame", "%1 \"firstFaceVisible\"").arg(where));
    for (int pair = 1; pair <= 3 && faces.size() == 3; ++pair) {
        die.FirstFaceVisible[pair] = Reader.Bool(faces[pair - 1], [&] {
            return QCoreApplication::translate("SavedGame", "%1 \"firstFaceVisible\" is not true or false").arg(where);
        });
    }
    die.Position = Vector(Reader, Object, "position", where);
    die.PrevPosition = Vector(Reader, Object, "previousPosition", where);
    die.Velocity = Vector(Reader, Object, "velocity", where);
    die.Spin = Vector(Reader, Object, "spin", where);
    die.StartAngles = Vector(Reader, Object, "startAngles", where);
    die.WallCornerX = Vector(Reader, Object, "wallCornerX", where);
    die.WallCornerZ = Vector(Reader, Object, "wallCornerZ", where);
    die.LastTime = Real(Reader, Object, "lastTime", where);
    die.AirTime = Real(Reader, Object, "airTime", where);
    die.Moving = Bool(Reader, Object, "moving", where);
    die.OnFloor = Bool(Reader, Object, "onFloor", where);
    die.Held = Bool(Reader, Object, "held", where);
    return die;
}

std::array<int, CategoryCount + 1> ReadCells(TJsonReader& Reader, const QJsonValue& Value, bool NullIsEmpty,
                                              const QString& What)
{
    std::array<int, CategoryCount + 1> cells{};
    const QJsonArray list = Array(Reader, Value, CategoryCount, What);
    for (int c = 1; c <= CategoryCount && list.size() == CategoryCount; ++c)
        cells[c] = NullIsEmpty && list[c - 1].isNull() ? EmptyCell : Int(Reader, list[c - 1], QCoreApplication::translate("SavedGame", "%1, row %2").arg(What).arg(c));
    return cells;
}

// A status line as the second format keeps it: its message by name and the
// numbers it is told with. Where names the line ("the hint's").
TMessage ReadLine(TJsonReader& Reader, const QJsonValue& Value, const QString& What, const QString& Where)
{
    const QJsonObject line = AsObject(Reader, Value, What);
    const QString name = Text(Reader, line, "message", Where);
    TMessage message;
    const TLineName* found = nullptr;
    for (const TLineName& known : LineNames)
        if (name == QLatin1String(known.Name))
            found = &known;
    if (!found) {
        // The name is told only when it could be one, as the computer's step.
        Reader.Fail(IsPlainName(name, LineNameMaxLength)
                        ? QCoreApplication::translate("SavedGame", "%1 message \"%2\" is unknown").arg(Where, name)
                        : QCoreApplication::translate("SavedGame", "%1 message is unknown").arg(Where));
        return message;
    }
    message.Id = found->Id;
    const int count = MessageArgCount(message.Id);
    const QString numbersName = FieldName(Where, "numbers");
    const QJsonArray numbers = Array(Reader, Field(Reader, line, "numbers", Where), count, numbersName);
    for (int i = 0; i < count && numbers.size() == count; ++i)
        message.Args[std::size_t(i)] = Int(Reader, numbers[i], numbersName);
    return message;
}

// A status line as the first format kept it, a text: read to see that the
// file is whole, then dropped, as it speaks the language it was saved in.
void SkipLineText(TJsonReader& Reader, const QJsonObject& Root, const char* Name, const QString& Where)
{
    const QString text = Text(Reader, Root, Name, Where);
    if (!Reader.Faulty() && !IsPlainName(text, StatusTextMaxLength))
        Reader.Fail(QCoreApplication::translate("SavedGame", "a status line is too long or holds control characters"));
}

QJsonObject ChoiceJson(const TSolverChoice& Choice)
{
    QJsonObject choice{{"expected", HexOf(Choice.Expected)}};
    if (Choice.Kind == TSolverChoice::TKind::Record) {
        choice.insert("record", Choice.Category);
        return choice;
    }
    QJsonArray keep;
    for (int i = 1; i <= DiceCount; ++i)
        keep.append(Choice.Keep[i]);
    choice.insert("keep", keep);
    choice.insert("extraThrow", Choice.SpendsThirdThrow);
    return choice;
}

QJsonArray ReviewJson(const TGameReview& Review)
{
    QJsonArray review;
    for (const TReviewedDecision& decision : Review) {
        QJsonArray faces;
        for (int i = 1; i <= DiceCount; ++i)
            faces.append(decision.Faces[i]);
        review.append(QJsonObject{{"player", decision.Player},
                                  {"turn", decision.Turn},
                                  {"throw", decision.Throw},
                                  {"faces", faces},
                                  {"done", ChoiceJson(decision.Done)},
                                  {"best", ChoiceJson(decision.Best)},
                                  {"cost", HexOf(decision.Cost)}});
    }
    return review;
}

TSolverChoice ReadChoice(TJsonReader& Reader, const QJsonValue& Value, const QString& Where)
{
    const QJsonObject object = AsObject(Reader, Value, Where);
    TSolverChoice choice;
    choice.Expected = Real(Reader, object, "expected", Where);
    if (object.contains("record")) {
        choice.Kind = TSolverChoice::TKind::Record;
        choice.Category = Int(Reader, object, "record", Where);
        if (choice.Category < 1 || choice.Category > CategoryCount)
            Reader.Fail(QCoreApplication::translate("SavedGame", "%1 records no row").arg(Where));
        return choice;
    }
    choice.Kind = TSolverChoice::TKind::Keep;
    const QJsonArray keep = Array(Reader, Field(Reader, object, "keep", Where), DiceCount, FieldName(Where, "keep"));
    for (int i = 1; i <= DiceCount && keep.size() == DiceCount; ++i)
        choice.Keep[i] = Reader.Bool(keep[i - 1], [&] {
            return QCoreApplication::translate("SavedGame", "%1 \"keep\" is not true or false").arg(Where);
        });
    choice.SpendsThirdThrow = Bool(Reader, object, "extraThrow", Where);
    return choice;
}

// The review so far, from the third layout on: each decision's player,
// turn and throw within the game's bounds, its dice on faces, its cost a
// number no game can pass.
TGameReview ReadReview(TJsonReader& Reader, const QJsonValue& Value, int PlayerCount)
{
    TGameReview review;
    const QJsonArray list = Reader.List(Value, TJsonReader::AnySize, [] { return QCoreApplication::translate("SavedGame", "the review is not a list"); });
    // Each turn takes a decision on each of its throws at most, the extra
    // throw's included.
    constexpr int MostThrows = ThrowsInATurn + 1;
    if (list.size() > MaxPlayers * CategoryCount * MostThrows) {
        Reader.Fail(QCoreApplication::translate("SavedGame", "the review holds more decisions than a game takes"));
        return review;
    }
    for (int n = 0; n < list.size() && !Reader.Faulty(); ++n) {
        const QString where = QCoreApplication::translate("SavedGame", "decision %1").arg(n + 1);
        const QJsonObject object = AsObject(Reader, list[n], where);
        TReviewedDecision decision;
        decision.Player = Int(Reader, object, "player", where);
        decision.Turn = Int(Reader, object, "turn", where);
        decision.Throw = Int(Reader, object, "throw", where);
        const QJsonArray faces = Array(Reader, Field(Reader, object, "faces", where), DiceCount, FieldName(where, "faces"));
        for (int i = 1; i <= DiceCount && faces.size() == DiceCount; ++i)
            decision.Faces[i] = Int(Reader, faces[i - 1], FieldName(where, "faces"));
        decision.Done = ReadChoice(Reader, Field(Reader, object, "done", where), FieldName(where, "done"));
        decision.Best = ReadChoice(Reader, Field(Reader, object, "best", where), FieldName(where, "best"));
        decision.Cost = Real(Reader, object, "cost", where);
        const bool facesFit = std::all_of(decision.Faces.begin() + 1, decision.Faces.end(), [](int F) { return F >= 1 && F <= 6; });
        const double most = double(HighestCellScore - LowestCellScore) * CategoryCount;
        if (!Reader.Faulty()
            && (decision.Player < 1 || decision.Player > PlayerCount || decision.Turn < 1 || decision.Turn > CategoryCount
                || decision.Throw < 1 || decision.Throw > MostThrows || !facesFit || !(decision.Cost >= 0.0 && decision.Cost <= most)
                || !std::isfinite(decision.Done.Expected) || !std::isfinite(decision.Best.Expected)))
            Reader.Fail(QCoreApplication::translate("SavedGame", "%1 is not one a game can take").arg(where));
        review.push_back(decision);
    }
    return review;
}

} // namespace

QByteArray EncodeSavedGame(const TSavedGame& Saved)
{
    const TGameInPlay& play = Saved.Play;
    QJsonArray players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        std::array<int, CategoryCount + 1> scores{};
        for (int c = 1; c <= CategoryCount; ++c)
            scores[c] = play.ScoreTable[c][p];
        players.append(QJsonObject{
            {"name", play.PlayerNames[p]},
            {"computer", play.IsComputer[p]},
            {"expert", play.IsExpert[p]},
            {"extraThrowLeft", play.ExtraRollLeft[p]},
            {"scores", CellsJson(scores, true)},
            {"total", play.Totals()[p]},
        });
    }
    QJsonObject turn{
        {"rerolled", play.Rerolled},
        {"thirdThrow", play.ThirdThrow},
        {"throwPending", play.ThrowPending},
        {"diceAtRest", play.DiceAtRest},
        {"scoresEvaluated", play.ScoresEvaluated},
        {"heldCount", play.HeldCount},
        {"potential", CellsJson(play.Potential, false)},
        {"clock", HexOf(play.SimTime)},
        {"adviceCount", play.AdviceCount},
    };
    if (play.LastRecord.Player != 0)
        turn.insert("lastRecord", QJsonObject{{"player", play.LastRecord.Player}, {"row", play.LastRecord.Category}});
    if (Saved.ComputerStep)
        for (const TStepName& step : StepNames)
            if (step.Step == *Saved.ComputerStep)
                turn.insert("computerStep", QLatin1String(step.Name));
    QJsonArray dice;
    for (int i = 1; i <= DiceCount; ++i)
        dice.append(play.Dice[i] ? QJsonValue(DieJson(*play.Dice[i])) : QJsonValue());
    const QJsonObject root{
        {"format", FormatName},
        {"version", SavedGameVersion},
        {"professional", play.ProfessionalGame},
        {"playerCount", play.PlayerCount},
        {"currentPlayer", play.CurrentPlayer},
        {"players", players},
        {"turn", turn},
        {"dice", dice},
        {"review", ReviewJson(play.Review)},
        {"hint", LineJson(play.Hint)},
        {"prompt", LineJson(play.Prompt)},
        {"view", QJsonObject{{"azimuth", HexOf(Saved.View.Azimuth)},
                             {"elevation", HexOf(Saved.View.Elevation)},
                             {"scale", HexOf(Saved.View.Scale)},
                             {"scoreX", Saved.View.ScoreX},
                             {"scoreY", Saved.View.ScoreY}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TSavedGameRead DecodeSavedGame(const QByteArray& Bytes)
{
    TSavedGameRead read;
    if (Bytes.size() > SavedGameMaxBytes) {
        read.Problem = QCoreApplication::translate("SavedGame", "it is larger than a saved game can be (over %1 KiB)").arg(SavedGameMaxBytes / 1024);
        return read;
    }
    const TJsonFile file = ParseJsonFile(Bytes, FormatName);
    if (file.State == TJsonFile::NotJson) {
        read.Problem = QCoreApplication::translate("SavedGame", "it is not readable JSON (%1 at byte %2)").arg(file.Error.errorString()).arg(file.Error.offset);
        return read;
    }
    if (file.State == TJsonFile::OtherFormat) {
        read.Problem = QCoreApplication::translate("SavedGame", "it holds no saved game");
        return read;
    }
    const QJsonObject& root = file.Root;
    TJsonReader reader;
    const int version = Int(reader, root, "version", QCoreApplication::translate("SavedGame", "the file's"));
    if (reader.Faulty() || version < 1) {
        read.Problem = QCoreApplication::translate("SavedGame", "its format version is missing or wrong");
        return read;
    }
    if (version > SavedGameVersion) {
        read.Problem = QCoreApplication::translate("SavedGame", "it was saved by a newer version of Quintor (format %1; this one reads %2)")
                           .arg(version)
                           .arg(SavedGameVersion);
        read.Newer = true;
        return read;
    }

    TSavedGame saved;
    TGameInPlay& play = saved.Play;
    const QString game = QCoreApplication::translate("SavedGame", "the game's");
    play.ProfessionalGame = Bool(reader, root, "professional", game);
    const int playerCount = Int(reader, root, "playerCount", game);
    const int current = Int(reader, root, "currentPlayer", game);
    // Out of range is said by the check; here only what the fields can hold.
    play.PlayerCount = std::uint8_t(std::clamp(playerCount, 0, 255));
    play.CurrentPlayer = std::uint8_t(std::clamp(current, 0, 255));
    if (playerCount != play.PlayerCount || current != play.CurrentPlayer)
        reader.Fail(QCoreApplication::translate("SavedGame", "%1 players with player %2 to play is not a game").arg(playerCount).arg(current));

    const QJsonArray players = Array(reader, Field(reader, root, "players", game), MaxPlayers, QCoreApplication::translate("SavedGame", "\"players\""));
    for (int p = 1; p <= MaxPlayers && players.size() == MaxPlayers; ++p) {
        const QString where = QCoreApplication::translate("SavedGame", "player %1").arg(p);
        const QJsonObject player = AsObject(reader, players[p - 1], where);
        play.PlayerNames[p] = Text(reader, player, "name", where);
        play.IsComputer[p] = Bool(reader, player, "computer", where);
        if (version >= 3)
            play.IsExpert[p] = Bool(reader, player, "expert", where);
        play.ExtraRollLeft[p] = Bool(reader, player, "extraThrowLeft", where);
        const auto scores = ReadCells(reader, Field(reader, player, "scores", where), true, QCoreApplication::translate("SavedGame", "%1's scores").arg(where));
        for (int c = 1; c <= CategoryCount; ++c)
            play.ScoreTable[c][p] = scores[c];
        play.Totals()[p] = Int(reader, player, "total", where);
    }

    const QJsonObject turn = AsObject(reader, Field(reader, root, "turn", game), QCoreApplication::translate("SavedGame", "\"turn\""));
    const QString where = QCoreApplication::translate("SavedGame", "the turn's");
    play.Rerolled = Bool(reader, turn, "rerolled", where);
    play.ThirdThrow = Bool(reader, turn, "thirdThrow", where);
    play.ThrowPending = Bool(reader, turn, "throwPending", where);
    play.DiceAtRest = Bool(reader, turn, "diceAtRest", where);
    play.ScoresEvaluated = Bool(reader, turn, "scoresEvaluated", where);
    const int heldCount = Int(reader, turn, "heldCount", where);
    play.HeldCount = std::uint8_t(std::clamp(heldCount, 0, DiceCount + 1));
    if (heldCount != play.HeldCount)
        reader.Fail(QCoreApplication::translate("SavedGame", "%1 held dice of five").arg(heldCount));
    play.Potential = ReadCells(reader, Field(reader, turn, "potential", where), false, QCoreApplication::translate("SavedGame", "the valuation"));
    play.SimTime = Real(reader, turn, "clock", where);
    const int adviceCount = Int(reader, turn, "adviceCount", where);
    if (adviceCount < 0 || adviceCount > 0xFFFF)
        reader.Fail(QCoreApplication::translate("SavedGame", "advice asked for %1 times").arg(adviceCount));
    play.AdviceCount = std::uint16_t(std::clamp(adviceCount, 0, 0xFFFF));
    // A game saved before its first record, or by a version that kept no
    // note of it, has none. The note only says what a line shows: one that
    // names no filled cell of the card is not shown (RecordLineShown), and
    // the game goes on as well without it.
    if (turn.contains("lastRecord")) {
        const QString what = QCoreApplication::translate("SavedGame", "the last record's");
        const QJsonObject note = AsObject(reader, turn.value("lastRecord"), what);
        const int player = Int(reader, note, "player", what);
        const int row = Int(reader, note, "row", what);
        if (player >= 0 && player <= MaxPlayers && row >= 0 && row <= CategoryCount)
            play.LastRecord = {std::uint8_t(player), std::uint8_t(row)};
    }
    if (turn.contains("computerStep")) {
        const QString name = turn.value("computerStep").toString();
        for (const TStepName& step : StepNames)
            if (name == QLatin1String(step.Name))
                saved.ComputerStep = step.Step;
        // The name is told only when it could be one: the reason is one
        // line for the player, and the file's text might be anything.
        if (!saved.ComputerStep)
            reader.Fail(IsPlainName(name, StepNameMaxLength)
                            ? QCoreApplication::translate("SavedGame", "the computer's step \"%1\" is unknown").arg(name)
                            : QCoreApplication::translate("SavedGame", "the computer's next step is unknown"));
    }

    const QJsonArray dice = Array(reader, Field(reader, root, "dice", game), DiceCount, QCoreApplication::translate("SavedGame", "\"dice\""));
    for (int i = 1; i <= DiceCount && dice.size() == DiceCount; ++i) {
        const QJsonObject die = AsObject(reader, dice[i - 1], QCoreApplication::translate("SavedGame", "die %1").arg(i));
        play.Dice[i] = ReadDie(reader, die, i);
    }
    // Earlier layouts kept no review: the game goes on with none.
    if (version >= 3)
        play.Review = ReadReview(reader, Field(reader, root, "review", game), play.PlayerCount);
    if (version == 1) {
        SkipLineText(reader, root, "hint", game);
        SkipLineText(reader, root, "prompt", game);
    } else {
        play.Hint = ReadLine(reader, Field(reader, root, "hint", game), FieldName(game, "hint"), StatusLineOwner(false));
        play.Prompt = ReadLine(reader, Field(reader, root, "prompt", game), FieldName(game, "prompt"), StatusLineOwner(true));
    }

    const QJsonObject view = AsObject(reader, Field(reader, root, "view", game), QCoreApplication::translate("SavedGame", "\"view\""));
    const QString camera = QCoreApplication::translate("SavedGame", "the view's");
    saved.View.Azimuth = Real(reader, view, "azimuth", camera);
    saved.View.Elevation = Real(reader, view, "elevation", camera);
    saved.View.Scale = Real(reader, view, "scale", camera);
    saved.View.ScoreX = Int(reader, view, "scoreX", camera);
    saved.View.ScoreY = Int(reader, view, "scoreY", camera);

    // What a game in play always is: its push buttons up, its dice thrown.
    play.RollAgainVisible = play.EndGameVisible = true;
    play.GameOver = false;
    play.NoDiceYet = false;

    if (reader.Faulty()) {
        read.Problem = reader.Fault();
        return read;
    }
    if (const QString problem = SavedGameProblem(saved); !problem.isEmpty()) {
        read.Problem = problem;
        return read;
    }
    // The first format's lines are made again, now that the turn they are
    // made from is known to be one the rules could reach.
    if (version == 1)
        ShowTurnLines(saved.Play);
    read.Game = std::move(saved);
    return read;
}
