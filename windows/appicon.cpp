#include "appicon.h"

#include <QPixmap>

namespace traven {
namespace {
#include "traven.xpm"
}

QIcon appIcon()
{
    return QIcon(QPixmap(traven_xpm));
}

} // namespace traven
