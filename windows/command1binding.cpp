#include "command1binding.h"

#include "command1_click.h"
#include "form1.h"
#include "qtgameplatform.h"

#include <exception>

namespace traven {

void bindCommand1(Form1& form1, QtGamePlatform& platform, FailureReport report)
{
    QObject::connect(form1.command1, &Command1Button::activated, &form1,
                     [&platform, report = std::move(report)] {
                         // No exception may cross the event loop.
                         try {
                             Command1_Click(platform);
                         } catch (const std::exception& failure) {
                             platform.commitMove(); // what the click did before failing
                             report(failure.what());
                             return;
                         }
                         platform.commitMove();
                     });
}

} // namespace traven
