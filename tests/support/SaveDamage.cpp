#include "support/SaveDamage.h"

#include "game/GameConstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

QString Hex(double Value) { return QStringLiteral("%1").arg(std::bit_cast<std::uint64_t>(Value), 16, 16, QLatin1Char('0')); }

bool IsHexReal(const QJsonValue& Value)
{
    const QString text = Value.toString();
    bool ok = false;
    text.toULongLong(&ok, 16);
    return Value.isString() && text.size() == 16 && ok;
}

double RealOf(const QJsonValue& Value) { return std::bit_cast<double>(Value.toString().toULongLong(nullptr, 16)); }


struct TMutation {
    QByteArray File;
    QString What;
};

using TRandom = std::mt19937;

int Below(TRandom& Random, int N) { return int(Random() % std::uint32_t(N)); }

template <typename T, std::size_t N>
const T& OneOf(TRandom& Random, const T (&Choices)[N])
{
    return Choices[Below(Random, int(N))];
}

// The bytes around Offset, to say where a byte-level damage fell.
QString ContextAt(const QByteArray& File, qsizetype Offset)
{
    const qsizetype from = std::max<qsizetype>(0, Offset - 24);
    QString text;
    for (qsizetype i = from; i < std::min(File.size(), Offset + 8); ++i) {
        const char c = File[i];
        if (i == Offset)
            text += "[here]";
        text += c == '\n' ? QStringLiteral("\\n") : (c >= 0x20 && c < 0x7f ? QString(QChar(c)) : QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0')));
    }
    return text;
}

TMutation ByteMutation(const QByteArray& Good, TRandom& Random)
{
    QByteArray file = Good;
    const qsizetype at = Below(Random, int(file.size()));
    const QString where = QStringLiteral("byte %1 (%2)").arg(at).arg(ContextAt(Good, at));
    switch (Below(Random, 7)) {
    case 0: {
        const int bit = Below(Random, 8);
        file[at] = char(file[at] ^ (1 << bit));
        return {file, where + QStringLiteral(": bit %1 flipped").arg(bit)};
    }
    case 1: {
        const char byte = char(Below(Random, 256));
        file[at] = byte;
        return {file, where + QStringLiteral(": set to 0x%1").arg(uchar(byte), 2, 16, QLatin1Char('0'))};
    }
    case 2: {
        QByteArray bytes;
        for (int n = 1 + Below(Random, 4); n > 0; --n)
            bytes += char(Below(Random, 256));
        file.insert(at, bytes);
        return {file, where + QStringLiteral(": %1 inserted").arg(QString::fromLatin1(bytes.toHex()))};
    }
    case 3: {
        const int count = 1 + Below(Random, 16);
        file.remove(at, count);
        return {file, where + QStringLiteral(": %1 bytes deleted").arg(count)};
    }
    case 4:
        file.truncate(at);
        return {file, QStringLiteral("cut short at %1").arg(where)};
    case 5: {
        const int count = 1 + Below(Random, 40);
        file.insert(at, Good.mid(at, count));
        return {file, where + QStringLiteral(": %1 bytes doubled").arg(count)};
    }
    default: {
        // A hex digit for another: the file stays JSON and a real number
        // changes anywhere in its bits, sign and exponent included.
        qsizetype digit = at;
        while (digit < file.size() && !std::isxdigit(uchar(file[digit])))
            ++digit;
        if (digit == file.size())
            digit = at;
        const char replacement = "0123456789abcdef"[Below(Random, 16)];
        const QString place = QStringLiteral("byte %1 (%2)").arg(digit).arg(ContextAt(Good, digit));
        file[digit] = replacement;
        return {file, place + QStringLiteral(": digit set to %1").arg(QChar(replacement))};
    }
    }
}

struct TNode {
    QStringList Path;
    QJsonValue Value;
};

void CollectNodes(const QJsonValue& Value, const QStringList& Path, std::vector<TNode>& Nodes)
{
    if (!Path.isEmpty())
        Nodes.push_back({Path, Value});
    if (Value.isObject()) {
        const QJsonObject object = Value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            CollectNodes(it.value(), Path + QStringList{it.key()}, Nodes);
    } else if (Value.isArray()) {
        const QJsonArray list = Value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            CollectNodes(list[i], Path + QStringList{QString::number(i)}, Nodes);
    }
}

// Node with the value at Path replaced (or removed, when Value is empty).
QJsonValue Edited(const QJsonValue& Node, QStringList Path, const std::optional<QJsonValue>& Value)
{
    const QString key = Path.takeFirst();
    if (Node.isArray()) {
        QJsonArray list = Node.toArray();
        const int index = key.toInt();
        if (Path.isEmpty() && !Value)
            list.removeAt(index);
        else
            list[index] = Path.isEmpty() ? *Value : Edited(list[index], Path, Value);
        return list;
    }
    QJsonObject object = Node.toObject();
    if (Path.isEmpty() && !Value)
        object.remove(key);
    else
        object[key] = Path.isEmpty() ? *Value : Edited(object[key], Path, Value);
    return object;
}

QJsonObject With(const QJsonObject& Root, const QString& Path, const QJsonValue& Value)
{
    return Edited(Root, Path.split('/'), Value).toObject();
}

QByteArray Bytes(const QJsonObject& Root) { return QJsonDocument(Root).toJson(); }

QJsonValue HostileNumber(TRandom& Random, double Old)
{
    const QJsonValue choices[] = {0, -1, 1, 6, 255, 256, 65535, 65536, 1.0e9, 1.0e9 + 1, -1.0e9 - 1, 2147483648.0,
                                  -2147483649.0, 9007199254740993.0, 1.0e300, -1.0e300, 0.5, -0.0,
                                  Old + 1, Old - 1, QStringLiteral("NaN"), QStringLiteral("2"), true, QJsonValue(),
                                  QJsonArray{1}, QJsonObject{}};
    return OneOf(Random, choices);
}

QJsonValue HostileReal(TRandom& Random, double Old)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double reals[] = {0.0, -0.0, -1.0, 1.0e300, -1.0e300, std::nan(""), -std::nan(""), inf, -inf,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(), -Old, Old * 1.0e6, Old + 1.0e-9, Old + 601.0,
                            1.0e4, 9999.0, 1.0e6, 1.0e15, 601.0, 599.0, 300.0, -300.0, -600.0, 600.0};
    switch (Below(Random, 8)) {
    case 0: {
        // Any bits at all.
        const std::uint64_t bits = (std::uint64_t(Random()) << 32) | Random();
        return Hex(std::bit_cast<double>(bits));
    }
    case 1: {
        // The wrong kind, or the right kind written wrong.
        const QJsonValue wrong[] = {1.5, 0, QStringLiteral("NaN"), QStringLiteral("1e300"), QStringLiteral("000000000000000"),
                                    QStringLiteral("00000000000000000"), QStringLiteral("0x00000000000000"),
                                    QStringLiteral("-000000000000001"), QStringLiteral("ffffffffffffffff"), QJsonValue(),
                                    true};
        return OneOf(Random, wrong);
    }
    default:
        return Hex(OneOf(Random, reals));
    }
}

