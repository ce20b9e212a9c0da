#pragma once

#include <QAccessibleWidget>
#include <array>
#include <memory>
#include <vector>

class TAccessibleCard;
class TAccessibleDie;
class TAccessibleElement;
class TAccessibleLine;
class TAccessibleMenuItem;
class TAccessibleTray;
class TAccessibleReviewSwitch;
class TMainForm;

// Makes the game's window and controls known to screen readers as what
// they are (app/Accessible*.h); once, before the first window is asked for.
void InstallGameAccessibility();

// The window as a screen reader sees it: a frame named "Quintor" whose
// children are what the screen shows now. On a menu screen, its items and
// the controls shown, in the order they stand; in play, the lines the game
// writes, the dice, the tray, the score card and the push buttons shown; on
// the results, the results table and its lines. Controls that are hidden
// are not among them.
class TAccessibleWindow : public QAccessibleWidget {
public:
    explicit TAccessibleWindow(TMainForm* Form);
    ~TAccessibleWindow() override;

    TMainForm& Form() const;

    QAccessible::Role role() const override { return QAccessible::Window; }
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    // The item or row the keys lit, else the control with the focus.
    QAccessibleInterface* focusChild() const override;

    // The children now, in order.
    std::vector<QAccessibleInterface*> Children() const;
    // The line of the refusals and advice, spoken as an alert when it comes.
    TAccessibleLine& RefusalLine() const { return *FRefusal; }

private:
    void Keep(TAccessibleElement* Element);
    void AddMenuScreen(std::vector<QAccessibleInterface*>& List) const;
    void AddPlay(std::vector<QAccessibleInterface*>& List) const;

    // Every element of every screen, made once and kept as long as the
    // window, so that each keeps its identity for the screen reader.
    std::vector<TAccessibleElement*> FElements;
    std::array<TAccessibleMenuItem*, 32> FItems{};
    std::array<TAccessibleDie*, 6> FDice{};
    TAccessibleTray* FTray = nullptr;
    TAccessibleCard* FCard = nullptr;
    TAccessibleLine *FTurn = nullptr, *FThrow = nullptr, *FHint = nullptr, *FPrompt = nullptr, *FRefusal = nullptr;
    TAccessibleLine *FRecordsLine = nullptr, *FQuitLine = nullptr, *FScreenText = nullptr;
    TAccessibleLine *FReviewText = nullptr, *FWinnerLine = nullptr;
    TAccessibleLine *FStandings = nullptr, *FRecord = nullptr;
    TAccessibleReviewSwitch* FReviewSwitch = nullptr;
};
