// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

#include "application.h"

int main(int argc, char* argv[])
{
    return traven::runApplication(argc, argv);
}
