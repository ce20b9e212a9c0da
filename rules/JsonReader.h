#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

// Reading a JSON file the game keeps (the saved game, the records), which is
// untrusted input: anything may stand anywhere in it.
//
// A file is read in one pass. Each value is checked for its kind as it is
// taken; the first that is wrong is the file's fault, and whatever follows
// reads as a fallback without a word, so that the player is told the first
// thing wrong. What a fault says is the file format's own: each check takes
// it as a callable that is called only for the first fault, since a records
// file of a thousand players would otherwise put together a message for
// every value it holds.

// The root object of a JSON file whose "format" names it: Read, or why not.
struct TJsonFile {
    enum TState { Read, NotJson, OtherFormat };
    TState State = NotJson;
    QJsonObject Root;        // when Read
    QJsonParseError Error{}; // when NotJson: what is wrong and at which byte
};
TJsonFile ParseJsonFile(const QByteArray& Bytes, QLatin1String Format);

template <class F>
concept TFaultText = std::invocable<F> && std::convertible_to<std::invoke_result_t<F>, QString>;

class TJsonReader {
public:
    // The first fault noted; empty while there is none.
    const QString& Fault() const { return FFault; }
    bool Faulty() const { return !FFault.isEmpty(); }

    // Notes the fault Why unless one was noted before. False, so that a
    // check can end with it.
    template <TFaultText FWhy>
    bool Fail(FWhy&& Why)
    {
        if (FFault.isEmpty())
            FFault = Why();
        return false;
    }
    bool Fail(const QString& Why)
    {
        return Fail([&Why] { return Why; });
    }

    // The value at Key of Object, which is undefined (and noted as Missing)
    // when the object has none.
    template <TFaultText FWhy>
    QJsonValue Field(const QJsonObject& Object, QLatin1String Key, FWhy&& Missing)
    {
        const QJsonValue value = Object.value(Key);
        if (value.isUndefined())
            Fail(Missing);
        return value;
    }

    // Value as a whole number from Least to Most, else Otherwise: JSON has
    // doubles only, and 2.5 games is not a count.
    template <TFaultText FWhy>
    qint64 Whole(const QJsonValue& Value, qint64 Least, qint64 Most, qint64 Otherwise, FWhy&& Why)
    {
        const double number = Value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!Value.isDouble() || !std::isfinite(number) || number != std::floor(number) || number < double(Least)
            || number > double(Most)) {
            Fail(Why);
            return Otherwise;
        }
        return qint64(number);
    }

    // Value as true or false, else false.
    template <TFaultText FWhy>
    bool Bool(const QJsonValue& Value, FWhy&& Why)
    {
        if (!Value.isBool())
            Fail(Why);
        return Value.toBool();
    }

    // Value as a text, else an empty one.
    template <TFaultText FWhy>
    QString Text(const QJsonValue& Value, FWhy&& Why)
    {
        if (!Value.isString())
            Fail(Why);
        return Value.toString();
    }

    // Value as a list, of exactly Size values unless Size is AnySize, else
    // an empty list.
    static constexpr qsizetype AnySize = -1;
    template <TFaultText FWhy>
    QJsonArray List(const QJsonValue& Value, qsizetype Size, FWhy&& Why)
    {
        if (!Value.isArray() || (Size != AnySize && Value.toArray().size() != Size)) {
            Fail(Why);
            return QJsonArray();
        }
        return Value.toArray();
    }

    // Value as an object, else an empty one.
    template <TFaultText FWhy>
    QJsonObject Object(const QJsonValue& Value, FWhy&& Why)
    {
        if (!Value.isObject())
            Fail(Why);
        return Value.toObject();
    }

private:
    QString FFault;
};
