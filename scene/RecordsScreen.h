#pragma once

#include "rules/GameState.h"

#include <QRect>
#include <vector>

class QPainter;

// The Records screen: the best totals of both game kinds on its first page,
// then a page of statistics for each person, in the menus' look.

// Shows Records on the Records screen from its first page; Problem (one
// line, empty for none) says why the file could not be read.
void SetShownRecords(TGameState& State, const TRecords& Records, const QString& Problem);
// Turns the Records screen to Page (0 the tables). The kept menu frames
// are of the page before, so they go.
void ShowRecordsPage(TGameState& State, int Page);

// Draws the page of Records shown below the title, in a window of Frame's
// size, with "Previous" and "Next" when the menu shows them, and stores
// those items' rectangles in Menu.
void DrawRecordsScreen(const TRecordsView& Records, const TWindowFrame& Frame, TMenu& Menu, QPainter& Canvas);

// A line chart of Totals, oldest on the left, inside Area.
void DrawTotalsChart(QPainter& Canvas, const QRect& Area, const std::vector<int>& Totals);
