#include "registry.h"

#include "registry_key.h"

namespace store {

LONG SystemRegistry::SaveString(HKEY hive, const std::string& keyPath, const std::string& name,
                                const std::string& text) {
    win32::RegistryKey key;
    if (const LONG result = RegCreateKeyA(hive, keyPath.c_str(), key.Receive()); result != ERROR_SUCCESS)
        return result;
    return RegSetValueExA(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

LONG SystemRegistry::DeleteValue(HKEY hive, const std::string& keyPath, const std::string& name) {
    win32::RegistryKey key;
    if (const LONG result = RegOpenKeyA(hive, keyPath.c_str(), key.Receive()); result != ERROR_SUCCESS)
        return result;
    return RegDeleteValueA(key.get(), name.c_str());
}

bool SystemRegistry::HasValue(HKEY hive, const std::string& keyPath, const std::string& name) {
    return RegGetValueA(hive, keyPath.c_str(), name.c_str(), RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

SystemRegistry& SystemRegistry::Instance() {
    static SystemRegistry registry;
    return registry;
}

}  // namespace store
