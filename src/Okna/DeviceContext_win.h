#pragma once
// Device contexts and selections that give themselves back however the scope ends.
#include <windows.h>

// The client-area DC of a window (GetDC / ReleaseDC).
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : FHwnd(hwnd), FDC(GetDC(hwnd)) {}
    ~WindowDC() {
        if (FDC)
            ReleaseDC(FHwnd, FDC);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return FDC; }

private:
    HWND FHwnd;
    HDC FDC;
};

// A memory DC compatible with another (or with the screen).
class MemoryDC {
public:
    explicit MemoryDC(HDC compatibleWith = nullptr) : FDC(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDC() {
        if (FDC)
            DeleteDC(FDC);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC Get() const { return FDC; }

private:
    HDC FDC;
};

// The DC of one WM_PAINT (BeginPaint / EndPaint).
class PaintDC {
public:
    explicit PaintDC(HWND hwnd) : FHwnd(hwnd) { BeginPaint(hwnd, &FPaint); }
    ~PaintDC() { EndPaint(FHwnd, &FPaint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC Get() const { return FPaint.hdc; }
    const RECT& Area() const { return FPaint.rcPaint; }

private:
    HWND FHwnd;
    PAINTSTRUCT FPaint = {};
};

// An object selected into a DC; the one it replaced comes back at the end of the scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ obj) : FDC(dc), FOld(SelectObject(dc, obj)) {}
    ~SelectedObject() {
        if (FOld && FOld != HGDI_ERROR)
            SelectObject(FDC, FOld);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC FDC;
    HGDIOBJ FOld;
};

// The DC's whole state (origins, clipping, colours, modes) restored at the end of the scope.
class SavedDCState {
public:
    explicit SavedDCState(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
    ~SavedDCState() {
        if (FSaved)
            RestoreDC(FDC, FSaved);
    }
    SavedDCState(const SavedDCState&) = delete;
    SavedDCState& operator=(const SavedDCState&) = delete;

private:
    HDC FDC;
    int FSaved;
};
