/** A probe setting's field in the exercise template: includeHidden is CONFIG_INCLUDE_HIDDEN. */
export const settingFieldName = (setting: string) =>
  `CONFIG_${setting.replace(/([a-z\d])([A-Z])/g, "$1_$2").toUpperCase()}`;
