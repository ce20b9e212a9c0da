// Where a line of the results breaks: between words, never before a mark
// that ends the word in front of it, not inside brackets that fit a line,
// after a clause where that costs no line, and never leaving one word alone
// at the end.

#include "game/Fonts.h"
#include "scene/TextWrap.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

// Text has to be words set apart by single spaces, since the test joins the lines with one space
// and compares the result with it.
struct TWrapCase {
    const char* What;
    const char* Text;
    const char* Widest;   // the room is as wide as this text
    QStringList Expected;
};

// Room for "one two three" would let a plain fill leave "four" alone, so "three" is expected to
// move down with it. In the last case the same move would leave "longwordone" alone, so "x" stays
// by itself.
const TWrapCase WrapCases[] = {
    {"a text that fits stays one line", "one two three", "one two three", {"one two three"}},
    {"the last word is not left alone", "one two three four", "one two three", {"one two", "three four"}},
    {"a mark set apart stays with its word", "aa bb cc dd : ee ff", "aa bb cc dd", {"aa bb cc", "dd : ee ff"}},
    {"a closing bracket set apart stays with its word", "aa bb cc dd ) ee ff", "aa bb cc dd", {"aa bb cc", "dd ) ee ff"}},
    {"an opening bracket set apart goes with the word after it", "aa bb cc ( dd ee", "aa bb cc (", {"aa bb cc", "( dd ee"}},
    {"brackets that fit a line are not broken, and a list breaks between its items",
     "Anne (2nd best total), Bob (3rd best total)", "Anne (2nd best total), Bob (3rd",
     {"Anne (2nd best total),", "Bob (3rd best total)"}},
    {"brackets wider than a line break as words do", "(aaa bbb ccc ddd)", "(aaa bbb cc", {"(aaa bbb", "ccc ddd)"}},
    {"a line ends where a clause ends", "aa bb cc dd ee, ff gg hh ii", "aa bb cc dd ee, ff gg",
     {"aa bb cc dd ee,", "ff gg hh ii"}},
    {"but not where that costs a line", "aa bb cc dd ee, ff gg hh mm mm mm mm mm", "aa bb cc dd ee, ff gg hh",
     {"aa bb cc dd ee, ff gg hh", "mm mm mm mm mm"}},
    {"the line before keeps two words of its own", "longwordone longwordtwo x", "longwordone longwordtwo",
     {"longwordone longwordtwo", "x"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TWrapCase.
void PrintTo(const TWrapCase& Case, std::ostream* Out) { *Out << Case.What; }

class TextWrap : public ::testing::TestWithParam<TWrapCase> {};

TEST_P(TextWrap, BreaksWhereAReaderExpects)
{
    const TWrapCase& c = GetParam();
    const QFontMetrics metrics(GameFont(16));
    // Measured with the same metrics the wrapping gets, so no case depends on a pixel width
    // written down here.
    const int room = metrics.horizontalAdvance(QString::fromUtf8(c.Widest));
    const QStringList lines = WrappedLines(metrics, QString::fromUtf8(c.Text), room);
    EXPECT_EQ(lines, c.Expected) << lines.join(" | ").toStdString();
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
    // A break takes the place of exactly one space, so a word lost, doubled or moved shows here.
    EXPECT_EQ(lines.join(' '), QString::fromUtf8(c.Text)) << "every word, in order, once";
}

// GoogleTest takes only letters, digits and underscores in these names and wants each one unique,
// so two cases may not differ in spaces or punctuation alone.
INSTANTIATE_TEST_SUITE_P(Cases, TextWrap, ::testing::ValuesIn(WrapCases), [](const auto& Info) {
    std::string name;
    for (const char* letter = Info.param.What; *letter; ++letter)
        if (std::isalnum(static_cast<unsigned char>(*letter)))
            name += *letter;
    return name;
});

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts are measured; the case table, built before
    // main, holds only strings.
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
