// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "accessiblewindows.h"

#include "form1.h"
#include "form2.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>

namespace traven {
namespace {

// A window named by its title from the moment it exists. Qt 6.11 takes a
// window's name from its native window, which exists only once the widget
// has been shown.
class AccessibleWindow : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

// Qt gives a plain top-level widget the role of a client area ("filler"),
// under which a screen reader announces a window by its title alone.
QAccessibleInterface* accessibleWindow(const QString&, QObject* object)
{
    if (auto* form1 = qobject_cast<Form1*>(object))
        return new AccessibleWindow(form1, QAccessible::Window);
    if (auto* form2 = qobject_cast<Form2*>(object))
        return new AccessibleWindow(form2, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void installAccessibleWindows()
{
    QAccessible::installFactory(accessibleWindow);
}

void announceResult(const Form2& form2)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive())
        return;
    const QString result =
        QStringList{form2.Label1->text(), form2.Label2->text(), form2.Label3->text()}.join(
            QLatin1Char(' '));
    QAccessibleAnnouncementEvent announcement(const_cast<Form2*>(&form2), result);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    Q_UNUSED(form2);
#endif
}

} // namespace traven
