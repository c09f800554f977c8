/*
 * Keeps each window's parameter list in one process-wide name=value list: saving joins the list's
 * lines with "|", and loading turns every "|" back into a line break before SetText splits the
 * value into lines again.
 */
#include "JXKontrolki/Formularze/UstawieniaOkien.h"

TStringList& UstawieniaOkien() {
    static TStringList lista;
    return lista;
}

void WczytajUstawieniaOkna(const String& p_Nazwa, TParameters& p_Parametry) {
    String wartosc = UstawieniaOkien().Values(p_Nazwa);
    for (Char& c : wartosc)
        if (c == u'|')
            c = u'\n';
    p_Parametry.SetText(wartosc);
}

void ZapiszUstawieniaOkna(const String& p_Nazwa, const TParameters& p_Parametry) {
    String wartosc;
    for (int i = 0; i < p_Parametry.Count(); ++i) {
        if (i > 0)
            wartosc += u'|';
        wartosc += p_Parametry[i];
    }
    UstawieniaOkien().SetValue(p_Nazwa, wartosc);
}
