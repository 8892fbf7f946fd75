; SPDX-FileCopyrightText: 2026 The TRAVEN developers
;
; SPDX-License-Identifier: MIT

; The installer for Windows players: for the user alone, without
; administrator rights, under the user's own programs folder, with a
; Start-menu entry and an uninstaller that takes away every file and key it
; made. scripts/package-windows.sh builds it with Debian's makensis:
;
;     makensis -DVERSION=1.00 -DVERSION4=1.0.0.0 -DSTAGE=folder -DOUTFILE=setup.exe traven.nsi

; A 64-bit installer for a 64-bit game, which runs where the game runs (and
; under Debian's wine64 alone).
Target amd64-unicode
SetCompressor /SOLID lzma
; No time stamps in the installer: two builds of the same files are the same.
SetDateSave off

!define APP "TRAVEN"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TRAVEN"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\TRAVEN"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${STAGE}\traven.ico"
UninstallIcon "${STAGE}\traven.ico"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION4}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} installer"
VIAddVersionKey "CompanyName" "The TRAVEN developers"
VIAddVersionKey "LegalCopyright" "Copyright 2026 The TRAVEN developers, MIT licence"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "TRAVEN"
    ; Each file by name (scripts/package-windows.sh lists them), so that the
    ; uninstaller takes away those alone, whatever folder the player chose.
    !include "${STAGE}.install.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\TRAVEN.lnk" "$INSTDIR\traven.exe" "" "$INSTDIR\traven.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The TRAVEN developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\traven.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\TRAVEN.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    !include "${STAGE}.uninstall.nsh"
    Delete "$INSTDIR\uninstall.exe"
    ; The folders, each once it is empty: the game writes no files.
    RMDir "$INSTDIR"
SectionEnd
