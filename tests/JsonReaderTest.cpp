/*
 * Checks how TJsonReader and ParseJsonFile answer good and bad input. A reader carries its fault
 * from call to call, so the first test runs all its reads through one reader, while the table of
 * numbers builds a new one per row. Fault texts go in as callables, which lets a test count how
 * many are really made.
 */
#include "rules/JsonReader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The first fault is the file's, and no text is put together for any later
// one: a records file of a thousand players read past its first fault costs
// no message per value.
TEST(JsonReader, KeepsTheFirstFaultAndMakesNoTextForTheOthers)
{
    const QJsonObject object{{"count", 2.5}, {"name", 7}, {"list", "none"}, {"flag", true}};
    TJsonReader reader;
    int textsMade = 0;
    // The returned callable outlives this call, so it copies the Text pointer; the counter is
    // shared by reference.
    const auto said = [&textsMade](const char* Text) {
        return [&textsMade, Text] {
            ++textsMade;
            return QString::fromLatin1(Text);
        };
    };
    EXPECT_TRUE(reader.Bool(object.value("flag"), said("flag")));
    EXPECT_FALSE(reader.Faulty());
    // 2.5 lies within 0 to 10 and fails only for its fraction. Neither cutting nor rounding it
    // gives 4, so a 4 can only be the fallback.
    EXPECT_EQ(reader.Whole(object.value("count"), 0, 10, 4, said("count")), 4) << "the fallback";
    EXPECT_EQ(reader.Text(object.value("name"), said("name")), QString());
    EXPECT_TRUE(reader.List(object.value("list"), TJsonReader::AnySize, said("list")).isEmpty());
    EXPECT_TRUE(reader.Field(object, QLatin1String("missing"), said("missing")).isUndefined());
    EXPECT_EQ(reader.Fault(), "count");
    EXPECT_EQ(textsMade, 1);
}

// Whole numbers are what JSON's doubles hold exactly within the bounds: no
// fraction, no infinity, no text of digits; both bounds are taken.
TEST(JsonReader, TakesWholeNumbersWithinTheirBoundsOnly)
{
    const struct {
        QJsonValue Value;
        bool Taken;
    } cases[] = {
        {QJsonValue(-5), true},
        {QJsonValue(55), true},
        {QJsonValue(56), false},
        {QJsonValue(-6), false},
        {QJsonValue(2.5), false},
        {QJsonValue(std::numeric_limits<double>::infinity()), false},
        {QJsonValue(1e300), false},
        {QJsonValue("7"), false},
        {QJsonValue(true), false},
        {QJsonValue(), false},
    };
    for (const auto& c : cases) {
        TJsonReader reader;
        // The fallback -100 lies outside -5 to 55, so it can't pass for a number that was taken.
        const qint64 read = reader.Whole(c.Value, -5, 55, -100, [] { return QStringLiteral("fault"); });
        EXPECT_EQ(!reader.Faulty(), c.Taken) << c.Value.toVariant().toString().toStdString();
        EXPECT_EQ(read, c.Taken ? qint64(c.Value.toDouble()) : -100);
    }
}

TEST(JsonReader, TellsAFileOfAnotherFormatFromOneThatIsNoJson)
{
    const QLatin1String format("Quintor test");
    const struct {
        QByteArray Bytes;
        TJsonFile::TState State;
    } cases[] = {
        {R"({"format": "Quintor test", "version": 1})", TJsonFile::Read},
        {R"({"format": "Quintor records"})", TJsonFile::OtherFormat},
        {R"(["format", "Quintor test"])", TJsonFile::OtherFormat},
        {R"({"format": "Quintor test", )", TJsonFile::NotJson},
        {"", TJsonFile::NotJson},
    };
    for (const auto& c : cases) {
        const TJsonFile file = ParseJsonFile(c.Bytes, format);
        EXPECT_EQ(file.State, c.State) << c.Bytes.constData();
        EXPECT_EQ(file.State == TJsonFile::Read, file.Root.contains("version")) << c.Bytes.constData();
        // An array, or an object naming another format, still parses without error; only the
        // cut-off object and the empty input set one.
        EXPECT_EQ(file.Error.error != QJsonParseError::NoError, c.State == TJsonFile::NotJson) << c.Bytes.constData();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt keeps a reference to argc, so argc and argv must outlive app.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
