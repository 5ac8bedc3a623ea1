import { checkSpecialFolderPathExists } from "@/bridge/desktop";
import { specialFolderOptions } from "@/exercise/probes/probeDescriptors";
import type { Probe } from "./probe";

function existsAs(kind: "isFile" | "isDirectory"): Probe {
  return async (run) => {
    const folder = run.text("specialFolder");
    if (!specialFolderOptions.some(({ value }) => value.toLowerCase() === folder.toLowerCase())) {
      run.fail("requires a supported special folder");
    }
    const path = run.text("relativePath") || run.fail("requires a relative path");
    const found = await run.read(
      checkSpecialFolderPathExists(folder, path),
      "could not check the path",
    );
    return found.exists && found[kind];
  };
}

export const specialFolderProbes = {
  SPECIAL_FOLDER_FILE_EXISTS: existsAs("isFile"),
  SPECIAL_FOLDER_DIRECTORY_EXISTS: existsAs("isDirectory"),
};
