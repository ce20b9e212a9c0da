#include "controls/ImageButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <memory>
#include <string>

namespace {

constexpr TColor Fuchsia = RGB(255, 0, 255);
constexpr int PictureSide = 25;

// A disc of the given colour on fuchsia, like the check box pictures.
QImage Disc(QColor Color, int Side = PictureSide)
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(ToQColor(Fuchsia));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color);
    painter.drawEllipse(2, 2, Side - 4, Side - 4);
    return picture;
}

QImage Filled(TColor Color, int Side = PictureSide)
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(ToQColor(Color));
    return picture;
}

// Counts the clicks a button reports.
struct ClickCounter {
    explicit ClickCounter(TImageButton* Button)
    {
        QObject::connect(Button, &TImageButton::clicked, [this] { ++Clicks; });
    }
    int count() const { return Clicks; }
    int Clicks = 0;
};

void SendMouse(QWidget& Target, QEvent::Type Type, QPoint At, Qt::MouseButton Button = Qt::LeftButton)
{
    const Qt::MouseButtons held = Type == QEvent::MouseButtonPress ? Qt::MouseButtons(Button) : Qt::NoButton;
    QMouseEvent event(Type, QPointF(At), QPointF(Target.mapToGlobal(At)), Button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &event);
}

void SendEnter(QWidget& Target)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(Target.mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(&Target, &event);
}

void SendLeave(QWidget& Target)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&Target, &event);
}

// What a player does: the mouse comes onto the button, presses, releases.
void MouseClick(TImageButton& Button, QPoint At = QPoint(12, 12))
{
    SendEnter(Button);
    SendMouse(Button, QEvent::MouseButtonPress, At);
    SendMouse(Button, QEvent::MouseButtonRelease, At);
}

bool SendKey(QWidget& Target, QEvent::Type Type, int Key, bool AutoRepeat = false)
{
    const QString text = Key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(Type, Key, Qt::NoModifier, text, AutoRepeat);
    QCoreApplication::sendEvent(&Target, &event);
    return event.isAccepted();
}

// A window with two image buttons side by side, pictured like the game's
// check boxes: a blue disc when up, a red disc when down.
class ImageButtonFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(200, 100);
        A = new TImageButton(Window.get());
        B = new TImageButton(Window.get());
        B->move(50, 0);
        for (TImageButton* button : {A, B}) {
            button->resize(PictureSide, PictureSide);
            button->SetTransparentColor(Fuchsia);
            button->SetUpBitmap(Disc(Qt::blue));
            button->SetNoneBitmap(button->UpBitmap());
            button->SetDownBitmap(Disc(Qt::red));
        }
    }

    std::unique_ptr<QWidget> Window;
    TImageButton* A = nullptr;
    TImageButton* B = nullptr;
};

// ---------------------------------------------------------------- clicking

struct ClickCase {
    const char* Name;
    int GroupA, GroupB;
    bool AllowAllUp;
    bool ADownBefore;
    bool ClickA;   // otherwise B is clicked
    bool ADownAfter, BDownAfter;
    int AClicks, BClicks;
    TImageButton::TLook ClickedLookAfter;
};

const ClickCase ClickCases[] = {
    {"RadioOtherButtonGoesDownAndRaisesFirstSilently", 1, 1, false, true, false, false, true, 0, 1,
     TImageButton::lkDown},
    {"RadioDownButtonStaysDownAndStillFires", 1, 1, false, true, true, true, false, 1, 0, TImageButton::lkDown},
    {"CheckBoxRaisedByClickEndsInOverLook", 1, 2, true, true, true, false, false, 1, 0, TImageButton::lkOver},
    {"CheckBoxGoesDownAndLeavesOtherGroupAlone", 1, 2, true, true, false, true, true, 0, 1,
     TImageButton::lkDown},
    {"CheckBoxesSharingGroupStayExclusive", 1, 1, true, true, false, false, true, 0, 1, TImageButton::lkDown},
    {"ButtonWithoutGroupNeverStaysDown", 0, 0, false, false, true, false, false, 1, 0, TImageButton::lkOver},
};

