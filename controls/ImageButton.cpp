#include "controls/ImageButton.h"

#include <QBitmap>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int DefaultSide = 35;   // pixels, before the owner sizes the button

QRgb OpaqueRgb(TColor Color) { return qRgb(RedOf(Color), GreenOf(Color), BlueOf(Color)); }

// The picture with every pixel of the transparent colour made fully
// transparent, so that drawing it leaves those pixels alone.
QImage WithoutColor(const QImage& Picture, QRgb Clear)
{
    QImage result = Picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] | 0xFF000000u) == Clear)
                line[x] = 0;
    }
    return result;
}

bool IsEnterKey(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter; }

} // namespace

TImageButton::TImageButton(QWidget* Parent)
    : QWidget(Parent)
{
    resize(DefaultSide, DefaultSide);
    // Tab stop on; a mouse press alone does not take the focus, Click does.
    setFocusPolicy(Qt::TabFocus);
    Recompose();
}

TImageButton::~TImageButton() = default;

void TImageButton::SetPicture(QImage& Target, const QImage& Value)
{
    // Held opaque, as the bitmaps the pictures come from: drawing one over
    // another replaces the pixels instead of blending them.
    Target = Value.isNull() ? QImage() : Value.convertToFormat(QImage::Format_RGB32);
    // A new picture can change the opaque pixels within the same look, so the
    // shape must follow it.
    FShapeLook = NoShape;
    Recompose();
}

void TImageButton::SetDownBitmap(const QImage& Value) { SetPicture(FDownBitmap, Value); }
void TImageButton::SetUpBitmap(const QImage& Value) { SetPicture(FUpBitmap, Value); }
void TImageButton::SetOverBitmap(const QImage& Value) { SetPicture(FOverBitmap, Value); }
void TImageButton::SetDisabledBitmap(const QImage& Value) { SetPicture(FDisabledBitmap, Value); }
void TImageButton::SetFocusedBitmap(const QImage& Value) { SetPicture(FFocusedBitmap, Value); }

void TImageButton::SetNoneBitmap(const QImage& Value)
{
    FNoneBitmap = Value.isNull() ? QImage() : Value.convertToFormat(QImage::Format_RGB32);
    if (FTransparentMode == tmAuto)
        TakeAutoTransparentColor();
    FShapeLook = NoShape;
    Recompose();
}

void TImageButton::TakeAutoTransparentColor()
{
    // The bottom-left pixel of the base picture; an empty picture has none,
    // so the colour stays as it was.
    if (!FNoneBitmap.isNull())
        FTransparentColor = FromQColor(QColor(FNoneBitmap.pixel(0, FNoneBitmap.height() - 1)));
}

void TImageButton::SetTransparentMode(TTransparentMode Value)
{
    FTransparentMode = Value;
    if (FTransparentMode == tmAuto)
        TakeAutoTransparentColor();
    FShapeLook = NoShape;
    Recompose();
}

void TImageButton::SetTransparentColor(TColor Value)
{
    FTransparentColor = Value;
    FTransparentMode = tmFixed;
    FShapeLook = NoShape;
    Recompose();
}

void TImageButton::SetLook(TLook Value)
{
    FLook = Value;
    Recompose();
}

void TImageButton::Recompose()
{
    if (FTransparentMode == tmAuto)
        TakeAutoTransparentColor();
    const QRgb clear = OpaqueRgb(FTransparentColor);

    // Wherever no picture covers the button the transparent colour remains,
    // so those pixels fall outside the shape and are never drawn. On a
    // high-density screen the face is composed at the screen's pixels, so
    // that a picture made for it shows pixel for pixel.
    const qreal ratio = devicePixelRatioF();
    QImage work((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    work.setDevicePixelRatio(ratio);
    if (!work.isNull()) {
        work.fill(clear);
        QPainter painter(&work);
        if (!FNoneBitmap.isNull())
            painter.drawImage(0, 0, FNoneBitmap);
        if (FLook == lkOver && !FOverBitmap.isNull())
            painter.drawImage(0, 0, FOverBitmap);
        else if (FLook == lkDown && !FDownBitmap.isNull())
            painter.drawImage(0, 0, FDownBitmap);
        if (!isEnabled() && !FDisabledBitmap.isNull())
            painter.drawImage(0, 0, WithoutColor(FDisabledBitmap, clear));
        if (FFocused && !FFocusedBitmap.isNull())
            painter.drawImage(0, 0, WithoutColor(FFocusedBitmap, clear));
    }
    UpdateShape(work);
    FFace = WithoutColor(work, clear);
    update();
}

void TImageButton::UpdateShape(const QImage& Work)
{
    // Repaints within one look keep the shape they have.
    if (FShapeLook == FLook)
        return;
    FShapeLook = FLook;
    ++FShapeBuildCount;

    QRegion shape;
    if (!Work.isNull()) {
        // The shape is in the widget's own pixels: a face composed at a
        // higher density is sampled at one pixel per widget pixel.
        // (A face already at the widget's size comes back as it is.)
        const QImage logical = Work.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // One pass over the pixels: the mask paints the transparent colour
        // white and every other pixel black, and a bitmap region holds the
        // black pixels.
        const QImage opaque = logical.createMaskFromColor(OpaqueRgb(FTransparentColor), Qt::MaskInColor);
        shape = QRegion(QBitmap::fromImage(opaque));
    }
    // A button with no opaque pixel keeps its full rectangle.
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
}

void TImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FFace);
}

void TImageButton::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FShapeLook = NoShape;
    Recompose();
}

void TImageButton::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        FShapeLook = NoShape;
        Recompose();
    }
}

