#include "app/NameBox.h"

#include "game/Fonts.h"
#include "game/GameConstants.h"
#include "game/PlayerNames.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// The line edit shows every text that reaches it, whichever way it came
// (keys, the input method, a paste, a drop, setText), to its validator, which
// may change it: one place for the name rule. A text the validator changes
// replaces the box's undo history, as any text set from outside does.
class TNameValidator : public QValidator {
public:
    explicit TNameValidator(int MaxLength, QObject* Parent) : QValidator(Parent), FMaxLength(MaxLength) {}

    State validate(QString& Input, int& Cursor) const override
    {
        const TNameEdit kept = KeptOfNameEdit(Input, Cursor, FMaxLength);
        Input = kept.Text;
        Cursor = int(kept.Cursor);
        return Acceptable;
    }

private:
    int FMaxLength;
};

} // namespace

QLineEdit* NewNameBox(const QString& Text, const QRect& Geometry, QWidget* Parent)
{
    auto* box = new QLineEdit(Parent);
    box->setGeometry(Geometry);
    box->setFrame(false);
    box->setFont(GameFontPixels(NameBoxFontPixels));
    box->setMaxLength(PlayerNameMaxLength);
    box->setValidator(new TNameValidator(PlayerNameMaxLength, box));
    box->setText(Text);
    box->hide();
    return box;
}
