#pragma once
// The two registry procedures of the program, behind a seam so that a test can
// refuse a hive the way a standard user's machine refuses it.
#include <windows.h>

#include <string>

namespace store {

class Registry {
public:
    virtual ~Registry() = default;
    // Opens the key under `hive`, creating it and any missing parents, sets
    // `name` to `text` as REG_SZ (with its NUL) and closes the key.
    // ERROR_SUCCESS or the first error met.
    virtual LONG SaveString(HKEY hive, const std::string& keyPath, const std::string& name,
                            const std::string& text) = 0;
    // Opens the existing key, deletes the value `name` and closes the key.
    // ERROR_FILE_NOT_FOUND when the key or the value is not there.
    virtual LONG DeleteValue(HKEY hive, const std::string& keyPath, const std::string& name) = 0;
    // Whether the value is there (reading is allowed where writing is not).
    virtual bool HasValue(HKEY hive, const std::string& keyPath, const std::string& name) = 0;
};

// RegCreateKeyW, RegSetValueExW (REG_SZ in UTF-16), RegOpenKeyW, RegDeleteValueW,
// RegCloseKey, RegGetValueW; the texts in UTF-8.
class SystemRegistry final : public Registry {
public:
    LONG SaveString(HKEY hive, const std::string& keyPath, const std::string& name, const std::string& text) override;
    LONG DeleteValue(HKEY hive, const std::string& keyPath, const std::string& name) override;
    bool HasValue(HKEY hive, const std::string& keyPath, const std::string& name) override;
    static SystemRegistry& Instance();
};

}  // namespace store