class ImageButtonClick : public ImageButtonFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ImageButtonClick, SetsDownStatesAndFiresOnlyForTheClickedButton)
{
    const ClickCase& c = GetParam();
    A->SetGroupIndex(c.GroupA);
    B->SetGroupIndex(c.GroupB);
    A->SetAllowAllUp(c.AllowAllUp);
    B->SetAllowAllUp(c.AllowAllUp);
    A->SetDown(c.ADownBefore);
    ClickCounter clicksA(A);
    ClickCounter clicksB(B);
    bool downSeenByHandler = false;
    TImageButton* clicked = c.ClickA ? A : B;
    QObject::connect(clicked, &TImageButton::clicked, [&] { downSeenByHandler = clicked->Down(); });

    MouseClick(*clicked);

    EXPECT_EQ(A->Down(), c.ADownAfter);
    EXPECT_EQ(B->Down(), c.BDownAfter);
    EXPECT_EQ(clicksA.count(), c.AClicks);
    EXPECT_EQ(clicksB.count(), c.BClicks);
    EXPECT_EQ(downSeenByHandler, clicked->Down()) << "the handler must see the new Down state";
    EXPECT_EQ(clicked->Look(), c.ClickedLookAfter);
    TImageButton* other = c.ClickA ? B : A;
    EXPECT_EQ(other->Look(), other->Down() ? TImageButton::lkDown : TImageButton::lkNone);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageButtonClick, ::testing::ValuesIn(ClickCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageButtonFixture, ReleaseOutsideTheButtonDoesNotClick)
{
    A->SetGroupIndex(1);
    A->SetAllowAllUp(true);
    ClickCounter clicks(A);
    SendMouse(*A, QEvent::MouseButtonPress, QPoint(12, 12));
    EXPECT_EQ(A->Look(), TImageButton::lkDown);
    SendMouse(*A, QEvent::MouseButtonRelease, QPoint(40, 12));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(A->Down());
}

TEST_F(ImageButtonFixture, RightButtonShowsDownLookButDoesNotClick)
{
    ClickCounter clicks(A);
    SendMouse(*A, QEvent::MouseButtonPress, QPoint(12, 12), Qt::RightButton);
    EXPECT_EQ(A->Look(), TImageButton::lkDown);
    SendMouse(*A, QEvent::MouseButtonRelease, QPoint(12, 12), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(A->Look(), TImageButton::lkOver);
}

// ---------------------------------------------------------------- Down

struct SetDownCase {
    const char* Name;
    int GroupIndex;
    bool AllowAllUp;
    bool DownBefore;
    bool Assigned;
    bool DownAfter;
};

const SetDownCase SetDownCases[] = {
    {"RadioButtonCannotBeRaisedDirectly", 1, false, true, false, true},
    {"ButtonWithoutGroupCannotGoDown", 0, false, false, true, false},
    {"ButtonWithoutGroupAllowingAllUpCannotGoDownEither", 0, true, false, true, false},
    {"CheckBoxGoesUp", 1, true, true, false, false},
    {"CheckBoxGoesDown", 1, true, false, true, true},
    {"RadioButtonGoesDown", 1, false, false, true, true},
};

class ImageButtonSetDown : public ImageButtonFixture, public ::testing::WithParamInterface<SetDownCase> {};

TEST_P(ImageButtonSetDown, FollowsGroupAndAllowAllUp)
{
    const SetDownCase& c = GetParam();
    A->SetGroupIndex(c.GroupIndex);
    A->SetAllowAllUp(c.AllowAllUp);
    A->SetDown(c.DownBefore);
    A->SetDown(c.Assigned);
    EXPECT_EQ(A->Down(), c.DownAfter);
    EXPECT_EQ(A->Look(), c.DownAfter ? TImageButton::lkDown : TImageButton::lkNone);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageButtonSetDown, ::testing::ValuesIn(SetDownCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageButtonFixture, SettingOneRadioButtonDownRaisesTheOtherWithoutAClick)
{
    A->SetGroupIndex(11);
    B->SetGroupIndex(11);
    A->SetDown(true);
    ClickCounter clicksA(A);
    B->SetDown(true);
    EXPECT_FALSE(A->Down());
    EXPECT_EQ(A->Look(), TImageButton::lkNone);
    EXPECT_TRUE(B->Down());
    EXPECT_EQ(clicksA.count(), 0);
}

TEST_F(ImageButtonFixture, ButtonsOfAnotherParentAreNotPartOfTheGroup)
{
    QWidget otherWindow;
    TImageButton stranger(&otherWindow);
    stranger.SetGroupIndex(1);
    stranger.SetDown(true);
    A->SetGroupIndex(1);
    A->SetDown(true);
    EXPECT_TRUE(stranger.Down());
    EXPECT_TRUE(A->Down());
}

TEST_F(ImageButtonFixture, GroupIndexZeroRaisesADownButton)
{
    A->SetGroupIndex(3);
    A->SetDown(true);
    A->SetGroupIndex(0);
    EXPECT_FALSE(A->Down());
    EXPECT_EQ(A->Look(), TImageButton::lkNone);
    EXPECT_EQ(A->ComposedImage().pixel(12, 12), QColor(Qt::blue).rgb()) << "the raised button must be drawn up";
}

TEST_F(ImageButtonFixture, JoiningAGroupRaisesItsDownButton)
{
    A->SetGroupIndex(1);
    A->SetDown(true);
    B->SetGroupIndex(2);
    B->SetDown(true);
    B->SetGroupIndex(1);
    EXPECT_FALSE(A->Down());
    EXPECT_TRUE(B->Down());
}

// ---------------------------------------------------------------- AllowAllUp

TEST_F(ImageButtonFixture, AllowAllUpIsSharedAcrossTheGroup)
{
    A->SetGroupIndex(5);
    B->SetGroupIndex(5);
    A->SetAllowAllUp(true);
    EXPECT_TRUE(B->AllowAllUp());
    B->SetDown(true);
    B->SetDown(false);
    EXPECT_FALSE(B->Down()) << "B took A's AllowAllUp, so it may be raised";
    A->SetAllowAllUp(false);
    EXPECT_FALSE(B->AllowAllUp());
}

TEST_F(ImageButtonFixture, AllowAllUpTogglesACheckBoxOnEveryClick)
{
    A->SetGroupIndex(2);
    A->SetAllowAllUp(true);
    const bool expected[] = {true, false, true};
    for (bool down : expected) {
        MouseClick(*A);
        EXPECT_EQ(A->Down(), down);
    }
}

TEST_F(ImageButtonFixture, AJoiningButtonHandsItsAllowAllUpToTheGroup)
{
    A->SetGroupIndex(4);
    A->SetAllowAllUp(true);
    B->SetGroupIndex(4);
    EXPECT_FALSE(A->AllowAllUp());
}

// ---------------------------------------------------------------- shape

TEST_F(ImageButtonFixture, PicturesOfOnlyTheTransparentColourGiveTheFullRectangle)
{
    A->SetNoneBitmap(Filled(Fuchsia));
    A->SetDownBitmap(Filled(Fuchsia));
    EXPECT_TRUE(A->mask().isEmpty());
    A->SetGroupIndex(1);
    A->SetDown(true);
    EXPECT_TRUE(A->mask().isEmpty());
}

TEST_F(ImageButtonFixture, ButtonLargerThanItsPicturesMasksOutTheUncoveredPixels)
{
    A->resize(35, 35);
    A->SetNoneBitmap(Filled(RGB(0, 0, 255)));
    const QRegion shape = A->mask();
    EXPECT_EQ(shape, QRegion(0, 0, PictureSide, PictureSide));
    EXPECT_EQ(qAlpha(A->ComposedImage().pixel(30, 30)), 0);
}

TEST_F(ImageButtonFixture, ShapeFollowsTheOpaquePixelsOfTheLook)
{
    A->SetGroupIndex(1);
    A->SetNoneBitmap(Filled(Fuchsia));
    QImage down = Filled(Fuchsia);
    down.setPixel(3, 4, qRgb(255, 0, 0));
    down.setPixel(20, 21, qRgb(255, 0, 0));
    A->SetDownBitmap(down);
    A->SetDown(true);
    EXPECT_EQ(A->mask(), QRegion(3, 4, 1, 1).united(QRegion(20, 21, 1, 1)));
    A->SetAllowAllUp(true);
    A->SetDown(false);
    EXPECT_TRUE(A->mask().isEmpty());
}

TEST_F(ImageButtonFixture, ShapeIsRebuiltOnlyWhenTheLookChanges)
{
    A->SetGroupIndex(1);
    A->SetAllowAllUp(true);
    int builds = A->ShapeBuildCount();
    auto expectBuilds = [&](int Added, const char* Step) {
        builds += Added;
        EXPECT_EQ(A->ShapeBuildCount(), builds) << Step;
    };
    A->SetDown(true);
    expectBuilds(1, "none to down");
    A->SetDown(true);
    expectBuilds(0, "down again");
    SendEnter(*A);
    expectBuilds(0, "enter while down keeps the down look");
    A->repaint();
    expectBuilds(0, "repaint");
    A->SetDown(false);
    expectBuilds(1, "down to none");
    SendEnter(*A);
    expectBuilds(1, "none to over");
    SendLeave(*A);
    expectBuilds(1, "over to none");
    A->setEnabled(false);
    expectBuilds(1, "disabling forces a rebuild");
    A->setEnabled(true);
    expectBuilds(1, "enabling forces a rebuild");
}

// ---------------------------------------------------------------- properties

TEST_F(ImageButtonFixture, HomepageCannotBeChanged)
{
    const QString address = A->Homepage();
    A->SetHomepage(QStringLiteral("http://elsewhere.example/"));
    EXPECT_FALSE(address.isEmpty());
    EXPECT_EQ(A->Homepage(), address);
}

TEST(ImageButton, StartsAsThirtyFivePixelSquareWithAutomaticTransparency)
{
    TImageButton button;
    EXPECT_EQ(button.size(), QSize(35, 35));
    EXPECT_EQ(button.TransparentMode(), tmAuto);
    EXPECT_EQ(button.GroupIndex(), 0);
    EXPECT_FALSE(button.Down());
    EXPECT_FALSE(button.AllowAllUp());
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
}

TEST(ImageButton, AutomaticModeTakesTheBottomLeftPixelOfTheBasePicture)
{
    TImageButton button;
    button.resize(PictureSide, PictureSide);
    QImage picture = Filled(RGB(0, 0, 255));
    picture.setPixel(0, PictureSide - 1, qRgb(0, 255, 0));
    button.SetNoneBitmap(picture);
    EXPECT_EQ(button.TransparentColor(), RGB(0, 255, 0));
    EXPECT_EQ(button.mask(), QRegion(0, 0, PictureSide, PictureSide).subtracted(QRegion(0, PictureSide - 1, 1, 1)));

    button.SetTransparentColor(RGB(0, 0, 255));
    EXPECT_EQ(button.TransparentMode(), tmFixed);
    button.SetNoneBitmap(Filled(RGB(0, 255, 0)));
    EXPECT_EQ(button.TransparentColor(), RGB(0, 0, 255)) << "a fixed colour stays fixed";
}

TEST_F(ImageButtonFixture, OverlaysLeaveTheirTransparentPixelsAlone)
{
    QImage overlay = Filled(Fuchsia);
    overlay.setPixel(12, 12, qRgb(0, 255, 0));
    A->SetDisabledBitmap(overlay);
    A->setEnabled(false);
    EXPECT_EQ(A->ComposedImage().pixel(12, 12), qRgb(0, 255, 0));
    EXPECT_EQ(A->ComposedImage().pixel(10, 12), QColor(Qt::blue).rgb());
    A->setEnabled(true);
    EXPECT_EQ(A->ComposedImage().pixel(12, 12), QColor(Qt::blue).rgb());
}

// ---------------------------------------------------------------- keys

TEST_F(ImageButtonFixture, SpaceShowsDownLookOnPressAndClicksOnRelease)
{
    A->SetGroupIndex(2);
    A->SetAllowAllUp(true);
    ClickCounter clicks(A);
    SendKey(*A, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(A->Look(), TImageButton::lkDown);
    EXPECT_EQ(clicks.count(), 0);
    SendKey(*A, QEvent::KeyRelease, Qt::Key_Space, true);
    EXPECT_EQ(clicks.count(), 0) << "a repeated key is not a release";
    SendKey(*A, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(A->Down());
}

TEST_F(ImageButtonFixture, OtherKeysDoNotClick)
{
    ClickCounter clicks(A);
    EXPECT_TRUE(SendKey(*A, QEvent::KeyPress, Qt::Key_A));
    SendKey(*A, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 0);
}

struct DialogKeyCase {
    const char* Name;
    int Key;
    bool Default, Cancel, Visible;
    bool Clicks;
};

const DialogKeyCase DialogKeyCases[] = {
    {"EnterClicksDefaultButton", Qt::Key_Return, true, false, true, true},
    {"KeypadEnterClicksDefaultButton", Qt::Key_Enter, true, false, true, true},
    {"EnterLeavesOrdinaryButtonAlone", Qt::Key_Return, false, true, true, false},
    {"EscapeClicksCancelButton", Qt::Key_Escape, false, true, true, true},
    {"EscapeLeavesDefaultButtonAlone", Qt::Key_Escape, true, false, true, false},
    {"HiddenDefaultButtonIgnoresEnter", Qt::Key_Return, true, false, false, false},
    {"HiddenCancelButtonIgnoresEscape", Qt::Key_Escape, false, true, false, false},
};

class ImageButtonDialogKey : public ImageButtonFixture, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(ImageButtonDialogKey, ReachesTheButtonThroughItsWindow)
{
    const DialogKeyCase& c = GetParam();
    A->SetDefault(c.Default);
    A->SetCancel(c.Cancel);
    Window->show();
    A->setVisible(c.Visible);
    ClickCounter clicks(A);
    // The key goes to another control first, which does not want it.
    SendKey(*B, QEvent::KeyPress, c.Key);
    EXPECT_EQ(clicks.count(), c.Clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageButtonDialogKey, ::testing::ValuesIn(DialogKeyCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageButtonFixture, FocusedButtonClicksOnEnterAndShowsFocusOverlay)
{
    A->SetFocusedBitmap([] {
        QImage overlay = Filled(Fuchsia);
        overlay.setPixel(12, 12, qRgb(0, 255, 0));
        return overlay;
    }());
    Window->show();
    QApplication::setActiveWindow(Window.get());
    A->setFocus();
    ASSERT_TRUE(A->hasFocus());
    EXPECT_EQ(A->ComposedImage().pixel(12, 12), qRgb(0, 255, 0));
    ClickCounter clicks(A);
    EXPECT_TRUE(SendKey(*A, QEvent::KeyPress, Qt::Key_Return));
    EXPECT_EQ(clicks.count(), 1);
    B->setFocus();
    EXPECT_EQ(A->ComposedImage().pixel(12, 12), QColor(Qt::blue).rgb());
}

TEST_F(ImageButtonFixture, ClickTakesTheFocus)
{
    Window->show();
    QApplication::setActiveWindow(Window.get());
    B->setFocus();
    MouseClick(*A);
    EXPECT_TRUE(A->hasFocus());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
