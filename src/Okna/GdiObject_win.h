#pragma once
// Owner of one GDI object (font, brush, bitmap, region): deleted with its owner. Move-only, so a
// handle has exactly one owner however it is passed around.
#include <windows.h>

#include <utility>

template <class Handle> class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle h) : FHandle(h) {}
    ~GdiObject() { Reset(); }
    GdiObject(GdiObject&& other) noexcept : FHandle(std::exchange(other.FHandle, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other)
            Reset(std::exchange(other.FHandle, nullptr));
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    void Reset(Handle h = nullptr) {
        if (FHandle)
            DeleteObject(FHandle);
        FHandle = h;
    }

private:
    Handle FHandle = nullptr;
};

using OwnedFont = GdiObject<HFONT>;
using OwnedBrush = GdiObject<HBRUSH>;
using OwnedBitmap = GdiObject<HBITMAP>;
using OwnedPen = GdiObject<HPEN>;

inline OwnedBrush MakeSolidBrush(COLORREF color) {
    return OwnedBrush(CreateSolidBrush(color));
}
