/*
 * Converts between FontDesc and GDI fonts. CreateFontFrom fills a LOGFONTW, with the 96-DPI height
 * scaled to the screen, and DescribeFont reads one back from a handle.
 */
#include "Okna/Font_win.h"

#include <algorithm>

#include "JXFunkcje/WinTekst_win.h"
#include "Okna/Dpi_win.h"
#include "Okna/OsError_win.h"

OwnedFont CreateFontFrom(const FontDesc& desc) {
    LOGFONTW lf = {};
    // A negative height asks for the character height, without the internal leading.
    lf.lfHeight = -ScaleToDpi(desc.SizePx);
    lf.lfWeight = desc.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = desc.Italic ? TRUE : FALSE;
    lf.lfUnderline = desc.Underline ? TRUE : FALSE;
    lf.lfCharSet = desc.Charset;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // The face name is cut to LF_FACESIZE - 1 characters, so the terminating zero written next
    // always fits.
    const size_t n = std::min<size_t>(desc.Name.size(), LF_FACESIZE - 1);
    desc.Name.copy(reinterpret_cast<Char*>(lf.lfFaceName), n);
    lf.lfFaceName[n] = L'\0';
    HFONT h = CreateFontIndirectW(&lf);
    if (!h)
        ThrowLastOSError(u"CreateFontIndirect");
    return OwnedFont(h);
}

FontDesc DescribeFont(HFONT font) {
    LOGFONTW lf = {};
    FontDesc d;
    // A null or unreadable handle yields the default FontDesc.
    if (!font || GetObjectW(font, sizeof(lf), &lf) == 0)
        return d;
    d.Name = ZW(lf.lfFaceName);
    // The magnitude is taken for either sign, so a positive cell height is kept as it is.
    d.SizePx = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    d.Bold = lf.lfWeight >= FW_BOLD;
    d.Italic = lf.lfItalic != 0;
    d.Underline = lf.lfUnderline != 0;
    d.Charset = lf.lfCharSet;
    return d;
}
