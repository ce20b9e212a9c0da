#include "scene/MenuClick.h"

QString LanguageAfter(const TOptions& Options)
{
    const QStringList choices = QStringList{QString(), QStringLiteral("en")} + Options.LanguagesOffered;
    // A choice no longer offered starts the round again at the desktop's.
    const qsizetype at = choices.indexOf(Options.Language);
    return at < 0 ? QString() : choices[(at + 1) % choices.size()];
}

TMenuClick MenuClick(const TMenuLayout& Layout, int X, int Y)
{
    // Items never overlap on one screen, so the first hit is the only one.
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
    };
    static_assert(WindowSizeCount == 3, "one command per window size");
    for (const TItemCommand& command : Commands)
        if (MenuItemHit(Layout, command.Item, X, Y))
            return command.Click;
    return {};
}
