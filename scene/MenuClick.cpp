#include "scene/MenuClick.h"

QString LanguageAfter(const TOptions& Options)
{
    const QStringList choices = QStringList{QString(), QStringLiteral("en")} + Options.LanguagesOffered;
    // A choice no longer offered starts the round again at the desktop's.
    const qsizetype at = choices.indexOf(Options.Language);
    return at < 0 ? QString() : choices[(at + 1) % choices.size()];
}

TComputerSpeed ComputerSpeedAfter(TComputerSpeed Speed)
{
    return Speed == TComputerSpeed::Normal ? TComputerSpeed::Fast : TComputerSpeed::Normal;
}

TMenuClick MenuClick(const TMenuLayout& Layout, int X, int Y)
{
    struct TItemCommand {
        TMenuItem Item;
        TMenuClick Click;
    };
    static constexpr TItemCommand Commands[] = {
        {miBack, {TMenuCommand::ShowScreen, msMain}},
        {miStartGame, {TMenuCommand::StartGame}},
        {miClassicGame, {TMenuCommand::ShowScreen, msClassicSetup}},
        {miProfessionalGame, {TMenuCommand::ShowScreen, msProfessionalSetup}},
        {miOptions, {TMenuCommand::ShowScreen, msOptions}},
        {miHelp, {TMenuCommand::OpenHelp}},
        {miAbout, {TMenuCommand::ShowScreen, msAbout}},
        {miExit, {TMenuCommand::Exit}},
        {miWeb, {TMenuCommand::OpenWeb}},
        {miEmail, {TMenuCommand::OpenEmail}},
        {miWindowSize100, {TMenuCommand::ChooseWindowSize, msOptions, 0}},
        {miWindowSize150, {TMenuCommand::ChooseWindowSize, msOptions, 1}},
        {miWindowSize200, {TMenuCommand::ChooseWindowSize, msOptions, 2}},
        {miContinue, {TMenuCommand::ContinueGame}},
        {miRecords, {TMenuCommand::ShowScreen, msRecords}},
        {miRecordsPrevious, {TMenuCommand::TurnRecordsPage, msRecords, 0, -1}},
        {miRecordsNext, {TMenuCommand::TurnRecordsPage, msRecords, 0, 1}},
        {miLanguage, {TMenuCommand::ChooseLanguage, msOptions}},
        {miComputerSpeed, {TMenuCommand::ChooseComputerSpeed, msOptions}},
        {miResetView, {TMenuCommand::ResetView, msOptions}},
    };
    static_assert(WindowSizeCount == 3, "one command per window size");
    static_assert(std::size(Commands) == MenuItemCount, "one command per item");
    // The item the mouse lights is the one its click hits (MenuItemAt).
    const int item = MenuItemAt(Layout, X, Y);
    for (const TItemCommand& command : Commands)
        if (command.Item == item)
            return command.Click;
    return {};
}

TMenuClick MenuItemClick(const TMenuLayout& Layout, int Item)
{
    const TRect r = Layout.Rect(Item);
    return MenuClick(Layout, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}
