// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "accessiblewindows.h"

#include "form1.h"
#include "form2.h"

#include <QAccessibleWidget>

namespace traven {
namespace {

// Qt gives a plain top-level widget the role of a client area ("filler"),
// under which a screen reader announces a window by its title alone.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object)
{
    if (auto* form1 = qobject_cast<Form1*>(object))
        return new QAccessibleWidget(form1, QAccessible::Window);
    if (auto* form2 = qobject_cast<Form2*>(object))
        return new QAccessibleWidget(form2, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void installAccessibleWindows()
{
    QAccessible::installFactory(accessibleWindow);
}

} // namespace traven