QJsonValue HostileText(TRandom& Random)
{
    const QJsonValue choices[] = {QString(), QString(200, 'x'), QString(201, 'x'), QString(20000, 'x'),
                                  QStringLiteral("\x01"), QStringLiteral("a\nb"), QStringLiteral("line\r\nbreak"),
                                  QString(QChar(0xD800)), QStringLiteral("\u202Eright to left"), QStringLiteral("throw"),
                                  QStringLiteral("decide"), QStringLiteral("pass"), QStringLiteral("Quintor saved game"),
                                  QStringLiteral("record"), QStringLiteral("none"), QStringLiteral("turnTheView"),
                                  QStringLiteral("Click on the screen to throw."),
                                  5, QJsonValue(), QJsonArray{}};
    return OneOf(Random, choices);
}

TMutation FieldMutation(const QJsonObject& Root, TRandom& Random)
{
    std::vector<TNode> nodes;
    CollectNodes(Root, {}, nodes);
    const TNode& node = nodes[std::size_t(Below(Random, int(nodes.size())))];
    const QString path = node.Path.join('/');
    const auto set = [&](const QJsonValue& Value) {
        return TMutation{Bytes(Edited(Root, node.Path, Value).toObject()), path + " = " + ReportedValue(Value)};
    };
    if (Below(Random, 10) == 0)
        return {Bytes(Edited(Root, node.Path, std::nullopt).toObject()), path + " removed"};

    const QJsonValue& value = node.Value;
    if (IsHexReal(value))
        return set(HostileReal(Random, RealOf(value)));
    if (value.isDouble())
        return set(HostileNumber(Random, value.toDouble()));
    if (value.isBool()) {
        const QJsonValue choices[] = {!value.toBool(), !value.toBool(), 0, 1, QStringLiteral("true"), QJsonValue()};
        return set(OneOf(Random, choices));
    }
    if (value.isString() || value.isNull()) {
        const QJsonValue scores[] = {0, -1, 5, 55, 56, -6, QJsonObject{}};
        return set(value.isNull() && Below(Random, 2) ? OneOf(Random, scores) : HostileText(Random));
    }
    if (value.isArray()) {
        QJsonArray list = value.toArray();
        switch (Below(Random, 6)) {
        case 0:
            if (!list.isEmpty())
                list.removeLast();
            return {Bytes(Edited(Root, node.Path, list).toObject()), path + QStringLiteral(" shortened to %1").arg(list.size())};
        case 1:
            list.append(list.isEmpty() ? QJsonValue(0) : list.last());
            return {Bytes(Edited(Root, node.Path, list).toObject()), path + QStringLiteral(" lengthened to %1").arg(list.size())};
        case 2:
            if (!list.isEmpty())
                list.removeFirst();
            return {Bytes(Edited(Root, node.Path, list).toObject()), path + " without its first"};
        case 3: {
            if (list.size() >= 2) {
                const int a = Below(Random, int(list.size())), b = Below(Random, int(list.size()));
                const QJsonValue first = list[a];
                list[a] = list[b];
                list[b] = first;
                return {Bytes(Edited(Root, node.Path, list).toObject()), path + QStringLiteral(": %1 and %2 swapped").arg(a).arg(b)};
            }
            return set(QJsonArray{});
        }
        case 4:
            return set(QJsonArray{});
        default:
            return set(QJsonObject{{"0", list.isEmpty() ? QJsonValue() : list.first()}});
        }
    }
    QJsonObject object = value.toObject();
    switch (Below(Random, 3)) {
    case 0: {
        if (object.isEmpty())
            return set(QJsonArray{});
        const QString key = object.keys()[Below(Random, int(object.size()))];
        object.remove(key);
        return {Bytes(Edited(Root, node.Path, object).toObject()), path + "/" + key + " removed"};
    }
    case 1:
        object.insert("unknown", 1);
        return {Bytes(Edited(Root, node.Path, object).toObject()), path + " with an unknown field"};
    default:
        return set(Below(Random, 2) ? QJsonValue(QJsonArray{}) : QJsonValue());
    }
}

