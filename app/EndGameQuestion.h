#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QObject;
class QWidget;

// The question "End Game" asks before a game is given up, which the records
// will not keep: a message box of the window, modal to it, answered Yes or No
// with the mouse or the keys. Enter takes the button that has the focus (Yes
// at first), Escape is No, Tab moves between the two; Y and N answer in every
// language, as do the letters the translated captions underline.
//
// The box opens without waiting for the answer: the window goes on ticking,
// so that dice in flight land, while no click or key of the player reaches
// the tray.

struct TEndGameTexts {
    QString Question;
    QString Yes;   // with "&" before the letter that answers
    QString No;
};
// The question's texts in the language in force.
TEndGameTexts EndGameTexts();

// Opens the question over Window. Answered is called once, with true for
// Yes, when the player answers (closing the box is No); the box then closes
// and deletes itself. No answer is given after Context is destroyed.
QMessageBox* OpenEndGameQuestion(QWidget* Window, const QObject* Context, std::function<void(bool EndGame)> Answered);
