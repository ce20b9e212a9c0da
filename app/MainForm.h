#pragma once

#include "app/GameState.h"

#include <QWidget>

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* Parent = nullptr);
    TGameState State;
};
