#include "scene/TextWrap.h"

#include <algorithm>
#include <vector>

namespace {

const QLatin1Char Space(' ');

// The parts of the text a line holds whole, each its words joined by spaces.
using TRun = QStringList;
using TLine = std::vector<TRun>;

bool Opens(QChar C) { return C.category() == QChar::Punctuation_Open || C.category() == QChar::Punctuation_InitialQuote; }
bool Closes(QChar C) { return C.category() == QChar::Punctuation_Close || C.category() == QChar::Punctuation_FinalQuote; }
bool IsWord(const QString& Part)
{
    return std::any_of(Part.begin(), Part.end(), [](QChar C) { return C.isLetterOrNumber(); });
}
bool HoldsAClose(const QString& Part) { return std::any_of(Part.begin(), Part.end(), Closes); }

// An opening bracket or quote set apart, which belongs to the part after it.
bool OpensAlone(const QString& Part) { return !IsWord(Part) && Opens(Part.back()); }
// What belongs to the end of the part before it: a closing bracket or quote
// set apart, or another mark alone (French writes "record :", Polish
// "rekord –").
bool ClingsToThePartBefore(const QString& Part) { return Closes(Part.front()) || (!IsWord(Part) && !OpensAlone(Part)); }

// A part after which a clause ends, the place a break reads best.
bool EndsAClause(const QString& Part) { return QStringLiteral(",;:").contains(Part.back()); }

QStringList PartsOf(const TLine& Line)
{
    QStringList parts;
    for (const TRun& run : Line)
        parts << run;
    return parts;
}

int WordsIn(const TLine& Line)
{
    const QStringList parts = PartsOf(Line);
    return int(std::count_if(parts.begin(), parts.end(), IsWord));
}

// The text's runs: a word with the marks that cling to it, and a bracketed
// group ("(2e meilleur total),") when it fits a line, so that no break
// falls inside the brackets.
std::vector<TRun> UnbrokenRuns(const QFontMetrics& Metrics, const QStringList& Parts, int Width)
{
    std::vector<TRun> runs;
    for (int i = 0; i < Parts.size(); ++i) {
        const QString& part = Parts[i];
        if (!runs.empty() && (ClingsToThePartBefore(part) || OpensAlone(runs.back().back())))
            runs.back() << part;
        else
            runs.push_back({part});
        if (!Opens(part.front()) || HoldsAClose(part))
            continue;
        int close = i + 1;
        while (close < Parts.size() && !HoldsAClose(Parts[close]))
            ++close;
        if (close == Parts.size())
            continue;
        const TRun group = runs.back() + Parts.mid(i + 1, close - i);
        if (Metrics.horizontalAdvance(group.join(Space)) <= Width) {
            runs.back() = group;
            i = close;
        }
    }
    return runs;
}

// Runs filled into lines as far as each goes. With AtClauseEnds a full line
// ends instead where a clause ends in its second half, when what follows
// fits the next line: the items of a list then stay whole.
template <class TWidthOf>
std::vector<TLine> Filled(const std::vector<TRun>& Runs, bool AtClauseEnds, const TWidthOf& WidthOf, int Width)
{
    std::vector<TLine> lines(1);
    for (const TRun& run : Runs) {
        TLine& line = lines.back();
        TLine longer = line;
        longer.push_back(run);
        if (line.empty() || WidthOf(longer) <= Width) {
            line = longer;
            continue;
        }
        TLine next{run};
        for (int end = int(line.size()) - 1; AtClauseEnds && end >= 1; --end) {
            const TLine head(line.begin(), line.begin() + end);
            if (WidthOf(head) * 2 < Width)
                break;
            if (EndsAClause(head.back().back())) {
                TLine tail(line.begin() + end, line.end());
                tail.push_back(run);
                if (WidthOf(tail) <= Width) {
                    line = head;
                    next = tail;
                }
                break;
            }
        }
        lines.push_back(next);
    }
    return lines;
}

// A word left alone on the last line reads as cut off: the line before
// hands down runs from its end while it keeps two words of its own and the
// last line still fits.
template <class TWidthOf>
void LeaveNoWordAlone(std::vector<TLine>& Lines, const TWidthOf& WidthOf, int Width)
{
    while (Lines.size() >= 2 && WordsIn(Lines.back()) < 2) {
        TLine& before = Lines[Lines.size() - 2];
        TLine last = Lines.back();
        last.insert(last.begin(), before.back());
        const TLine kept(before.begin(), before.end() - 1);
        if (WordsIn(kept) < 2 || WidthOf(last) > Width)
            return;
        before = kept;
        Lines.back() = last;
    }
}

} // namespace

QStringList WrappedLines(const QFontMetrics& Metrics, const QString& Text, int Width)
{
    const auto widthOf = [&](const TLine& Line) { return Metrics.horizontalAdvance(PartsOf(Line).join(Space)); };
    const std::vector<TRun> runs = UnbrokenRuns(Metrics, Text.split(Space, Qt::SkipEmptyParts), Width);
    // Breaks at the ends of clauses, unless they take a line more.
    const std::vector<TLine> asFarAsTheyGo = Filled(runs, false, widthOf, Width);
    std::vector<TLine> lines = Filled(runs, true, widthOf, Width);
    if (lines.size() > asFarAsTheyGo.size())
        lines = asFarAsTheyGo;
    LeaveNoWordAlone(lines, widthOf, Width);
    QStringList wrapped;
    for (const TLine& line : lines)
        if (!line.empty())
            wrapped << PartsOf(line).join(Space);
    return wrapped;
}
