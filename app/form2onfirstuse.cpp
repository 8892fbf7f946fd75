// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "form2onfirstuse.h"

namespace traven {

Form2OnFirstUse::~Form2OnFirstUse()
{
    delete form2_; // still open when the program ends on a failure
}

Form2& Form2OnFirstUse::show()
{
    if (form2_.isNull()) {
        form2_ = new Form2;
        // Closing it ends this instance; the next show makes a fresh one.
        form2_->setAttribute(Qt::WA_DeleteOnClose);
    }
    form2_->show();
    windowSystem_->bringToFront(*form2_);
    return *form2_;
}

} // namespace traven
