#pragma once
// Opening a web address in the user's browser through the shell's "open" verb.
// The verb goes through a seam: tests see the address instead of a browser.
#include <windows.h>

#include <string>

#include "resources/app/product_host.h"

namespace shell {

using korvane::kProductHost;

// The shell's "open" verb: its result is above 32 when the shell accepted the request.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual INT_PTR Open(const std::string& address) = 0;
};

// ShellExecuteA with no owner window, no parameters, no working directory, SW_SHOWNORMAL.
class SystemUrlOpener final : public UrlOpener {
public:
    INT_PTR Open(const std::string& address) override;
    static SystemUrlOpener& Instance();
};

// Puts "http://" in front unless the address begins with "http" (any case);
// true when the shell's result is above 32.
bool OpenBrowser(const std::string& address, UrlOpener& opener = SystemUrlOpener::Instance());

}  // namespace shell
