/*
 * Checks the rules for player names on bare strings, without a window: which names are plain, what
 * cleaning makes of the others, and what a name box keeps after an edit. Rows that need a lone
 * half of a surrogate pair are written as UTF-16 literals and turned into a QString by Units. The
 * functions are also held to each other: whatever cleaning or an edit returns must itself pass
 * IsPlainName.
 */
#include "game/PlayerNames.h"

#include "game/GameConstants.h"
#include "support/NameCases.h"

#include <gtest/gtest.h>

namespace {

// One bad code unit gives one space, so Cleaned is as long as Name: "A\r\nB" has two spaces
// between its letters. Plain is true exactly in the rows where Cleaned equals Name.
struct TRuleCase {
    const char* Description;
    std::u16string Name;
    bool Plain;
    std::u16string Cleaned;   // what WithoutControlCharacters makes of it
};

// An escape sequence ends where the literal does, so that the letters after
// it are not read as more hex digits.
const TRuleCase RuleCases[] = {
    {"no name at all", u"", true, u""},
    {"plain letters", u"Anna", true, u"Anna"},
    {"accents, Greek and Chinese", u"Zoë Ωμέγα 李", true, u"Zoë Ωμέγα 李"},
    {"a flag of two pairs", u"🇵🇱", true, u"🇵🇱"},
    {"a tab", u"An\tna", false, u"An na"},
    {"an escape", u"An\x1B" u"na", false, u"An na"},
    {"a line break and a carriage return", u"A\r\nB", false, u"A  B"},
    {"a delete and a control of the second block", u"A\x7F\x85" u"B", false, u"A  B"},
    {"a line and a paragraph separator", u"A\u2028" u"B\u2029", false, u"A B "},
    {"the first half of a pair at the end", u"Ann\xD83D", false, u"Ann "},
    {"the first half of a pair before a letter", u"\xD83D" u"Ann", false, u" Ann"},
    {"the second half of a pair alone", u"\xDE00" u"Ann", false, u" Ann"},
    {"two first halves before one second", u"\xD83D\xD83D\xDE00", false, u" 😀"},
    {"a pair in the wrong order", u"\xDE00\xD83D", false, u"  "},
};

TEST(PlayerNames, PrintableTextIsPlainAndControlCharactersAndLoneHalvesBecomeSpaces)
{
    for (const TRuleCase& c : RuleCases) {
        SCOPED_TRACE(c.Description);
        const QString name = Units(c.Name);
        EXPECT_EQ(IsPlainName(name, PlayerNameMaxLength), c.Plain) << ShownUnits(name);
        const QString cleaned = WithoutControlCharacters(name);
        EXPECT_EQ(cleaned, Units(c.Cleaned)) << ShownUnits(cleaned);
        EXPECT_TRUE(IsPlainName(cleaned, PlayerNameMaxLength)) << "a cleaned name is always plain";
    }
    // Whole pairs must not be taken for lone halves, so these names come back unchanged.
    for (const TNameCase& c : NamesBeyondTheFirstPlane()) {
        SCOPED_TRACE(c.Description);
        EXPECT_TRUE(IsPlainName(c.Name, PlayerNameMaxLength));
        EXPECT_EQ(WithoutControlCharacters(c.Name), c.Name);
    }
}

// The length is counted in UTF-16 code units, an emoji two of them.
TEST(PlayerNames, TheLengthCountsCodeUnits)
{
    const QString emoji = QStringLiteral("😀");
    const struct {
        const char* Description;
        QString Name;
        bool Plain;
    } cases[] = {
        {"as many letters as allowed", QString(PlayerNameMaxLength, 'W'), true},
        {"one letter more", QString(PlayerNameMaxLength + 1, 'W'), false},
        {"an emoji in the last two units", QString(PlayerNameMaxLength - 2, 'W') + emoji, true},
        {"an emoji one unit past the end", QString(PlayerNameMaxLength - 1, 'W') + emoji, false},
    };
    // With a limit of N, N - 2 letters and an emoji make N units and pass; N - 1 letters and an
    // emoji are N characters but N + 1 units, and fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        EXPECT_EQ(IsPlainName(c.Name, PlayerNameMaxLength), c.Plain);
    }
}

// A box of five code units: the limit has cut what was typed or pasted at
// the cursor.
TEST(PlayerNames, ABoxDropsTheHalfOfAnEmojiItsLimitCutAndSpacesTheRest)
{
    // Passed in place of PlayerNameMaxLength, so that the full boxes below can be written out by
    // hand.
    constexpr int MaxLength = 5;
    const struct {
        const char* Description;
        std::u16string Text;
        qsizetype Cursor;
        std::u16string Kept;
        qsizetype KeptCursor;
    } cases[] = {
        {"an emoji cut after its first half at the end", u"abcd\xD83D", 5, u"abcd", 4},
        {"an emoji cut after its first half in the middle", u"abc\xD83D" u"d", 4, u"abcd", 3},
        {"an emoji that fits whole", u"abc😀", 5, u"abc😀", 5},
        {"a tab pasted", u"ab\tc", 4, u"ab c", 4},
        {"a tab pasted into a full box", u"ab\tcd", 3, u"ab cd", 3},
        {"a lone first half in a box with room: not cut, so a space", u"ab\xD83D", 3, u"ab ", 3},
        {"a lone first half away from the cursor in a full box", u"\xD83D" u"abcd", 5, u" abcd", 5},
        {"a lone second half before the cursor in a full box", u"abcd\xDE00", 5, u"abcd ", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        // A first half is dropped only when the box is full and the half lies just before the
        // cursor. "abc", a half and "d" with the cursor at 4 fill all five units, so the half goes
        // and the cursor steps back to 3. "ab" and a half fill only three, so the half becomes a
        // space and the cursor stays.
        const TNameEdit kept = KeptOfNameEdit(Units(c.Text), c.Cursor, MaxLength);
        EXPECT_EQ(kept.Text, Units(c.Kept)) << ShownUnits(kept.Text);
        EXPECT_EQ(kept.Cursor, c.KeptCursor);
        EXPECT_TRUE(IsPlainName(kept.Text, MaxLength));
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