QString DiePath(int Die, const char* Field) { return QStringLiteral("dice/%1/%2").arg(Die).arg(QLatin1String(Field)); }

TVector3 VectorAt(const QJsonObject& Root, const QString& Path)
{
    QJsonValue node = Root;
    for (const QString& key : Path.split('/'))
        node = node.isArray() ? node.toArray()[key.toInt()] : node.toObject()[key];
    const QJsonArray xyz = node.toArray();
    return MakeVector(RealOf(xyz[0]), RealOf(xyz[1]), RealOf(xyz[2]));
}

QJsonArray VectorJson(TVector3 V) { return {Hex(V.X), Hex(V.Y), Hex(V.Z)}; }

// A place beside At, across the floor in any direction: on it, deep inside a
// die there, just inside or outside the reach of a collision (an edge, 30).
TVector3 Beside(TVector3 At, TRandom& Random)
{
    const double distances[] = {0.0, 5.0, 14.9, 15.1, 20.0, 29.9, 30.1};
    const double distance = OneOf(Random, distances);
    const double angle = Below(Random, 360) * 3.141592653589793 / 180.0;
    return MakeVector(At.X + distance * std::cos(angle), At.Y, At.Z + distance * std::sin(angle));
}


// Damage that a byte or a single field rarely makes: dice laid into each
// other, clocks far from the throw's, motion at the edge of what the check
// allows, a die at the edge of the tray's reach.
TMutation GameMutation(const QJsonObject& Root, TRandom& Random)
{
    const QJsonArray dice = Root["dice"].toArray();
    std::vector<int> loose, held;
    for (int i = 0; i < int(dice.size()); ++i)
        (dice[i].toObject()["held"].toBool() ? held : loose).push_back(i);
    const auto anyDie = [&] { return Below(Random, int(dice.size())); };
    const auto looseDie = [&] { return loose.empty() ? anyDie() : loose[std::size_t(Below(Random, int(loose.size())))]; };
    // Past a throw's longest, past a day, about a century, and beyond.
    const double farClocks[] = {600.5, 601.1, 1.0e4, 1.0e6, 1.0e10, 3.15e10, 3.2e10, 1.0e12, 1.0e15, 1.0e300,
                                std::numeric_limits<double>::max()};

    switch (Below(Random, 8)) {
    case 0: {
        // One loose die laid into another, or just beside it.
        const int a = looseDie();
        int b = looseDie();
        if (b == a)
            b = (a + 1) % int(dice.size());
        const TVector3 at = Beside(VectorAt(Root, DiePath(a, "position")), Random);
        return {Bytes(With(Root, DiePath(b, "position"), VectorJson(at))),
                QStringLiteral("die %1 laid into die %2 at %3").arg(b + 1).arg(a + 1).arg(ReportedVector(at))};
    }
    case 1: {
        const double clock = OneOf(Random, farClocks);
        QJsonObject root = Root;
        QString what;
        switch (Below(Random, 5)) {
        case 0:
            root = With(root, "turn/clock", Hex(clock));
            what = "turn/clock";
            break;
        case 1: {
            const int die = anyDie();
            root = With(root, DiePath(die, "lastTime"), Hex(clock));
            what = DiePath(die, "lastTime");
            break;
        }
        case 2: {
            const int die = anyDie();
            root = With(root, DiePath(die, "airTime"), Hex(clock));
            what = DiePath(die, "airTime");
            break;
        }
        case 3:
            for (int die = 0; die < int(dice.size()); ++die)
                root = With(root, DiePath(die, "lastTime"), Hex(clock));
            what = "every die's lastTime";
            break;
        default:
            root = With(root, "turn/clock", Hex(clock));
            for (int die = 0; die < int(dice.size()); ++die)
                root = With(With(root, DiePath(die, "lastTime"), Hex(clock)), DiePath(die, "airTime"), Hex(clock));
            what = "turn/clock and every die's lastTime and airTime";
            break;
        }
        return {Bytes(root), QStringLiteral("%1 = %2 (far ahead)").arg(what).arg(clock, 0, 'g', 17)};
    }
    case 2: {
        // A die's clock far behind the throw's.
        const int die = anyDie();
        const double clock = -OneOf(Random, farClocks);
        return {Bytes(With(Root, DiePath(die, Below(Random, 2) ? "lastTime" : "airTime"), Hex(clock))),
                QStringLiteral("die %1's clock = %2 (far behind)").arg(die + 1).arg(clock, 0, 'g', 17)};
    }
    case 3: {
        // A clock far ahead and two dice laid into each other: the collision
        // wakes them over the whole gap.
        const int a = looseDie();
        const int b = (a + 1) % int(dice.size());
        const double clock = OneOf(Random, farClocks);
        const TVector3 at = Beside(VectorAt(Root, DiePath(a, "position")), Random);
        QJsonObject root = With(Root, DiePath(b, "position"), VectorJson(at));
        const QString field = Below(Random, 2) ? QStringLiteral("turn/clock") : DiePath(a, "lastTime");
        root = With(root, field, Hex(clock));
        return {Bytes(root), QStringLiteral("die %1 laid into die %2 at %3, and %4 = %5")
                                 .arg(b + 1)
                                 .arg(a + 1)
                                 .arg(ReportedVector(at), field)
                                 .arg(clock, 0, 'g', 17)};
    }
    case 4: {
        // The motion a resting die may hold, at the check's limit.
        const int die = anyDie();
        const double limit = OneOf(Random, {9999.0, 1.0e4, -1.0e4});
        const QJsonArray motion = VectorJson(MakeVector(limit, -limit, limit));
        QJsonObject root = With(With(Root, DiePath(die, "velocity"), motion), DiePath(die, "spin"), motion);
        if (Below(Random, 2)) {
            const int other = (die + 1) % int(dice.size());
            const TVector3 at = Beside(VectorAt(Root, DiePath(die, "position")), Random);
            root = With(root, DiePath(other, "position"), VectorJson(at));
            return {Bytes(root), QStringLiteral("die %1's velocity and spin = %2, and die %3 laid into it at %4")
                                     .arg(die + 1)
                                     .arg(limit)
                                     .arg(other + 1)
                                     .arg(ReportedVector(at))};
        }
        return {Bytes(root), QStringLiteral("die %1's velocity and spin = %2").arg(die + 1).arg(limit)};
    }
    case 5: {
        // Where a held die goes back to when a person takes it back.
        const int die = held.empty() ? anyDie() : held[std::size_t(Below(Random, int(held.size())))];
        const int onto = looseDie();
        const TVector3 at = VectorAt(Root, DiePath(onto, "position"));
        return {Bytes(With(Root, DiePath(die, "previousPosition"), VectorJson(at))),
                QStringLiteral("die %1's previousPosition = die %2's position %3").arg(die + 1).arg(onto + 1).arg(ReportedVector(at))};
    }
    case 6: {
        // The texts the file holds, which a reason may quote. A file of the
        // first format held its status lines as texts, read and dropped.
        if (Below(Random, 3) == 0) {
            const QJsonValue hint = HostileText(Random), prompt = HostileText(Random);
            QJsonObject root = With(With(With(Root, "version", 1), "hint", hint), "prompt", prompt);
            return {Bytes(root), "the first format, hint = " + ReportedValue(hint) + ", prompt = " + ReportedValue(prompt)};
        }
        const QString fields[] = {QStringLiteral("players/%1/name").arg(Below(Random, MaxPlayers)), "hint/message",
                                  "prompt/message", "turn/computerStep"};
        const QJsonValue text = HostileText(Random);
        if (Below(Random, 2)) {
            QJsonObject root = Root;
            for (const QString& field : fields)
                root = With(root, field, text);
            return {Bytes(root), "every text = " + ReportedValue(text)};
        }
        const QString& field = OneOf(Random, fields);
        return {Bytes(With(Root, field, text)), field + " = " + ReportedValue(text)};
    }
    default: {
        // A die at the edge of the reach the check allows: outside the walls,
        // below the floor, at the height of the throw.
        const int die = looseDie();
        const TVector3 edges[] = {{600, -300 + 15, 0}, {-600, -300 + 15, -600}, {0, -600, 0},
                                  {0, 0, 0},           {299, -285, 299},        {310, -285, 0}};
        const TVector3 at = OneOf(Random, edges);
        return {Bytes(With(Root, DiePath(die, "position"), VectorJson(at))), QStringLiteral("die %1 put at %2").arg(die + 1).arg(ReportedVector(at))};
    }
    }
}

} // namespace

