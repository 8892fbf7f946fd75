// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "windowinstances.h"

namespace traven {

WindowInstances::WindowInstances(FailureReport report) : platform_(form1_, *this)
{
    bindCommand1(form1_, platform_, std::move(report));
}

WindowInstances::~WindowInstances()
{
    delete form2_; // still open when the program ends on a failure
}

Form2& WindowInstances::show()
{
    if (form2_.isNull()) {
        form2_ = new Form2;
        // Closing it ends this instance; the next show makes a fresh one.
        form2_->setAttribute(Qt::WA_DeleteOnClose);
    }
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
    return *form2_;
}

} // namespace traven
