/*
 * Queues controls whose content changed and redraws them in one pass per thread. Mark adds a
 * ContentRepaint to the thread's list and, for the first one only, posts a message to a
 * message-only window. That window's handler runs PaintPending, which draws each queued window
 * through a window DC. The list holds raw pointers, so the destructor takes its object out of the
 * list.
 */
#include "win32/content_repaint.h"

#include <algorithm>

#include "win32/gdi.h"
#include "win32/window.h"

namespace win32 {

namespace {

constexpr UINT kPaintPass = WM_APP + 1;

// Receives the message that starts a pass; one per thread, made at the first mark.
class PassWindow final : public Window {
public:
    PassWindow() {
        RegisterClassOnce("KorvaneContentRepaint", 0, nullptr);
        CreateAttached(0, "KorvaneContentRepaint", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kPaintPass) return Window::HandleMessage(message, wParam, lParam);
        ContentRepaint::PaintPending();
        return 0;
    }
};

struct Pass {
    std::vector<ContentRepaint*> marked;
    PassWindow window;
};

Pass& ThisThreadsPass() {
    thread_local Pass pass;
    return pass;
}

}  // namespace

ContentRepaint::~ContentRepaint() {
    if (!marked_) return;
    auto& marked = ThisThreadsPass().marked;
    marked.erase(std::remove(marked.begin(), marked.end(), this), marked.end());
}

void ContentRepaint::Mark(HWND window) {
    if (!window || !IsWindowVisible(window)) return;
    // Marking again only updates the window; the object stays in the list once.
    const bool queued = marked_ != nullptr;
    marked_ = window;
    if (queued) return;
    Pass& pass = ThisThreadsPass();
    pass.marked.push_back(this);
    // Only the first mark since the last pass posts the message; later marks are drawn by that
    // same pass.
    if (pass.marked.size() == 1) PostMessageA(pass.window.hwnd(), kPaintPass, 0, 0);
}

std::vector<HWND> ContentRepaint::Pending() {
    std::vector<HWND> windows;
    for (const ContentRepaint* r : ThisThreadsPass().marked) windows.push_back(r->marked_);
    return windows;
}

void ContentRepaint::PaintPending() {
    // One at a time off the list, so that a control that goes meanwhile leaves it.
    auto& marked = ThisThreadsPass().marked;
    while (!marked.empty()) {
        ContentRepaint* r = marked.front();
        marked.erase(marked.begin());
        const HWND window = r->marked_;
        r->marked_ = nullptr;
        // Checked again here, because the window may have been destroyed or hidden since it was
        // marked.
        if (!IsWindow(window) || !IsWindowVisible(window)) continue;
        const WindowDC dc(window);
        if (dc.get()) r->paint_(dc.get());
    }
}

}  // namespace win32