bool TImageButton::event(QEvent* Event)
{
    const bool result = QWidget::event(Event);
    if (Event->type() == QEvent::ParentChange)
        UpdateDialogKeyWatch();
    // On a screen of another density the face is composed again at its pixels.
    if (Event->type() == QEvent::ScreenChangeInternal) {
        FShapeLook = NoShape;
        Recompose();
    }
    return result;
}

void TImageButton::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    SetLook(FDown ? lkDown : lkOver);
    emit OnMouseEnter();
}

void TImageButton::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    SetLook(FDown ? lkDown : lkNone);
    emit OnMouseLeave();
}

void TImageButton::mousePressEvent(QMouseEvent* Event)
{
    QWidget::mousePressEvent(Event);
    Event->accept();
    if (Event->button() == Qt::LeftButton)
        FLeftPressed = true;
    SetLook(lkDown);
}

void TImageButton::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    Event->accept();
    // The click comes before the release's own look change, so a check box
    // raised by the click ends in the over look while the mouse is on it.
    if (Event->button() == Qt::LeftButton && FLeftPressed) {
        FLeftPressed = false;
        if (rect().contains(Event->position().toPoint()))
            Click();
    }
    if (!FDown)
        SetLook(lkOver);
}

void TImageButton::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    if (IsEnterKey(key) || key == Qt::Key_Escape) {
        // A dialog key this button does not use goes on to the window, where
        // a default or cancel button may take it.
        if (HandleDialogKey(key))
            Event->accept();
        else
            Event->ignore();
        return;
    }
    Event->accept();
    if (key == Qt::Key_Space)
        SetLook(lkDown);
    else
        update();
}

void TImageButton::keyReleaseEvent(QKeyEvent* Event)
{
    Event->accept();
    // A held key repeats its press and release; only the real release clicks.
    if (Event->key() == Qt::Key_Space && !Event->isAutoRepeat())
        Click();
}

void TImageButton::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    FFocused = true;
    FShapeLook = NoShape;
    Recompose();
}

void TImageButton::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    FFocused = false;
    FShapeLook = NoShape;
    Recompose();
}

bool TImageButton::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FDialogKeyWindow && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if ((IsEnterKey(key) || key == Qt::Key_Escape) && HandleDialogKey(key)) {
            Event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TImageButton::CanTakeFocus() const
{
    return isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
}

bool TImageButton::HandleDialogKey(int Key)
{
    const bool use = IsEnterKey(Key) ? (hasFocus() || (CanTakeFocus() && FDefault))
                                     : (Key == Qt::Key_Escape && CanTakeFocus() && FCancel);
    if (use)
        Click();
    return use;
}

void TImageButton::UpdateDialogKeyWatch()
{
    // A default or cancel button that does not have the focus still answers
    // Enter or Escape: it watches the keys that reach its window unused.
    QWidget* wanted = (FDefault || FCancel) ? window() : nullptr;
    if (wanted == this)
        wanted = nullptr;
    if (FDialogKeyWindow == wanted)
        return;
    if (FDialogKeyWindow)
        FDialogKeyWindow->removeEventFilter(this);
    FDialogKeyWindow = wanted;
    if (wanted)
        wanted->installEventFilter(this);
}

void TImageButton::SetCancel(bool Value)
{
    FCancel = Value;
    UpdateDialogKeyWatch();
}

void TImageButton::SetDefault(bool Value)
{
    FDefault = Value;
    UpdateDialogKeyWatch();
}

void TImageButton::SetDown(bool Value)
{
    if (FGroupIndex == 0)
        Value = false;   // a button without a group cannot stay down
    if (Value != FDown) {
        // A radio group always keeps one button down.
        if (FDown && !FAllowAllUp)
            return;
        FDown = Value;
        SendGroupMessage(FGroupIndex);
    }
    SetLook(FDown ? lkDown : lkNone);
}

void TImageButton::SetAllowAllUp(bool Value)
{
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    SendGroupMessage(FGroupIndex);
}

void TImageButton::SetGroupIndex(int Value)
{
    if (Value == FGroupIndex)
        return;
    SendGroupMessage(FGroupIndex);
    FGroupIndex = Value;
    if (FGroupIndex == 0) {
        FDown = false;
        // The look follows, or the raised button would still be drawn down.
        FLook = lkNone;
        FShapeLook = NoShape;
        Recompose();
    }
    SendGroupMessage(FGroupIndex);
}

void TImageButton::SendGroupMessage(int Index)
{
    if (Index == 0 || parentWidget() == nullptr)
        return;
    const auto siblings = parentWidget()->findChildren<TImageButton*>(Qt::FindDirectChildrenOnly);
    for (TImageButton* sibling : siblings)
        if (sibling != this)
            sibling->ReceiveGroupMessage(Index, *this);
}

void TImageButton::ReceiveGroupMessage(int Index, const TImageButton& Sender)
{
    if (Index != FGroupIndex)
        return;
    if (Sender.FDown && FDown) {
        // Raised quietly: no message of its own, no click.
        FDown = false;
        SetLook(lkNone);
    }
    // The whole group shares one AllowAllUp.
    FAllowAllUp = Sender.FAllowAllUp;
}

void TImageButton::Click()
{
    if (ModalResult != 0 && parentWidget() != nullptr)
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(ModalResult);

    if (FGroupIndex != 0)
        SetDown(FAllowAllUp ? !FDown : true);
    else
        FLook = lkNone;

    if (CanTakeFocus())
        setFocus(Qt::OtherFocusReason);
    Recompose();
    // Handlers see the new Down state.
    emit clicked();
}