const char* DamageKindName(TDamageKind Kind)
{
    switch (Kind) {
    case TDamageKind::Bytes:
        return "bytes";
    case TDamageKind::Field:
        return "single fields";
    default:
        return "dice, clocks and texts";
    }
}

QString ReportedVector(TVector3 V)
{
    return QStringLiteral("(%1, %2, %3)").arg(V.X, 0, 'g', 17).arg(V.Y, 0, 'g', 17).arg(V.Z, 0, 'g', 17);
}

TDamage DamagedSave(const QByteArray& Good, std::mt19937& Random)
{
    const int kind = Below(Random, 20);
    if (kind < 8) {
        TMutation m = ByteMutation(Good, Random);
        return {TDamageKind::Bytes, m.File, m.What};
    }
    const QJsonObject root = QJsonDocument::fromJson(Good).object();
    TMutation m = kind < 15 ? FieldMutation(root, Random) : GameMutation(root, Random);
    return {kind < 15 ? TDamageKind::Field : TDamageKind::Game, m.File, m.What};
}

QString ReportedValue(const QJsonValue& Value)
{
    QString text;
    if (Value.isObject())
        text = QString::fromUtf8(QJsonDocument(Value.toObject()).toJson(QJsonDocument::Compact));
    else if (Value.isArray())
        text = QString::fromUtf8(QJsonDocument(Value.toArray()).toJson(QJsonDocument::Compact));
    else if (Value.isString())
        text = IsHexReal(Value) ? QStringLiteral("%1 (%2)").arg(RealOf(Value), 0, 'g', 17).arg(Value.toString())
                                : '"' + Value.toString() + '"';
    else if (Value.isDouble())
        text = QString::number(Value.toDouble(), 'g', 17);
    else if (Value.isBool())
        text = Value.toBool() ? "true" : "false";
    else
        text = "null";
    if (text.size() > 70)
        text = text.left(60) + QStringLiteral("... (%1 characters)").arg(text.size());
    // Control characters and halves of surrogate pairs written out, so that
    // the report shows what the file held.
    QString shown;
    for (QChar c : text)
        shown += c.category() == QChar::Other_Control || c.isSurrogate() || c.category() == QChar::Separator_Line
                         || c.category() == QChar::Separator_Paragraph
                     ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                     : QString(c);
    return shown;
}
