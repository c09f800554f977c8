/*
 * Writes a cleaned text back into a control. For an edit, the change event is detached around the
 * write and the caret's position is put back afterwards.
 */
#include "JXKontrolki/Sprawdzenia/FiltrujTekst_win.h"

#include <functional>
#include <utility>

#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"
#include "Okna/Edit_win.h"

void FiltrujTekst(Control& p_Kontrolka, StringView p_Zbior, bool p_Duze) {
    ZmienTekstBezZdarzenia(p_Kontrolka, FiltrujZnaki(p_Kontrolka.Text(), p_Zbior, p_Duze));
}

void ZmienTekstBezZdarzenia(Control& p_Kontrolka, const String& p_Tekst) {
    if (p_Kontrolka.Text() == p_Tekst)
        return;
    auto* edycja = dynamic_cast<Edit*>(&p_Kontrolka);
    if (!edycja) {
        // Controls other than an edit get the text with no event held back.
        p_Kontrolka.SetText(p_Tekst);
        return;
    }
    std::function<void()> zdarzenie = std::exchange(edycja->OnChange, nullptr);
    // The caret stays where it was, as far as the shorter text allows.
    const int kursor = edycja->SelStart();
    edycja->SetText(p_Tekst);
    edycja->SetSelStart(kursor);
    edycja->OnChange = std::move(zdarzenie);
}
