import { type FocusResult, focusOpenedFile } from "@/bridge/desktop";
import { openPath } from "@/bridge/opener";

/** Opening one of these runs it, installs it, or follows it to something that runs. */
const PROGRAM_EXTENSIONS = new Set(
  [
    "exe com scr pif cpl dll ocx sys msc msi msp mst msu msix msixbundle appx appxbundle",
    "application appinstaller appref-ms gadget diagcab xbap xll wll jar jnlp hta chm hlp",
    "bat cmd ps1 psm1 psd1 psc1 ps1xml vb vbs vbe js jse ws wsf wsh wsc sct reg inf ins isp",
    "py pyw pyz pyzw pyc pl rb sh bash zsh csh command ahk",
    "lnk url website scf shb shs settingcontent-ms library-ms search-ms searchconnector-ms",
    "desktop appimage run bin deb rpm flatpakref snap app pkg dmg",
  ].flatMap((line) => line.split(" ")),
);

/** A course brings documents; it must never be able to run a program on the learner's machine. */
export function refuseProgram(fileName: string): void {
  // Windows ignores dots and blanks at the end of a name.
  const extension = /\.([^./\\]+?)[. ]*$/.exec(fileName)?.[1]?.toLowerCase() ?? "";
  if (PROGRAM_EXTENSIONS.has(extension)) {
    throw new Error(`${fileName} is a program, a script or a shortcut, and is not opened`);
  }
}

/** Opens a file in its default program and tries to bring that program to the front. */
export async function openDocumentInFront(
  fileName: string,
  path: string,
  focusFailureLog: string,
): Promise<FocusResult | undefined> {
  refuseProgram(fileName);
  await openPath(path);
  return focusOpenedFile(fileName, path).catch((error) => {
    console.warn(focusFailureLog, error);
    return undefined;
  });
}
