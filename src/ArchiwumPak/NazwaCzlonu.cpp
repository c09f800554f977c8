/*
 * Judges whether a member name is safe and, if it is not, gives the first reason found, then turns
 * that reason into log text. OcenNazweCzlonu tests in a fixed order, so a name with several faults
 * reports the earliest of them. The two helpers apply the trimming Windows does before matching
 * device names and the unpacker's working names.
 */
#include "ArchiwumPak/NazwaCzlonu.h"

#include "ArchiwumPak/TekstyPak.h"
#include "JXFunkcje/Format.h"

namespace {

bool CzyNazwaUrzadzenia(StringView nazwa) {
    // Windows ignores the extension and trailing spaces: "nul .txt" is NUL as well.
    StringView rdzen = nazwa.substr(0, nazwa.find(u'.'));
    while (!rdzen.empty() && rdzen.back() == u' ')
        rdzen.remove_suffix(1);
    String r = UpperCaseAscii(rdzen);
    if (r == u"CON" || r == u"PRN" || r == u"AUX" || r == u"NUL" || r == u"CONIN$" ||
        r == u"CONOUT$")
        return true;
    // Exactly one character may follow COM or LPT: "COM1" matches, while "COM10" and "COM0" do
    // not. The superscript digits one to three count as well.
    if (r.size() == 4 && (r.starts_with(u"COM") || r.starts_with(u"LPT"))) {
        Char c = r[3];
        return (c >= u'1' && c <= u'9') || c == u'\u00B9' || c == u'\u00B2' || c == u'\u00B3';
    }
    return false;
}

// Windows drops trailing dots and spaces: "Rozpak.tmp." is Rozpak.tmp.
bool CzyNazwaRobocza(StringView nazwa) {
    // Example: "StareWersje. ." trims to "StareWersje".
    while (!nazwa.empty() && (nazwa.back() == u'.' || nazwa.back() == u' '))
        nazwa.remove_suffix(1);
    return SameText(nazwa, u"Rozpak.tmp") || SameText(nazwa, u"StareWersje");
}

} // namespace

TOcenaNazwy OcenNazweCzlonu(StringView p_Nazwa) {
    if (p_Nazwa.empty())
        return TOcenaNazwy::onPusta;
    bool tylkoKropki = true;
    for (Char c : p_Nazwa) {
        // Control characters are checked across the whole name before anything else, so a name
        // holding one reports it even if it also has a separator.
        if (c < 32)
            return TOcenaNazwy::onZnakSterujacy;
        // Spaces count alongside dots, so a name made only of spaces also lands in onKropki.
        if (c != u'.' && c != u' ')
            tylkoKropki = false;
    }
    // Separators are tested before the dots-only case, so "../a" reports onSeparator.
    for (Char c : p_Nazwa)
        if (c == u'\\' || c == u'/')
            return TOcenaNazwy::onSeparator;
    if (p_Nazwa.find(u':') != StringView::npos)
        return TOcenaNazwy::onDwukropek;
    // Windows drops trailing dots and spaces: "..", ". ." and "..." all leave no file name.
    if (tylkoKropki)
        return TOcenaNazwy::onKropki;
    if (p_Nazwa.find_first_of(u"*?<>\"|") != StringView::npos)
        return TOcenaNazwy::onZnakZastrzezony;
    // Device and working names are checked last, and only on names free of every character tested
    // above.
    if (CzyNazwaUrzadzenia(p_Nazwa))
        return TOcenaNazwy::onUrzadzenie;
    if (CzyNazwaRobocza(p_Nazwa))
        return TOcenaNazwy::onNazwaRobocza;
    return TOcenaNazwy::onBezpieczna;
}

String PowodNiebezpiecznejNazwy(TOcenaNazwy p_Ocena, bool p_English) {
    switch (p_Ocena) {
    case TOcenaNazwy::onBezpieczna:
        return String();
    case TOcenaNazwy::onPusta:
        return txtNazwaPusta.Daj(p_English);
    case TOcenaNazwy::onZnakSterujacy:
        return txtZnakSterujacy.Daj(p_English);
    case TOcenaNazwy::onSeparator:
        return txtSeparatorSciezki.Daj(p_English);
    case TOcenaNazwy::onDwukropek:
        return txtDyskLubDwukropek.Daj(p_English);
    case TOcenaNazwy::onKropki:
        return txtFolderLubNadrzedny.Daj(p_English);
    case TOcenaNazwy::onZnakZastrzezony:
        return txtZnakZastrzezony.Daj(p_English);
    case TOcenaNazwy::onUrzadzenie:
        return txtNazwaUrzadzenia.Daj(p_English);
    case TOcenaNazwy::onNazwaRobocza:
        return txtNazwaRobocza.Daj(p_English);
    }
    // Reached only by a value outside the enum, which gives no reason.
    return String();
}

String OpisNiebezpiecznejNazwy(StringView p_Nazwa, const String& p_Archiwum, TOcenaNazwy p_Ocena,
                               bool p_English) {
    // A line end inside the name would split the log line.
    String nazwa(p_Nazwa);
    // The replacement is made on a copy and p_Nazwa stays as it was; a line feed, for example,
    // becomes "?".
    for (Char& c : nazwa)
        if (c < 32)
            c = u'?';
    // Fills the message with the name, the archive and the reason, in that order.
    return Format(txtNiebezpiecznaNazwa.Daj(p_English),
                  {nazwa, p_Archiwum, PowodNiebezpiecznejNazwy(p_Ocena, p_English)});
}
