/*
 * Implements the registry seam through the wide API: every UTF-8 path, name and text is widened,
 * and each key is held in a RegistryKey for one call only. SaveString creates the key path,
 * DeleteValue opens only an existing key, and HasValue reads without holding a key at all.
 */
#include "store/registry.h"

#include "win32/registry_key.h"
#include "win32/wide.h"

namespace store {

// The wide calls throughout: the Run value holds the program's path, which may
// hold any character, and REG_SZ in UTF-16 keeps it exactly.

LONG SystemRegistry::SaveString(HKEY hive, const std::string& keyPath, const std::string& name,
                                const std::string& text) {
    const std::wstring wideText = win32::Widen(text);
    // An empty widening of a non-empty text counts as a failed conversion, and that error is
    // returned before any key is touched; an empty text still writes an empty string.
    if (wideText.empty() && !text.empty()) return ERROR_NO_UNICODE_TRANSLATION;
    win32::RegistryKey key;
    if (const LONG result = RegCreateKeyW(hive, win32::Widen(keyPath).c_str(), key.Receive()); result != ERROR_SUCCESS)
        return result;
    // The size counts the terminating NUL: a 5-character text writes (5 + 1) * 2 = 12 bytes.
    return RegSetValueExW(key.get(), win32::Widen(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wideText.c_str()),
                          static_cast<DWORD>((wideText.size() + 1) * sizeof(wchar_t)));
}

LONG SystemRegistry::DeleteValue(HKEY hive, const std::string& keyPath, const std::string& name) {
    win32::RegistryKey key;
    if (const LONG result = RegOpenKeyW(hive, win32::Widen(keyPath).c_str(), key.Receive()); result != ERROR_SUCCESS)
        return result;
    return RegDeleteValueW(key.get(), win32::Widen(name).c_str());
}

bool SystemRegistry::HasValue(HKEY hive, const std::string& keyPath, const std::string& name) {
    return RegGetValueW(hive, win32::Widen(keyPath).c_str(), win32::Widen(name).c_str(), RRF_RT_ANY, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

SystemRegistry& SystemRegistry::Instance() {
    static SystemRegistry registry;
    return registry;
}

}  // namespace store
