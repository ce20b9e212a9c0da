#pragma once

#include "app/AccessibleElement.h"

#include <QAccessibleActionInterface>
#include <map>

class TAccessibleCell;

// The score card as a table, in play and on the results: rows the twelve
// categories and the total, columns the players. A cell's text is the
// score recorded there, or nothing; a free cell of the player whose turn
// it is describes what the dice shown would score there, and its action
// records them, with the rules and refusals of the keys that record.
class TAccessibleCard : public TAccessibleElement, public QAccessibleTableInterface {
public:
    explicit TAccessibleCard(TAccessibleWindow& Window) : TAccessibleElement(Window) {}
    ~TAccessibleCard() override;

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;
    QAccessibleInterface* child(int Index) const override;
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface* Child) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The cell of the row the keys lit for the player whose turn it is.
    QAccessibleInterface* LitCell() const;
    // The game's row of Row, a row of the table from 0.
    static int CategoryOfRow(int Row) { return Row + 1; }

protected:
    QRect Place() const override;

private:
    friend class TAccessibleCell;
    // The cells made so far, by Row * columns + Column; each lives as long
    // as the card.
    mutable std::map<std::pair<int, int>, TAccessibleCell*> FCells;
};

class TAccessibleCell : public TAccessibleElement, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    TAccessibleCell(TAccessibleWindow& Window, TAccessibleCard& Card, int Row, int Column);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    QAccessibleInterface* parent() const override { return &FCard; }
    void* interface_cast(QAccessible::InterfaceType Type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return &FCard; }

    // The action a free row of the player in turn has.
    static QString RecordAction() { return QStringLiteral("Record"); }
    QStringList actionNames() const override;
    QString localizedActionName(const QString& Name) const override;
    QString localizedActionDescription(const QString& Name) const override { return localizedActionName(Name); }
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QRect Place() const override;

private:
    // Whether recording is what this cell offers: a free category of the
    // player whose turn it is, in play.
    bool Recordable() const;
    TAccessibleCard& FCard;
    int FRow, FColumn;
};
