#include "app/MainForm.h"

TMainForm::TMainForm(QWidget* Parent) : QWidget(Parent) { setWindowTitle("Quintor"); }
