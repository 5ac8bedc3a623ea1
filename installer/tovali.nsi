; Installs Tovali for the current user. Neither it nor the uninstaller touches the learner's data.
;
;   /S           no window
;   /P           progress only, no questions
;   /R           start Tovali afterwards
;   /UPDATE      leave the shortcuts as the learner has arranged them
;   /ARGS ...    everything after it is Tovali's own command line
;
; Defines: VERSION, PROGRAM, ICON, OUTPUT, and LOADER when the build has WebView2Loader.dll.

Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor zlib

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh
!include WordFunc.nsh

!define PRODUCT "Tovali 2.0"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\com.quarnelight.tovali2"
!define MOVEFILE_REPLACE_EXISTING 1

Name "${PRODUCT}"
BrandingText "${PRODUCT}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\Tovali"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey FileDescription "${PRODUCT} Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "quarnelight"
VIAddVersionKey LegalCopyright "quarnelight"

Var IsPassive
Var IsUpdate
Var ShouldStart
Var ProgramArguments

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipIfPassive
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tovali.exe"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipIfPassive
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE English

; Sets the variable to 1 when the switches in $0 include this one.
!macro ReadSwitch variable switch
  ClearErrors
  ${WordFind} " $0 " " ${switch} " "E+1{" $1
  ${IfNot} ${Errors}
    StrCpy ${variable} 1
  ${EndIf}
!macroend

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${WordFind} " $0 " " /ARGS " "E+1}" $1
  ${IfNot} ${Errors}
    StrCpy $ProgramArguments $1
    ${WordFind} " $0 " " /ARGS " "+1{" $0
  ${EndIf}
  !insertmacro ReadSwitch $IsPassive /P
  !insertmacro ReadSwitch $IsUpdate /UPDATE
  !insertmacro ReadSwitch $ShouldStart /R
FunctionEnd

Function SkipIfPassive
  ${If} $IsPassive == 1
    Abort
  ${EndIf}
FunctionEnd

; Moves the file named by $0 from its ".new" name into place. The version that started an update
; takes a moment to end and holds its files until then.
Function MoveIntoPlace
  ${Do}
    ${For} $1 1 100
      System::Call 'kernel32::MoveFileExW(w "$0.new", w r0, i ${MOVEFILE_REPLACE_EXISTING}) i .r2'
      ${If} $2 <> 0
        Return
      ${EndIf}
      Sleep 100
    ${Next}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is still running. Close it, then choose Retry." /SD IDCANCEL IDCANCEL give_up
  ${Loop}
give_up:
  Delete "$0.new"
  Abort "${PRODUCT} was not installed."
FunctionEnd

; Unpacks beside the old file first, so that a full disk leaves the old version working.
!macro InstallFile source name
  File "/oname=${name}.new" "${source}"
  StrCpy $0 "$INSTDIR\${name}"
  Call MoveIntoPlace
!macroend

Section
  AllowSkipFiles off
  SetOutPath $INSTDIR
  !insertmacro InstallFile "${PROGRAM}" Tovali.exe
  !ifdef LOADER
    !insertmacro InstallFile "${LOADER}" WebView2Loader.dll
  !endif
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\Tovali.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "quarnelight"
  WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation $INSTDIR
  WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\Uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1

  ${If} $IsUpdate != 1
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Tovali.exe"
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\Tovali.exe"
  ${EndIf}
  ${If} $IsPassive == 1
    SetAutoClose true
  ${EndIf}
SectionEnd

Function .onInstSuccess
  ${If} $ShouldStart == 1
    Exec '"$INSTDIR\Tovali.exe" $ProgramArguments'
  ${EndIf}
FunctionEnd

Section Uninstall
  ClearErrors
  Delete "$INSTDIR\Tovali.exe"
  ${If} ${Errors}
    Abort "${PRODUCT} is still running. Close it, then uninstall again."
  ${EndIf}
  Delete "$INSTDIR\WebView2Loader.dll"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir $INSTDIR
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
