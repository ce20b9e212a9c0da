#pragma once

#include "game/AboutTexts.h"
#include "game/Colors.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

// Where the colour that cuts pixels out of the button comes from.
enum TTransparentMode { tmAuto, tmFixed };

// A button drawn entirely from pictures, shaped like the opaque pixels of what
// it shows. Buttons of one parent that share a non-zero group index behave as
// a radio group; with AllowAllUp they toggle on their own like check boxes.
class TImageButton : public QWidget {
    Q_OBJECT
public:
    // Visual states, also the values of Look().
    enum TLook { lkNone = 0, lkOver = 1, lkDown = 2 };

    explicit TImageButton(QWidget* Parent = nullptr);
    ~TImageButton() override;

    // Pictures are copied and held opaque (as RGB32), drawn unscaled from the
    // top-left corner.
    QImage DownBitmap() const { return FDownBitmap; }
    void SetDownBitmap(const QImage& Value);
    // Held like the others, but no look draws it: the base picture is NoneBitmap.
    QImage UpBitmap() const { return FUpBitmap; }
    void SetUpBitmap(const QImage& Value);
    QImage NoneBitmap() const { return FNoneBitmap; }
    void SetNoneBitmap(const QImage& Value);
    QImage OverBitmap() const { return FOverBitmap; }
    void SetOverBitmap(const QImage& Value);
    QImage DisabledBitmap() const { return FDisabledBitmap; }
    void SetDisabledBitmap(const QImage& Value);
    QImage FocusedBitmap() const { return FFocusedBitmap; }
    void SetFocusedBitmap(const QImage& Value);

    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    // Always the same address; assigning to it changes nothing.
    QString Homepage() const { return QString::fromUtf8(ImageButtonHomepage); }
    void SetHomepage(const QString&) {}
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);
    TColor TransparentColor() const { return FTransparentColor; }
    // Also switches the mode to tmFixed.
    void SetTransparentColor(TColor Value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value) { setEnabled(Value); }
    int ModalResult = 0;
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);

    // The click action of a mouse click, the space key and the dialog keys:
    // updates Down, takes the focus and emits clicked().
    void Click();

    TLook Look() const { return FLook; }
    // How many times the window shape has been rebuilt; lets callers check
    // that repaints within one look reuse the shape.
    int ShapeBuildCount() const { return FShapeBuildCount; }
    // The picture as last composed (transparent pixels have alpha 0).
    const QImage& ComposedImage() const { return FFace; }

signals:
    void OnMouseEnter();
    void OnMouseLeave();
    void clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool event(QEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // A shape look no look can equal: the next composition rebuilds the shape.
    static constexpr int NoShape = 10;

    void SetPicture(QImage& Target, const QImage& Value);
    void SetLook(TLook Value);
    void TakeAutoTransparentColor();
    // Composes the picture of the current state, updates the window shape if
    // needed and schedules a paint.
    void Recompose();
    void UpdateShape(const QImage& Work);
    void SendGroupMessage(int Index);
    void ReceiveGroupMessage(int Index, const TImageButton& Sender);
    bool CanTakeFocus() const;
    // Enter and Escape as the window hands them to its buttons; true when the
    // key was used.
    bool HandleDialogKey(int Key);
    void UpdateDialogKeyWatch();

    QImage FDownBitmap, FUpBitmap, FNoneBitmap, FOverBitmap, FDisabledBitmap, FFocusedBitmap;
    int FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    TTransparentMode FTransparentMode = tmAuto;
    TColor FTransparentColor = RGB(255, 0, 255);
    bool FCancel = false;
    bool FDefault = false;

    TLook FLook = lkNone;
    int FShapeLook = NoShape;
    bool FFocused = false;
    bool FLeftPressed = false;   // a left press began on this button, so its release clicks
    int FShapeBuildCount = 0;
    QImage FFace;
    QPointer<QWidget> FDialogKeyWindow;   // where Default/Cancel watch for Enter and Escape
};
