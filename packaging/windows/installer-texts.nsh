; The installer's and uninstaller's own texts, beyond the pages' standard ones,
; in English, Simplified and Traditional Chinese; a system in another language
; gets the English ones. Included by the installer script after its languages.

; The English texts for every other language are meant: no warning for each.
!pragma warning disable 6040

LangString QuorvaneAlreadyInstalled ${LANG_ENGLISH} "$(^Name) is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
LangString QuorvaneAlreadyInstalled ${LANG_SIMPCHINESE} "$(^Name) 已经安装。$\n$\n是否先卸载旧版本，再安装新版本？"
LangString QuorvaneAlreadyInstalled ${LANG_TRADCHINESE} "$(^Name) 已經安裝。$\n$\n是否先解除安裝舊版本，再安裝新版本？"

LangString QuorvaneUninstallFailed ${LANG_ENGLISH} "Uninstalling the old version failed."
LangString QuorvaneUninstallFailed ${LANG_SIMPCHINESE} "卸载旧版本失败。"
LangString QuorvaneUninstallFailed ${LANG_TRADCHINESE} "解除安裝舊版本失敗。"

; Shown, before the entry's name and value, in the list of the progress page's details.
LangString QuorvaneRegistryEntry ${LANG_ENGLISH} "Set uninstall registry entry: "
LangString QuorvaneRegistryEntry ${LANG_SIMPCHINESE} "写入卸载注册表项："
LangString QuorvaneRegistryEntry ${LANG_TRADCHINESE} "寫入解除安裝登錄項："

; The uninstaller's entry in the Start-menu folder. Each name is also deleted
; by its literal below, since the uninstaller may run in another language.
LangString QuorvaneUninstallLink ${LANG_ENGLISH} "Uninstall 涂装计算器 Quorvane"
LangString QuorvaneUninstallLink ${LANG_SIMPCHINESE} "卸载 涂装计算器 Quorvane"
LangString QuorvaneUninstallLink ${LANG_TRADCHINESE} "解除安裝 涂装计算器 Quorvane"

; QuorvaneDeleteUninstallLinks FOLDER: the uninstaller's entry in FOLDER, by
; each language's name and by the name older versions gave it.
!macro QuorvaneDeleteUninstallLinks FOLDER
  Delete "${FOLDER}\Uninstall 涂装计算器 Quorvane.lnk"
  Delete "${FOLDER}\卸载 涂装计算器 Quorvane.lnk"
  Delete "${FOLDER}\解除安裝 涂装计算器 Quorvane.lnk"
  Delete "${FOLDER}\Uninstall.lnk"
!macroend
