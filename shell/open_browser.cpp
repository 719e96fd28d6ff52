#include "shell/open_browser.h"

#include <shellapi.h>

namespace shell {

namespace {

// "http" at the start in any mix of cases; "https", and "http" followed by
// anything at all, count too.
bool StartsWithHttp(const std::string& address) {
    static constexpr char kScheme[] = "http";
    if (address.size() < sizeof kScheme - 1) return false;
    for (size_t i = 0; i < sizeof kScheme - 1; ++i)
        if ((address[i] | 0x20) != kScheme[i]) return false;
    return true;
}

}  // namespace

INT_PTR SystemUrlOpener::Open(const std::string& address) {
    return reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

SystemUrlOpener& SystemUrlOpener::Instance() {
    static SystemUrlOpener opener;
    return opener;
}

bool OpenBrowser(const std::string& address, UrlOpener& opener) {
    std::string target = address;
    if (!StartsWithHttp(target)) target.insert(0, "http://");
    return opener.Open(target) > 32;
}

}  // namespace shell
