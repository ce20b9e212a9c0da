#include "app/AccessibleWatch.h"

#include "app/AccessibleGame.h"

#include <QAccessibleInterface>
#include <QWidget>
#include <algorithm>

namespace {

// The states a screen reader hears of the game's objects.
QAccessible::State StatesThatMatter(const QAccessible::State& State)
{
    QAccessible::State kept;
    kept.checked = State.checked;
    kept.disabled = State.disabled;
    kept.invisible = State.invisible;
    kept.focused = State.focused;
    return kept;
}

bool SameStates(const QAccessible::State& A, const QAccessible::State& B)
{
    return A.checked == B.checked && A.disabled == B.disabled && A.invisible == B.invisible && A.focused == B.focused;
}

QAccessible::State Changed(const QAccessible::State& A, const QAccessible::State& B)
{
    QAccessible::State changed;
    changed.checked = A.checked != B.checked;
    changed.disabled = A.disabled != B.disabled;
    changed.invisible = A.invisible != B.invisible;
    changed.focused = A.focused != B.focused;
    return changed;
}

} // namespace

void TAccessibleWatch::Send(QAccessibleInterface* Object, QAccessible::Event Type)
{
    QAccessibleEvent event(Object, Type);
    FTell(&event);
}

std::vector<TAccessibleWatch::TSeen> TAccessibleWatch::Survey() const
{
    std::vector<TSeen> seen;
    auto* window = dynamic_cast<TAccessibleWindow*>(QAccessible::queryAccessibleInterface(&FWindow));
    if (!window)
        return seen;
    const auto add = [&seen](QAccessibleInterface* Object) {
        seen.push_back({Object, Object->text(QAccessible::Name), Object->text(QAccessible::Description),
                        StatesThatMatter(Object->state())});
    };
    for (QAccessibleInterface* child : window->Children()) {
        add(child);
        // The cells of the card; a control's parts tell of themselves.
        if (!child->object())
            for (int i = 0; i < child->childCount(); ++i)
                if (QAccessibleInterface* part = child->child(i))
                    add(part);
    }
    return seen;
}

void TAccessibleWatch::Look()
{
    if (!FListening()) {
        FLooked = false;
        return;
    }
    std::vector<TSeen> now = Survey();
    const auto find = [](const std::vector<TSeen>& In, QAccessibleInterface* Object) {
        return std::find_if(In.begin(), In.end(), [Object](const TSeen& Seen) { return Seen.Object == Object; });
    };
    if (FLooked) {
        // The game's own objects come and go with the screens; controls
        // shown or hidden say so themselves.
        for (const TSeen& before : FSeen)
            if (!before.Object->object() && find(now, before.Object) == now.end())
                Send(before.Object, QAccessible::ObjectDestroyed);
        for (const TSeen& seen : now) {
            const auto before = find(FSeen, seen.Object);
            if (before == FSeen.end()) {
                if (!seen.Object->object())
                    Send(seen.Object, QAccessible::ObjectCreated);
                continue;
            }
            if (seen.Name != before->Name) {
                Send(seen.Object, QAccessible::NameChanged);
                // A refusal is said at once, whatever the reader attends to.
                if (seen.Object->role() == QAccessible::AlertMessage && !seen.Name.isEmpty())
                    Send(seen.Object, QAccessible::Alert);
            }
            if (seen.Description != before->Description)
                Send(seen.Object, QAccessible::DescriptionChanged);
            if (!SameStates(seen.State, before->State)) {
                QAccessibleStateChangeEvent event(seen.Object, Changed(seen.State, before->State));
                FTell(&event);
            }
        }
    }
    // The lit item or row is where the keys are: the reader follows it.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&FWindow);
    QAccessibleInterface* focus = window ? window->focusChild() : nullptr;
    if (focus != FFocus && focus && !focus->object())
        Send(focus, QAccessible::Focus);
    FFocus = focus;
    FSeen = std::move(now);
    FLooked = true;
}
