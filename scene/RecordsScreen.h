#pragma once

#include "rules/GameState.h"

#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class QPainter;

// The Records screen: the best totals of both game kinds on its first page,
// then a page of statistics for each person, in the menus' look.

// Shows Records on the Records screen from its first page; Problem (one
// line, empty for none) says why the file could not be read.
void SetShownRecords(TGameState& State, const TRecords& Records, const QString& Problem);
// Turns the Records screen to Page (0 the tables).
void ShowRecordsPage(TGameState& State, int Page);

// What the page of the records shown says: no games yet, the two tables
// or one person's statistics, and on the tables' page why the file could
// not be read.
struct TRecordsPageLook {
    bool NothingYet = false;
    int Page = 0;   // 0 the tables
    std::array<std::vector<THighScore>, GameKindCount> HighScores;   // on the tables' page
    TPlayerStats Player;                                             // on a person's page
    QString Problem;                                                 // on the tables' page
    bool operator==(const TRecordsPageLook&) const = default;
};
TRecordsPageLook RecordsPageLookOf(const TRecordsView& Records);

// A person's figures, label and value, as their page shows them down its
// left half; the averages in the language in force (OneDecimalText). The
// categories' averages down the right half are CategoryAverageText.
std::vector<std::pair<QString, QString>> PlayerFigures(const TPlayerStats& Stats);

// Draws the page of Look below the title, in a client of Client's size.
// "Previous" and "Next" are menu items, which the menu screen draws.
void DrawRecordsScreen(const TRecordsPageLook& Look, QSize Client, QPainter& Canvas);

// A line chart of Totals, oldest on the left, inside Area.
void DrawTotalsChart(QPainter& Canvas, const QRect& Area, const std::vector<int>& Totals);
