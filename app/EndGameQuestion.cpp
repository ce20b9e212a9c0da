#include "app/EndGameQuestion.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// Y and N press Yes and No, whatever letters the captions underline. They
// reach the box after the focused button has passed them over, and click at
// once (the underlined letters flash the button first).
class TAnswerKeys : public QObject {
public:
    TAnswerKeys(QAbstractButton* Yes, QAbstractButton* No, QObject* Parent) : QObject(Parent), FYes(Yes), FNo(No) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(Event);
            const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (plain && (key.key() == Qt::Key_Y || key.key() == Qt::Key_N)) {
                (key.key() == Qt::Key_Y ? FYes : FNo)->click();
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QAbstractButton* FYes;
    QAbstractButton* FNo;
};

} // namespace

TEndGameTexts EndGameTexts()
{
    return {
        //: Asked when End Game is pressed: a game ended before its card is full is not kept in the records.
        QCoreApplication::translate("EndGame", "End this game? It will not be recorded."),
        //: Answer to "End this game?": ends it. The letter after & answers from the keyboard; it must differ from No's.
        QCoreApplication::translate("EndGame", "&Yes"),
        //: Answer to "End this game?": goes on playing. The letter after & answers from the keyboard.
        QCoreApplication::translate("EndGame", "&No"),
    };
}

QMessageBox* OpenEndGameQuestion(QWidget* Window, const QObject* Context, std::function<void(bool EndGame)> Answered)
{
    const TEndGameTexts texts = EndGameTexts();
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Quintor"), texts.Question,
                                QMessageBox::Yes | QMessageBox::No, Window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    QAbstractButton* no = box->button(QMessageBox::No);
    yes->setText(texts.Yes);
    no->setText(texts.No);
    box->setDefaultButton(QMessageBox::Yes);
    // Escape, and closing the box, keep the game.
    box->setEscapeButton(QMessageBox::No);
    box->installEventFilter(new TAnswerKeys(yes, no, box));
    QObject::connect(box, &QDialog::finished, Context,
                     [box, yes, Answered = std::move(Answered)] { Answered(box->clickedButton() == yes); });
    box->open();
    return box;
}
