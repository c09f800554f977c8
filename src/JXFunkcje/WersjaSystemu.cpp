/*
 * Turns the numbers from the system's version query into a version record and names the kind of
 * system. UstalWersjeSystemu picks Rodzaj9x or RodzajNT by platform, copies the kind into Enum and
 * names it through OsNameRodzaju. Any other platform leaves the kind unknown and OsName as "?".
 */
#include "JXFunkcje/WersjaSystemu.h"

String OsNameRodzaju(TRodzajSystemu rodzaj) {
    static const Char* const nazwy[] = {u"?",   u"95",    u"95OSR2", u"98",   u"98SE", u"MIL",
                                        u"9xNEW", u"NTOLD", u"NT4",  u"2000", u"XP",   u"NTNEW"};
    // Kinds 0 to 11 index the twelve names, and any larger value gives "?".
    return rodzaj <= rsNTNowy ? String(nazwy[rodzaj]) : String(u"?");
}

namespace {

TRodzajSystemu Rodzaj9x(uint32_t major, uint32_t minor, uint32_t build) {
    if (major < 4)
        return rsNieznany;
    if (major > 4)
        return rs9xNowy;
    if (minor < 10)
        return build <= 1000 ? rs95 : rs95OSR2;
    if (minor == 10)
        return build <= 2000 ? rs98 : rs98SE;
    if (minor <= 90)
        return rsME;
    return rs9xNowy;
}

TRodzajSystemu RodzajNT(uint32_t major, uint32_t minor) {
    if (major < 4)
        return rsNTStary;
    if (major == 4)
        return rsNT4;
    if (major == 5)
        return minor == 0 ? rs2000 : minor == 1 ? rsXP : rsNTNowy;
    return rsNTNowy;
}

} // namespace

TOSVer UstalWersjeSystemu(uint32_t major, uint32_t minor, uint32_t build, uint32_t platforma,
                          const String& spStr) {
    TOSVer w;
    w.major = major;
    w.minor = minor;
    w.build = build;
    w.spStr = spStr;
    if (platforma == PlatformaWin9x) {
        w.win9x = true;
        // The build is cut to its low 16 bits before the kind is chosen. For example, a raw build
        // of 0x040A08AE keeps 0x08AE, which is 2222, so version 4.10 with that build is rs98SE.
        w.build = build & 0xFFFF;
        w.win9xEnum = Rodzaj9x(major, minor, w.build);
        w.Enum = w.win9xEnum;
    } else if (platforma == PlatformaWinNT) {
        w.winNt = true;
        w.winNtEnum = RodzajNT(major, minor);
        w.Enum = w.winNtEnum;
    }
    w.OsName = OsNameRodzaju(w.Enum);
    return w;
}

bool CzyNT5(const TOSVer& wersja) {
    return wersja.winNt &&
           (wersja.winNtEnum == rs2000 || wersja.winNtEnum == rsXP || wersja.winNtEnum == rsNTNowy);
}
